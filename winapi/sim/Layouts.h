// Keyboard layouts as data: which key (virtual key and scan code) types which character, with
// which of Shift, Ctrl and Alt.
#pragma once

#include <optional>
#include <vector>

#include "winapi/sim/SimDesktop.h"

namespace sim::detail {

// Shift bits as the layout services report them.
constexpr BYTE kShiftBit = 1;
constexpr BYTE kCtrlBit = 2;
constexpr BYTE kAltBit = 4;
constexpr BYTE kAltGrBits = kCtrlBit | kAltBit;

// One key that types characters. 0 stands for no character in that column; a dead key's
// column is 0 too, since no single keystroke types its character.
struct CharacterKey {
  BYTE vk;
  BYTE scan;
  char16_t plain;
  char16_t shifted;
  char16_t altGr;  // Ctrl+Alt
};

// A control character that the layout types as a chord (Ctrl, or Ctrl+Shift, with a key).
struct ControlChord {
  BYTE code;
  BYTE vk;
  BYTE shiftBits;
};

struct LayoutData {
  std::vector<CharacterKey> keys;  // search order: first key that types a character wins
  std::vector<ControlChord> controlChords;
};

const LayoutData& DataOf(Layout layout);

struct KeyStroke {
  BYTE vk;
  BYTE scan;
  BYTE shiftBits;
};

// The first key of the layout that types this character in one keystroke.
std::optional<KeyStroke> FindCharacter(const LayoutData& layout, char16_t character);
// The set-1 scan code of a virtual key on this layout; 0 when no key has it.
BYTE ScanCodeOf(const LayoutData& layout, BYTE vk);
// What the key types with Shift or without; 0 when it types nothing.
char16_t CharacterOf(const LayoutData& layout, BYTE vk, bool shift);
// The key with this virtual key; null when the layout has none that types characters.
const CharacterKey* KeyOf(const LayoutData& layout, BYTE vk);
// Caps Lock turns the case of the letter keys alone: a key whose two columns are the lower and
// the upper case of one letter.
bool FollowsCapsLock(const CharacterKey& key);

}  // namespace sim::detail
