// Which key, with which modifiers, types each character on Windows' US English and German
// layouts: the answers of VkKeyScanA (modifier bits 1 Shift, 2 Ctrl, 4 Alt, times 256, plus
// the virtual key; -1 for no key). The simulated desktop must give these answers, and Wine on
// a display with the same keymap too, except where Wine is known to differ (named below).
#pragma once

#include <string>
#include <vector>

namespace contract {

// One key and the characters it types: plain, with Shift, with AltGr; 0 for none (a dead
// key's character is none: no single keystroke types it). Characters are code page 1252.
struct LayoutKey {
  unsigned char vk;
  char plain;
  char shifted;
  char altGr = 0;
};

struct LayoutTable {
  const char* name;
  std::vector<LayoutKey> keys;  // the first key that types a character is its key
};

namespace detail {

inline void AddLetters(std::vector<LayoutKey>& keys, const char* letters) {
  for (; *letters; ++letters) keys.push_back({static_cast<unsigned char>(*letters), char(*letters - 'A' + 'a'), *letters});
}

}  // namespace detail

inline const LayoutTable& UsEnglish() {
  static const LayoutTable table = [] {
    LayoutTable t{"US English", {
        {0xC0, '`', '~'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
        {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
        {'0', '0', ')'}, {0xBD, '-', '_'}, {0xBB, '=', '+'}, {0xDB, '[', '{'}, {0xDD, ']', '}'},
        {0xBA, ';', ':'}, {0xDE, '\'', '"'}, {0xDC, '\\', '|'}, {0xBC, ',', '<'}, {0xBE, '.', '>'},
        {0xBF, '/', '?'}, {0x20, ' ', 0},
    }};
    detail::AddLetters(t.keys, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return t;
  }();
  return table;
}

inline const LayoutTable& German() {
  static const LayoutTable table = [] {
    LayoutTable t{"German", {
        {0xDC, 0, '\xB0'}, {'1', '1', '!'}, {'2', '2', '"', '\xB2'}, {'3', '3', '\xA7', '\xB3'},
        {'4', '4', '$'}, {'5', '5', '%'}, {'6', '6', '&'}, {'7', '7', '/', '{'}, {'8', '8', '(', '['},
        {'9', '9', ')', ']'}, {'0', '0', '=', '}'}, {0xDB, '\xDF', '?', '\\'}, {0xBA, '\xFC', '\xDC'},
        {0xBB, '+', '*', '~'}, {0xC0, '\xF6', '\xD6'}, {0xDE, '\xE4', '\xC4'}, {0xBF, '#', '\''},
        {0xBC, ',', ';'}, {0xBE, '.', ':'}, {0xBD, '-', '_'}, {0xE2, '<', '>', '|'}, {0x20, ' ', 0},
        {'Q', 'q', 'Q', '@'}, {'E', 'e', 'E', '\x80'}, {'M', 'm', 'M', '\xB5'},
    }};
    // Z and Y swap places, which changes their scan codes, not their virtual keys.
    detail::AddLetters(t.keys, "ABCDFGHIJKLNOPRSTUVWXYZ");
    return t;
  }();
  return table;
}

inline short KeyScanAnswer(const LayoutTable& layout, char character) {
  if (character == 0) return -1;
  for (const LayoutKey& key : layout.keys) {
    if (key.plain == character) return key.vk;
    if (key.shifted == character) return short(0x100 | key.vk);
    if (key.altGr == character) return short(0x600 | key.vk);
  }
  return -1;
}

// Every printable ASCII character, space to tilde.
inline std::string PrintableAscii() {
  std::string text;
  for (char c = 0x20; c < 0x7F; ++c) text += c;
  return text;
}

// The German layout's characters beyond ASCII: umlauts, sharp s, euro, section, degree,
// superscript two and three, micro.
inline std::string GermanBeyondAscii() { return "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\xA7\xB0\xB2\xB3\xB5"; }

// Where Wine's German layout answers otherwise than Windows'. Wine gives the punctuation keys
// its own virtual keys (# on VK_OEM_5, + on VK_OEM_6, - on VK_OEM_2, ...), and it looks a
// character up through the locale's code page, UTF-8, where no character beyond ASCII is one
// byte: those get no key at all (and are typed as Unicode packets).
struct WineDifference {
  char character;
  short windows;
  short wine;
};

inline const std::vector<WineDifference>& WineGermanDifferences() {
  static const std::vector<WineDifference> differences = {
      {'#', 0x0BF, 0x0DC}, {'\'', 0x1BF, 0x1DC}, {'*', 0x1BB, 0x1DD}, {'+', 0x0BB, 0x0DD},
      {'-', 0x0BD, 0x0BF}, {'?', 0x1DB, 0x1BA}, {'\\', 0x6DB, 0x6BA}, {'_', 0x1BD, 0x1BF},
      {'~', 0x6BB, 0x6DD},
      {'\xE4', 0x0DE, -1}, {'\xF6', 0x0C0, -1}, {'\xFC', 0x0BA, -1}, {'\xC4', 0x1DE, -1},
      {'\xD6', 0x1C0, -1}, {'\xDC', 0x1BA, -1}, {'\xDF', 0x0DB, -1}, {'\x80', 0x645, -1},
      {'\xA7', 0x133, -1}, {'\xB0', 0x1DC, -1}, {'\xB2', 0x632, -1}, {'\xB3', 0x633, -1},
      {'\xB5', 0x64D, -1},
  };
  return differences;
}

// Characters that Wine's German layout types with the expected keys (AltGr, sent as Ctrl+Alt)
// but never delivers to the window: Wine turns an injected key into a character without AltGr,
// and with Ctrl held that gives nothing printable. Windows delivers them.
inline std::string WineGermanUndelivered() { return "@[\\]{|}~"; }

// The key events that typing a character with this answer sends, as the hook reports them
// side-neutral ("down 10", "down 41", "up 41", "up 10"): the modifiers it needs are pressed in
// the order Shift, Ctrl, Alt and released in the same order. A character without a key goes
// as a Unicode packet: VK_PACKET (E7) down and up.
inline std::vector<std::string> KeysOf(short answer) {
  if (answer == -1) return {"down E7", "up E7"};
  std::vector<std::string> keys;
  static const char* const hex = "0123456789ABCDEF";
  auto line = [&](const char* what, unsigned vk) {
    keys.push_back(std::string(what) + ' ' + hex[(vk >> 4) & 0xF] + hex[vk & 0xF]);
  };
  const unsigned modifiers = (unsigned(answer) >> 8) & 0x7;
  const unsigned modifierKeys[] = {0x10, 0x11, 0x12};  // Shift, Ctrl, Alt
  for (unsigned bit = 0; bit < 3; ++bit)
    if (modifiers & (1u << bit)) line("down", modifierKeys[bit]);
  line("down", unsigned(answer) & 0xFF);
  line("up", unsigned(answer) & 0xFF);
  for (unsigned bit = 0; bit < 3; ++bit)
    if (modifiers & (1u << bit)) line("up", modifierKeys[bit]);
  return keys;
}

}  // namespace contract
