// The extended reading's names and how it reads a brace token's text.
#include <gtest/gtest.h>

#include <string>

#include "component/notation/ExtendedNotation.h"
#include "component/notation/KeyNotation.h"

namespace {

using Typomat::ExtendedForm;

// No name of the extended table is a name of the classic one, so that a sequence of the
// classic reading keeps its meaning; none has a blank or begins with a modifier character.
TEST(ExtendedKeyNameTable, AddsNamesTheClassicTableLacks) {
  for (const Typomat::ExtendedKeyName& entry : Typomat::ExtendedKeyNameTable) {
    EXPECT_EQ(Typomat::KeyNameToVk(AnsiString(entry.name)), 255) << entry.name;
    EXPECT_EQ(std::string(entry.name).find(' '), std::string::npos) << entry.name;
    EXPECT_EQ(Typomat::ModifierIndex(entry.name[0]), -1) << entry.name;
    EXPECT_EQ(Typomat::FindExtendedKeyName(entry.name), &entry) << "each name once: " << entry.name;
  }
}

struct NameCase {
  const char* name;
  int code;
  int scan;
  bool extended;
};

// The keys whose side or prefix a program may tell apart, with their values checked one by one.
const NameCase names[] = {
    {"SHIFT", 0x10, 0x2A, false},  {"LSHIFT", 0xA0, 0x2A, false},      {"RSHIFT", 0xA1, 0x36, false},
    {"CTRL", 0x11, 0x1D, false},   {"LCTRL", 0xA2, 0x1D, false},       {"RCTRL", 0xA3, 0x1D, true},
    {"ALT", 0x12, 0x38, false},    {"LALT", 0xA4, 0x38, false},        {"RALT", 0xA5, 0x38, true},
    {"LWIN", 0x5B, 0x5B, true},    {"RWIN", 0x5C, 0x5C, true},         {"SPACE", 0x20, 0x39, false},
    {"NUMPADENTER", 0x0D, 0x1C, true}, {"VOLUMEMUTE", 0xAD, 0x20, true}, {"VOLUMEDOWN", 0xAE, 0x2E, true},
    {"VOLUMEUP", 0xAF, 0x30, true}, {"MEDIANEXT", 0xB0, 0x19, true},   {"MEDIAPREV", 0xB1, 0x10, true},
    {"MEDIASTOP", 0xB2, 0x24, true}, {"MEDIAPLAYPAUSE", 0xB3, 0x22, true}, {"BROWSERBACK", 0xA6, 0x6A, true},
    {"BROWSERFORWARD", 0xA7, 0x69, true}, {"BROWSERREFRESH", 0xA8, 0x67, true}, {"BROWSERHOME", 0xAC, 0x32, true},
};

TEST(ExtendedKeyNameTable, GivesEachKeyItsVirtualKeyScanCodeAndPrefix) {
  EXPECT_EQ(std::size(names), Typomat::ExtendedKeyNameTable.size());
  for (const NameCase& c : names) {
    const Typomat::ExtendedKeyName* entry = Typomat::FindExtendedKeyName(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->code, c.code) << c.name;
    EXPECT_EQ(entry->scan, c.scan) << c.name;
    EXPECT_EQ(entry->extended, c.extended) << c.name;
  }
}

struct TokenCase {
  const char* content;
  ExtendedForm form;
  int code;          // Key, Down, Up of a name
  char character;    // Down, Up of a character
  char32_t codePoint;
  int count;
  const char* keyText;
};

const TokenCase tokens[] = {
    {"shift down", ExtendedForm::Down, 0x10, 0, 0, 1, "{SHIFT DOWN}"},
    {"LWin Up", ExtendedForm::Up, 0x5B, 0, 0, 1, "{LWIN UP}"},
    {"LEFTWIN DOWN", ExtendedForm::Down, 0x5B, 0, 0, 1, "{LEFTWIN DOWN}"},
    {"F5 DOWN", ExtendedForm::Down, 0x74, 0, 0, 1, "{F5 DOWN}"},
    {"DOWN DOWN", ExtendedForm::Down, 0x28, 0, 0, 1, "{DOWN DOWN}"},
    {"UP UP", ExtendedForm::Up, 0x26, 0, 0, 1, "{UP UP}"},
    {"x DOWN", ExtendedForm::Down, 0, 'x', 0, 1, "{X DOWN}"},
    {"+ UP", ExtendedForm::Up, 0, '+', 0, 1, "{+ UP}"},
    {"space 3", ExtendedForm::Key, 0x20, 0, 0, 3, "{SPACE}"},
    {"MEDIAPLAYPAUSE", ExtendedForm::Key, 0xB3, 0, 0, 1, "{MEDIAPLAYPAUSE}"},
    {"U+0", ExtendedForm::CodePoint, 0, 0, 0, 1, "{U+0}"},
    {"u+e9", ExtendedForm::CodePoint, 0, 0, 0xE9, 1, "{U+E9}"},
    {"U+10FFFF 2", ExtendedForm::CodePoint, 0, 0, 0x10FFFF, 2, "{U+10FFFF}"},
    {"U+00D7FF", ExtendedForm::CodePoint, 0, 0, 0xD7FF, 1, "{U+00D7FF}"},
    {"U+E000", ExtendedForm::CodePoint, 0, 0, 0xE000, 1, "{U+E000}"},
    // Refused: written as a form, but not one.
    {"SHIFTY DOWN", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"NEWLINE UP", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"SHIFT DOWN 1", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+ 2", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+1234567", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+110000", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+DFFF", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    {"U+-1", ExtendedForm::Refused, 0, 0, 0, 1, ""},
    // None of the forms: the classic reading's.
    {"DOWN", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"TAB 2", ExtendedForm::None, 0, 0, 0, 1, ""},
    {" DOWN", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"a b DOWN", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"SHIFT  DOWN", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"SPACE2", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"U", ExtendedForm::None, 0, 0, 0, 1, ""},
    {"\\065", ExtendedForm::None, 0, 0, 0, 1, ""},
};

TEST(ReadExtendedToken, ReadsEachForm) {
  for (const TokenCase& c : tokens) {
    const Typomat::ExtendedToken token = Typomat::ReadExtendedToken(AnsiString(c.content));
    EXPECT_EQ(token.form, c.form) << c.content;
    if (token.form == ExtendedForm::None || token.form == ExtendedForm::Refused) continue;
    EXPECT_EQ(token.code, c.code) << c.content;
    EXPECT_EQ(token.character, c.character) << c.content;
    EXPECT_EQ(token.codePoint, c.codePoint) << c.content;
    EXPECT_EQ(token.count, c.count) << c.content;
    EXPECT_EQ(token.keyText.str(), c.keyText) << c.content;
  }
}

}  // namespace
