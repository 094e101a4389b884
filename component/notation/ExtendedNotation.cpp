// The extended reading's names and how it reads the text of a brace token.
#include "component/notation/ExtendedNotation.h"

#include "component/notation/KeyNotation.h"
#include "vcl/SysUtils.h"

namespace Typomat {

// Left and right keys have virtual keys of their own; the right Ctrl and Alt, the Windows keys,
// the keypad's Enter and the media and browser keys come with the E0 prefix.
const std::array<ExtendedKeyName, 24> ExtendedKeyNameTable = {{
    {"SHIFT", 0x10, 0x2A, false},          {"LSHIFT", 0xA0, 0x2A, false},
    {"RSHIFT", 0xA1, 0x36, false},         {"CTRL", 0x11, 0x1D, false},
    {"LCTRL", 0xA2, 0x1D, false},          {"RCTRL", 0xA3, 0x1D, true},
    {"ALT", 0x12, 0x38, false},            {"LALT", 0xA4, 0x38, false},
    {"RALT", 0xA5, 0x38, true},            {"LWIN", 0x5B, 0x5B, true},
    {"RWIN", 0x5C, 0x5C, true},            {"SPACE", 0x20, 0x39, false},
    {"NUMPADENTER", 0x0D, 0x1C, true},     {"VOLUMEUP", 0xAF, 0x30, true},
    {"VOLUMEDOWN", 0xAE, 0x2E, true},      {"VOLUMEMUTE", 0xAD, 0x20, true},
    {"MEDIANEXT", 0xB0, 0x19, true},       {"MEDIAPREV", 0xB1, 0x10, true},
    {"MEDIAPLAYPAUSE", 0xB3, 0x22, true},  {"MEDIASTOP", 0xB2, 0x24, true},
    {"BROWSERBACK", 0xA6, 0x6A, true},     {"BROWSERFORWARD", 0xA7, 0x69, true},
    {"BROWSERREFRESH", 0xA8, 0x67, true},  {"BROWSERHOME", 0xAC, 0x32, true},
}};

const ExtendedKeyName* FindExtendedKeyName(std::string_view upper) {
  for (const ExtendedKeyName& entry : ExtendedKeyNameTable)
    if (upper == entry.name) return &entry;
  return nullptr;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

ExtendedToken Refused() {
  ExtendedToken token;
  token.form = ExtendedForm::Refused;
  return token;
}

// "U+" and 1 to 6 hex digits, a scalar value: a surrogate or a value beyond U+10FFFF is no
// character.
ExtendedToken CodePoint(std::string_view digits, int count, const AnsiString& upper) {
  if (digits.empty() || digits.size() > 6) return Refused();
  char32_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return Refused();
    value = value * 16 + static_cast<char32_t>(digit);
  }
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Refused();
  ExtendedToken token;
  token.form = ExtendedForm::CodePoint;
  token.codePoint = value;
  token.count = count;
  token.keyText = AnsiString("{") + upper + '}';
  return token;
}

// A key name of either table, or a single character: the key that DOWN and UP press and release.
// NEWLINE and NL are names of the classic table but no key.
bool TakeKey(const AnsiString& name, ExtendedToken& token) {
  const AnsiString upper = AnsiUpperCase(name);
  if (const ExtendedKeyName* entry = FindExtendedKeyName(upper.view())) {
    token.code = entry->code;
    token.scan = entry->scan;
    token.extended = entry->extended;
    return true;
  }
  if (name.Length() == 1) {
    token.character = name[1];
    return name[1] != ' ';
  }
  if (upper == AnsiString("NEWLINE") || upper == AnsiString("NL")) return false;
  const std::uint8_t code = KeyNameToVk(upper);
  if (code == 255) return false;
  token.code = code;
  return true;
}

bool EndsWithWord(std::string_view text, std::string_view word) {
  return text.size() > word.size() + 1 && text.substr(text.size() - word.size()) == word &&
         text[text.size() - word.size() - 1] == ' ';
}

}  // namespace

ExtendedToken ReadExtendedToken(const AnsiString& content) {
  AnsiString bare = content;
  const int count = TakeRepeatCount(bare);
  const bool counted = bare.Length() != content.Length();
  const AnsiString upper = AnsiUpperCase(bare);
  const std::string_view text = upper.view();

  // One word, then DOWN or UP: a key held or let go. A count makes no sense there.
  const bool down = EndsWithWord(text, "DOWN");
  if (down || EndsWithWord(text, "UP")) {
    const std::size_t nameLength = text.size() - (down ? 5 : 3);
    const AnsiString name = bare.SubString(1, static_cast<int>(nameLength));
    if (name.view().find(' ') == std::string_view::npos) {
      ExtendedToken token;
      if (counted || !TakeKey(name, token)) return Refused();
      token.form = down ? ExtendedForm::Down : ExtendedForm::Up;
      token.keyText = AnsiString("{") + upper + '}';
      return token;
    }
  }
  if (text.size() >= 2 && text.substr(0, 2) == "U+") return CodePoint(text.substr(2), count, upper);
  if (const ExtendedKeyName* entry = FindExtendedKeyName(text)) {
    ExtendedToken token;
    token.form = ExtendedForm::Key;
    token.code = entry->code;
    token.scan = entry->scan;
    token.extended = entry->extended;
    token.count = count;
    token.keyText = AnsiString("{") + upper + '}';
    return token;
  }
  return {};
}

}  // namespace Typomat
