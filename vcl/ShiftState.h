// TShiftState: the one-byte set of held modifiers. The system uses ssShift, ssAlt and ssCtrl.
#pragma once

#include <cstdint>

enum TShiftStateElement : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr explicit TShiftState(std::uint8_t bits) : bits_(bits) {}

  constexpr bool Contains(TShiftStateElement e) const { return (bits_ & e) != 0; }
  constexpr TShiftState& operator<<(TShiftStateElement e) {
    bits_ = static_cast<std::uint8_t>(bits_ | e);
    return *this;
  }
  constexpr TShiftState& operator>>(TShiftStateElement e) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~e);
    return *this;
  }
  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(TShiftState a, TShiftState b) { return a.bits_ == b.bits_; }

 private:
  std::uint8_t bits_ = 0;
};

static_assert(sizeof(TShiftState) == 1);
