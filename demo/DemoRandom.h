// DemoRandom: the demo's one pseudo-random generator. The sender seeds it when it is first
// shown; the receiver draws from it to recolour its panels, so after seeding the colours
// follow from the seed and the order of the colour keys alone.
#pragma once

#include <cstdint>

class DemoRandomGenerator {
 public:
  void Seed(std::uint32_t seed) { state_ = seed; }
  std::uint32_t State() const { return state_; }

  // Advances the state and yields bits 16 to 30 of the new state: 0 to 32767.
  int Draw();

  // Three draws: the low 8 bits of each are red, green and blue, in that order.
  // The result is a colour value red + green * 256 + blue * 65536.
  std::uint32_t RandomColour();

 private:
  std::uint32_t state_ = 0;
};

extern DemoRandomGenerator DemoRandom;
