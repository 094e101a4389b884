// TShiftState: the one-byte set of held modifiers. The system uses ssShift, ssAlt and ssCtrl.
#pragma once

#include <cstdint>

enum TShiftStateElement : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr explicit TShiftState(std::uint8_t bits) : FBits(bits) {}

  constexpr bool Contains(TShiftStateElement e) const { return (FBits & e) != 0; }
  constexpr TShiftState& operator<<(TShiftStateElement e) {
    FBits = static_cast<std::uint8_t>(FBits | e);
    return *this;
  }
  constexpr TShiftState& operator>>(TShiftStateElement e) {
    FBits = static_cast<std::uint8_t>(FBits & ~e);
    return *this;
  }
  constexpr std::uint8_t Bits() const { return FBits; }
  constexpr bool Empty() const { return FBits == 0; }
  friend constexpr bool operator==(TShiftState a, TShiftState b) { return a.FBits == b.FBits; }

 private:
  std::uint8_t FBits = 0;
};

static_assert(sizeof(TShiftState) == 1);
