#include "demo/DemoRandom.h"

DemoRandomGenerator DemoRandom;

int DemoRandomGenerator::Draw() {
  // Unsigned arithmetic wraps modulo 2^32.
  state_ = state_ * 22695477u + 1u;
  return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

std::uint32_t DemoRandomGenerator::RandomColour() {
  const std::uint32_t red = static_cast<std::uint32_t>(Draw()) & 0xFFu;
  const std::uint32_t green = static_cast<std::uint32_t>(Draw()) & 0xFFu;
  const std::uint32_t blue = static_cast<std::uint32_t>(Draw()) & 0xFFu;
  return red + green * 256u + blue * 65536u;
}
