// The US English and German (QWERTZ) layouts.
#include "winapi/sim/Layouts.h"

#include <string_view>

namespace sim::detail {
namespace {

// A row of letter keys: virtual key = upper-case letter, scan codes consecutive.
void AddLetters(std::vector<CharacterKey>& keys, std::string_view letters, BYTE firstScan) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char upper = letters[i];
    keys.push_back({BYTE(upper), BYTE(firstScan + i), char16_t(upper - 'A' + 'a'), char16_t(upper), 0});
  }
}

// shifted and altGr hold ten characters each, 0 for none (so no string views: they stop at 0).
void AddDigits(std::vector<CharacterKey>& keys, const char16_t* shifted, const char16_t* altGr) {
  static constexpr char digits[] = "1234567890";
  for (int i = 0; i < 10; ++i)
    keys.push_back({BYTE(digits[i]), BYTE(0x02 + i), char16_t(digits[i]), shifted[i], altGr[i]});
}

LayoutData MakeUsEnglish() {
  LayoutData l;
  auto& k = l.keys;
  k.push_back({0xC0, 0x29, u'`', u'~', 0});
  AddDigits(k, u"!@#$%^&*()", u"\0\0\0\0\0\0\0\0\0\0");
  k.push_back({0xBD, 0x0C, u'-', u'_', 0});
  k.push_back({0xBB, 0x0D, u'=', u'+', 0});
  AddLetters(k, "QWERTYUIOP", 0x10);
  k.push_back({0xDB, 0x1A, u'[', u'{', 0});
  k.push_back({0xDD, 0x1B, u']', u'}', 0});
  AddLetters(k, "ASDFGHJKL", 0x1E);
  k.push_back({0xBA, 0x27, u';', u':', 0});
  k.push_back({0xDE, 0x28, u'\'', u'"', 0});
  k.push_back({0xDC, 0x2B, u'\\', u'|', 0});
  AddLetters(k, "ZXCVBNM", 0x2C);
  k.push_back({0xBC, 0x33, u',', u'<', 0});
  k.push_back({0xBE, 0x34, u'.', u'>', 0});
  k.push_back({0xBF, 0x35, u'/', u'?', 0});
  k.push_back({0x20, 0x39, u' ', u' ', 0});
  k.push_back({0xE2, 0x56, u'\\', u'|', 0});  // the extra key of 102-key boards
  // Control characters that are no Ctrl+letter: Ctrl (and Shift) with a punctuation key.
  l.controlChords = {
      {0x1C, 0xDC, kCtrlBit}, {0x1D, 0xDD, kCtrlBit},
      {0x00, '2', kCtrlBit | kShiftBit}, {0x1E, '6', kCtrlBit | kShiftBit},
      {0x1F, 0xBD, kCtrlBit | kShiftBit}, {0x7F, VK_BACK, kCtrlBit},
  };
  return l;
}

LayoutData MakeGerman() {
  LayoutData l;
  auto& k = l.keys;
  k.push_back({0xDC, 0x29, 0, u'\u00B0', 0});  // circumflex: a dead key
  AddDigits(k, u"!\"\u00A7$%&/()=", u"\0\u00B2\u00B3\0\0\0{[]}");
  k.push_back({0xDB, 0x0C, u'\u00DF', u'?', u'\\'});
  k.push_back({0xDD, 0x0D, 0, 0, 0});  // acute and grave accents: dead keys
  AddLetters(k, "QWERTZUIOP", 0x10);
  k.push_back({0xBA, 0x1A, u'\u00FC', u'\u00DC', 0});
  k.push_back({0xBB, 0x1B, u'+', u'*', u'~'});
  AddLetters(k, "ASDFGHJKL", 0x1E);
  k.push_back({0xC0, 0x27, u'\u00F6', u'\u00D6', 0});
  k.push_back({0xDE, 0x28, u'\u00E4', u'\u00C4', 0});
  k.push_back({0xBF, 0x2B, u'#', u'\'', 0});
  AddLetters(k, "YXCVBNM", 0x2C);
  k.push_back({0xBC, 0x33, u',', u';', 0});
  k.push_back({0xBE, 0x34, u'.', u':', 0});
  k.push_back({0xBD, 0x35, u'-', u'_', 0});
  k.push_back({0x20, 0x39, u' ', u' ', 0});
  k.push_back({0xE2, 0x56, u'<', u'>', u'|'});
  for (auto& key : k) {
    if (key.vk == 'Q') key.altGr = u'@';
    if (key.vk == 'E') key.altGr = u'\u20AC';
    if (key.vk == 'M') key.altGr = u'\u00B5';
  }
  // The German layout moves the Ctrl chords of the bracket keys to the < and + keys.
  l.controlChords = {
      {0x1C, 0xE2, kCtrlBit}, {0x1D, 0xBB, kCtrlBit},
      {0x00, '2', kCtrlBit | kShiftBit}, {0x1E, '6', kCtrlBit | kShiftBit},
      {0x1F, 0xBD, kCtrlBit | kShiftBit}, {0x7F, VK_BACK, kCtrlBit},
  };
  return l;
}

