// The vocabulary of the key-sequence notation and the recognisers that the scanner and the
// token sender share. KeyNotation.cpp defines them, but for the modifier table and the
// modifier index of a character, which are defined here as constant expressions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "component/output/ModifierLatch.h"
#include "vcl/AnsiString.h"

namespace Typomat {

struct ModifierEntry {
  char character;
  void (*press)(RunningPush&);
  void (*release)(RunningPush&);
};
// "+^%!": Shift, Ctrl, Alt, AltGr; ModifierIndex gives the position 1 to 4.
inline constexpr std::array<ModifierEntry, 4> ModifierTable = {{
    {'+', PressShift, ReleaseShift},
    {'^', PressCtrl, ReleaseCtrl},
    {'%', PressAlt, ReleaseAlt},
    {'!', PressAltGr, ReleaseAltGr},
}};

struct KeyNameEntry {
  char name[16];  // upper case; an array, so that the table holds no pointer and is read-only data
  std::uint8_t code;  // virtual key
};
extern const std::array<KeyNameEntry, 88> KeyNameTable;

struct AnsiControlEntry {
  std::uint8_t code;
  char letter;  // typed with Ctrl for the code in ANSI mode
};
extern const std::array<AnsiControlEntry, 7> AnsiControlTable;

extern const std::array<std::uint8_t, 10> NumpadDigitKeys;  // '0'..'9' -> VK_NUMPAD0..9

std::uint8_t KeyNameToVk(const AnsiString& text);  // 255 when not a key name
// 1..4, or -1. Every character of a sequence is looked up, so this is inline.
constexpr int ModifierIndex(char character) {
  switch (character) {
    case '+': return 1;
    case '^': return 2;
    case '%': return 3;
    case '!': return 4;
    default: return -1;
  }
}
static_assert([] {
  for (std::size_t i = 0; i < ModifierTable.size(); ++i)
    if (ModifierIndex(ModifierTable[i].character) != static_cast<int>(i) + 1) return false;
  return true;
}(), "ModifierIndex follows ModifierTable");
int ModifierIndex(const AnsiString& text);         // of the first character; -1 when empty
bool IsKeyToken(const AnsiString& text);
int TakeRepeatCount(AnsiString& text);

// The text begins with "SLEEP", case ignored: a pause.
bool BeginsWithSleep(std::string_view text);

}  // namespace Typomat
