#include "tools/typomat/KeyNameWarnings.h"

#include <algorithm>

#include "component/KeyNotation.h"
#include "vcl/SysUtils.h"

namespace cli {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A letter, then letters and digits: the shape of every key name. Other texts in braces
// ({abc def}, {+}, {\065}) are meant as the characters they hold.
bool LooksLikeAName(const AnsiString& text) {
  const std::string_view view = text.view();
  return view.size() >= 2 && IsAsciiLetter(view[0]) &&
         std::all_of(view.begin(), view.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

bool IsKnownName(const AnsiString& name) {
  const AnsiString upper = AnsiUpperCase(name);
  return Typomat::KeyNameToVk(upper) != 255 || upper == AnsiString("NEWLINE") || upper == AnsiString("NL") ||
         Typomat::BeginsWithSleep(upper.view());
}

}  // namespace

std::vector<std::string> UnknownKeyNames(std::string_view sequence) {
  std::vector<std::string> unknown;
  for (std::size_t open = sequence.find('{'); open != std::string_view::npos; open = sequence.find('{', open + 1)) {
    const std::size_t close = sequence.find('}', open + 1);
    if (close == std::string_view::npos) break;
    AnsiString name(sequence.substr(open + 1, close - open - 1));
    Typomat::TakeRepeatCount(name);
    const std::string token(sequence.substr(open, close - open + 1));
    if (LooksLikeAName(name) && !IsKnownName(name) && std::find(unknown.begin(), unknown.end(), token) == unknown.end())
      unknown.push_back(token);
    open = close;
  }
  return unknown;
}

}  // namespace cli
