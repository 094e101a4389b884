#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "component/notation/KeyNotation.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

using namespace Typomat;

namespace {

struct Name {
  std::string name;
  std::uint8_t code;
};

// Every key name in table order, written out independently of the table.
std::vector<Name> ExpectedKeyNames() {
  std::vector<Name> names = {
      {"BACKSPACE", 0x08}, {"BS", 0x08}, {"BKSP", 0x08}, {"BELL", 0x07}, {"RIGHTWIN", 0x5C},
      {"LEFTWIN", 0x5B}, {"START", 0x5B}, {"APPS", 0x5D}, {"CONTEXT", 0x5D}, {"PAUSE", 0x13},
      {"BREAK", 0x03}, {"CANCEL", 0x03}, {"CAPSLOCK", 0x14}, {"CAPS", 0x14}, {"DELETE", 0x2E},
      {"DEL", 0x2E}, {"DOWN", 0x28}, {"END", 0x23}, {"ENTER", 0x0D}, {"RETURN", 0x0D},
      {"ESCAPE", 0x1B}, {"ESC", 0x1B}, {"FF", 0x0C}, {"HELP", 0x2F}, {"HOME", 0x24},
      {"INSERT", 0x2D}, {"INS", 0x2D}, {"LEFT", 0x25}, {"NEWLINE", 0x0A}, {"NL", 0x0A},
      {"NUMLOCK", 0x90}, {"PGDN", 0x22}, {"PAGEDOWN", 0x22}, {"NEXT", 0x22}, {"PGUP", 0x21},
      {"PAGEUP", 0x21}, {"PRIOR", 0x21}, {"PRINTSCREEN", 0x2C}, {"PRTSC", 0x2C}, {"RIGHT", 0x27},
      {"SCROLLLOCK", 0x91}, {"SCRLK", 0x91}, {"TAB", 0x09}, {"UP", 0x26},
  };
  for (int n = 1; n <= 24; ++n) names.push_back({"F" + std::to_string(n), std::uint8_t(0x70 + n - 1)});
  for (int d = 0; d <= 9; ++d) names.push_back({"NUMPAD" + std::to_string(d), std::uint8_t(0x60 + d)});
  const std::vector<Name> keypad = {
      {"NUMPADMUTIPLY", 0x6A}, {"NUMPAD*", 0x6A}, {"NUMPADADD", 0x6B}, {"NUMPAD+", 0x6B},
      {"NUMPADSUBTRACT", 0x6D}, {"NUMPAD-", 0x6D}, {"NUMPADDECIMAL", 0x6E}, {"NUMPAD.", 0x6E},
      {"NUMPADDIVIDE", 0x6F}, {"NUMPAD/", 0x6F},
  };
  names.insert(names.end(), keypad.begin(), keypad.end());
  return names;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TEST(KeyNameTable, HoldsEveryNameInOrder) {
  const std::vector<Name> expected = ExpectedKeyNames();
  ASSERT_EQ(expected.size(), KeyNameTable.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(std::string(KeyNameTable[i].name), expected[i].name);
    EXPECT_EQ(KeyNameTable[i].code, expected[i].code);
  }
}

TEST(KeyNameTable, NoNameHasABlankOrAModifierFirstAndNoCodeIs255) {
  for (const KeyNameEntry& entry : KeyNameTable) {
    std::string name = entry.name;
    EXPECT_EQ(name.find(' '), std::string::npos) << name;
    EXPECT_EQ(std::string("+^%!").find(name[0]), std::string::npos) << name;
    EXPECT_NE(entry.code, 255) << name;
  }
}

TEST(KeyNameToVk, FindsEveryNameInAnyCase) {
  for (const Name& n : ExpectedKeyNames()) {
    EXPECT_EQ(KeyNameToVk(AnsiString(n.name)), n.code) << n.name;
    EXPECT_EQ(KeyNameToVk(AnsiString(Lower(n.name))), n.code) << Lower(n.name);
  }
}

TEST(KeyNameToVk, MatchesTheWholeTextExactly) {
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"f1", 0x70}, {"F1", 0x70}, {"Tab", 0x09}, {" F1", 255}, {"F1 ", 255}, {"F1 3", 255},
      {"NUMPADMUTIPLY", 0x6A}, {"NUMPAD*", 0x6A}, {"NUMPADMULTIPLY", 255}, {"F25", 255},
      {"F0", 255}, {"", 255}, {"SLEEP", 255}, {"ENTE", 255}, {"ENTERX", 255},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyNameToVk(c.text), c.code) << '"' << c.text << '"';
}

TEST(AnsiControlTable, PairsCodesWithTheirCtrlLetterInOrder) {
  const std::vector<std::pair<std::uint8_t, char>> expected = {
      {0x07, 'G'}, {0x03, 'C'}, {0x0D, 'M'}, {0x1B, '['}, {0x0C, 'L'}, {0x0A, 'J'}, {0x09, 'I'}};
  ASSERT_EQ(AnsiControlTable.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(AnsiControlTable[i].code, expected[i].first);
    EXPECT_EQ(AnsiControlTable[i].letter, expected[i].second);
    // The control character with that code is Ctrl plus the letter.
    EXPECT_EQ(AnsiControlTable[i].code, AnsiControlTable[i].letter - '@');
  }
}

TEST(NumpadDigitKeys, DigitDIsTheKeypadKeyD) {
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(NumpadDigitKeys[d], VK_NUMPAD0 + d);
}

TEST(ModifierTable, PairsEachCharacterWithItsPressAndRelease) {
  struct Case {
    char character;
    std::vector<std::string> events;
  };
  const Case expected[] = {
      {'+', {"down 10 2A", "up 10 2A"}},
      {'^', {"down 11 1D", "up 11 1D"}},
      {'%', {"down 12 38", "up 12 38"}},
      {'!', {"down 12 38", "down 11 1D", "up 12 38", "up 11 1D"}},
  };
  for (std::size_t i = 0; i < ModifierTable.size(); ++i) {
    sim::Reset();
    TestPush push;
    EXPECT_EQ(ModifierTable[i].character, expected[i].character);
    ModifierTable[i].press(push);
    ModifierTable[i].release(push);
    EXPECT_EQ(sim::KeyEvents(), expected[i].events) << ModifierTable[i].character;
  }
  EXPECT_FALSE(ShiftHeld || CtrlHeld || AltHeld || AltGrHeld);
}
