// What typing a short US-English text sends, as virtual keys in press/release order (scan
// codes differ between the simulation and the platform, so they are left out).
#pragma once

#include <string>
#include <vector>

namespace contract {

struct TypedCharacter {
  char character;
  std::vector<std::string> keys;  // "down VK" / "up VK", VK as two upper-case hex digits
};

inline const std::vector<TypedCharacter>& TypingCases() {
  static const std::vector<TypedCharacter> cases = {
      {'H', {"down 10", "down 48", "up 48", "up 10"}},
      {'i', {"down 49", "up 49"}},
      {',', {"down BC", "up BC"}},
      {' ', {"down 20", "up 20"}},
      {'W', {"down 10", "down 57", "up 57", "up 10"}},
      {'i', {"down 49", "up 49"}},
      {'n', {"down 4E", "up 4E"}},
      {'e', {"down 45", "up 45"}},
      {'!', {"down 10", "down 31", "up 31", "up 10"}},
      {' ', {"down 20", "up 20"}},
      {'4', {"down 34", "up 34"}},
      {'+', {"down 10", "down BB", "up BB", "up 10"}},
      {'2', {"down 32", "up 32"}},
      {'=', {"down BB", "up BB"}},
      {'6', {"down 36", "up 36"}},
      {'?', {"down 10", "down BF", "up BF", "up 10"}},
  };
  return cases;
}

inline std::string TypedText() {
  std::string text;
  for (const TypedCharacter& c : TypingCases()) text += c.character;
  return text;
}

inline std::vector<std::string> ExpectedKeys() {
  std::vector<std::string> keys;
  for (const TypedCharacter& c : TypingCases()) keys.insert(keys.end(), c.keys.begin(), c.keys.end());
  return keys;
}

}  // namespace contract