// Keys that type no character (or only control characters), the same on both layouts.
struct ScanEntry {
  BYTE vk;
  BYTE scan;
};
constexpr ScanEntry kCommonScans[] = {
    {VK_CANCEL, 0x46}, {VK_BACK, 0x0E}, {VK_TAB, 0x0F}, {VK_CLEAR, 0x4C}, {VK_RETURN, 0x1C},
    {VK_SHIFT, 0x2A}, {VK_CONTROL, 0x1D}, {VK_MENU, 0x38}, {VK_PAUSE, 0x45}, {VK_CAPITAL, 0x3A},
    {VK_ESCAPE, 0x01}, {VK_PRIOR, 0x49}, {VK_NEXT, 0x51}, {VK_END, 0x4F}, {VK_HOME, 0x47},
    {VK_LEFT, 0x4B}, {VK_UP, 0x48}, {VK_RIGHT, 0x4D}, {VK_DOWN, 0x50},
    {VK_SNAPSHOT, 0x54},  // what Windows answers for Print Screen, not its make code
    {VK_INSERT, 0x52}, {VK_DELETE, 0x53}, {VK_HELP, 0x63}, {VK_LWIN, 0x5B}, {VK_RWIN, 0x5C},
    {VK_APPS, 0x5D},
    // Keypad digits answer with their keypad scan codes on Windows; Wine answers 0 for them.
    {0x60, 0x52}, {0x61, 0x4F}, {0x62, 0x50}, {0x63, 0x51}, {0x64, 0x4B},
    {0x65, 0x4C}, {0x66, 0x4D}, {0x67, 0x47}, {0x68, 0x48}, {0x69, 0x49},
    {VK_MULTIPLY, 0x37}, {VK_ADD, 0x4E}, {VK_SUBTRACT, 0x4A}, {VK_DECIMAL, 0x53},
    {VK_DIVIDE, 0x35},
    {0x70, 0x3B}, {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40},
    {0x76, 0x41}, {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58},
    {0x7C, 0x64}, {0x7D, 0x65}, {0x7E, 0x66}, {0x7F, 0x67}, {0x80, 0x68}, {0x81, 0x69},
    {0x82, 0x6A}, {0x83, 0x6B}, {0x84, 0x6C}, {0x85, 0x6D}, {0x86, 0x6E}, {0x87, 0x76},
    {VK_NUMLOCK, 0x45}, {VK_SCROLL, 0x46},
    {0xA0, 0x2A}, {0xA1, 0x36}, {0xA2, 0x1D}, {0xA3, 0x1D}, {0xA4, 0x38}, {0xA5, 0x38},
};

}  // namespace

const LayoutData& DataOf(Layout layout) {
  static const LayoutData us = MakeUsEnglish();
  static const LayoutData german = MakeGerman();
  return layout == Layout::German ? german : us;
}

std::optional<KeyStroke> FindCharacter(const LayoutData& layout, char16_t character) {
  if (character == 0) return std::nullopt;
  for (const auto& key : layout.keys) {
    if (key.plain == character) return KeyStroke{key.vk, key.scan, 0};
    if (key.shifted == character) return KeyStroke{key.vk, key.scan, kShiftBit};
    if (key.altGr == character) return KeyStroke{key.vk, key.scan, kAltGrBits};
  }
  return std::nullopt;
}

BYTE ScanCodeOf(const LayoutData& layout, BYTE vk) {
  for (const auto& key : layout.keys)
    if (key.vk == vk) return key.scan;
  for (const auto& entry : kCommonScans)
    if (entry.vk == vk) return entry.scan;
  return 0;
}

char16_t CharacterOf(const LayoutData& layout, BYTE vk, bool shift) {
  const CharacterKey* key = KeyOf(layout, vk);
  return key == nullptr ? 0 : shift ? key->shifted : key->plain;
}

const CharacterKey* KeyOf(const LayoutData& layout, BYTE vk) {
  for (const auto& key : layout.keys)
    if (key.vk == vk) return &key;
  return nullptr;
}

// Latin-1 letters: a-z and the accented letters from U+00E0 (but the division sign), each 0x20
// above its capital.
bool FollowsCapsLock(const CharacterKey& key) {
  const char16_t c = key.plain;
  const bool lowerLetter = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  return lowerLetter && key.shifted == c - 0x20;
}

}  // namespace sim::detail
