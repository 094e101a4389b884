#include "tools/typomat/KeyNameWarnings.h"

#include <algorithm>

#include "component/notation/ExtendedNotation.h"
#include "component/notation/KeyNotation.h"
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

// The extended reading's names too: under --classic they have a warning of their own.
bool IsKnownName(const AnsiString& name) {
  const AnsiString upper = AnsiUpperCase(name);
  return Typomat::KeyNameToVk(upper) != 255 || upper == AnsiString("NEWLINE") || upper == AnsiString("NL") ||
         Typomat::BeginsWithSleep(upper.view()) || Typomat::FindExtendedKeyName(upper.view());
}

// Each brace token's text, from "{" to the next "}", as the sequence's author sees it.
template <class Visit>
void ForEachBraceToken(std::string_view sequence, const Visit& visit) {
  for (std::size_t open = sequence.find('{'); open != std::string_view::npos; open = sequence.find('{', open + 1)) {
    const std::size_t close = sequence.find('}', open + 1);
    if (close == std::string_view::npos) break;
    visit(std::string(sequence.substr(open, close - open + 1)), AnsiString(sequence.substr(open + 1, close - open - 1)));
    open = close;
  }
}

void AddOnce(std::vector<std::string>& list, const std::string& line) {
  if (std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
}

const char* WhatTheExtendedReadingMakesOf(Typomat::ExtendedForm form) {
  switch (form) {
    case Typomat::ExtendedForm::Key: return "a key";
    case Typomat::ExtendedForm::Down: return "a key pressed and held";
    case Typomat::ExtendedForm::Up: return "a key released";
    case Typomat::ExtendedForm::CodePoint: return "a character by its code";
    default: return nullptr;
  }
}

}  // namespace

std::vector<std::string> UnknownKeyNames(std::string_view sequence) {
  std::vector<std::string> unknown;
  ForEachBraceToken(sequence, [&](const std::string& token, AnsiString name) {
    Typomat::TakeRepeatCount(name);
    if (LooksLikeAName(name) && !IsKnownName(name)) AddOnce(unknown, token);
  });
  return unknown;
}

std::vector<std::string> ReadingDifferences(std::string_view sequence) {
  std::vector<std::string> warnings;
  ForEachBraceToken(sequence, [&](const std::string& token, const AnsiString& content) {
    const char* meaning = WhatTheExtendedReadingMakesOf(Typomat::ReadExtendedToken(content).form);
    if (meaning != nullptr)
      AddOnce(warnings, token + " is typed as its characters with --classic; the extended notation (the default)"
                                " reads it as " + meaning);
  });
  return warnings;
}

}  // namespace cli
