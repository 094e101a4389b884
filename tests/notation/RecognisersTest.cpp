#include <gtest/gtest.h>

#include <string>

#include "component/notation/KeyNotation.h"

using namespace Typomat;

TEST(ModifierIndex, IsThePositionOfTheFirstCharacterInTheModifierString) {
  struct Case {
    const char* text;
    int index;
  };
  const Case cases[] = {
      {"+", 1}, {"+abc", 1}, {"^", 2}, {"%", 3}, {"!", 4}, {"!x", 4},
      {"a", -1}, {"\\", -1}, {"", -1}, {"a+", -1}, {"~", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ModifierIndex(c.text), c.index) << '"' << c.text << '"';
}

TEST(IsKeyToken, IsAKeyNameOrAnythingThatBeginsWithAModifier) {
  struct Case {
    const char* text;
    bool isKey;
  };
  const Case cases[] = {
      {"tab", true}, {"NL", true}, {"!", true}, {"^xyz", true}, {"%{F4}", true}, {"NUMPAD/", true},
      {"SLEEP", false}, {"abc", false}, {"", false}, {"\\065", false}, {"tab 3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKeyToken(c.text), c.isKey) << '"' << c.text << '"';
}

TEST(TakeRepeatCount, TakesTheNumberAfterTheLastBlank) {
  struct Case {
    std::string text;
    int count;
    std::string left;
  };
  const Case cases[] = {
      {"F1 3", 3, "F1"},
      {"F1 0", 0, "F1"},
      {"F1 -2", 1, "F1 -2"},
      {"F1 x", 1, "F1 x"},
      {"F1 ", 1, "F1 "},
      {"F1  3", 3, "F1 "},
      {" 5", 5, ""},
      {"F1 $10", 16, "F1"},
      {"F1 0x1F", 31, "F1"},
      {"F1 +7", 7, "F1"},
      {"F1", 1, "F1"},
      {"", 1, ""},
      {"a b c 2", 2, "a b c"},
      {"F1 3x", 1, "F1 3x"},
      {"F1 2147483647", 2147483647, "F1"},
      {"F1 2147483648", 1, "F1 2147483648"},
      {"F1 $", 1, "F1 $"},
      {"F1\t3", 1, "F1\t3"},
  };
  for (const Case& c : cases) {
    AnsiString text = c.text;
    EXPECT_EQ(TakeRepeatCount(text), c.count) << '"' << c.text << '"';
    EXPECT_EQ(text.str(), c.left) << '"' << c.text << '"';
  }
}

TEST(BeginsWithSleep, IsTheWordAtTheStartInAnyCase) {
  struct Case {
    const char* text;
    bool sleep;
  };
  const Case cases[] = {
      {"SLEEP", true}, {"sleep 500", true}, {"SLEEP500", true}, {"SlEeP -5", true},
      {"SLEE", false}, {" SLEEP", false}, {"", false}, {"{SLEEP}", false}, {"SLEEQ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(BeginsWithSleep(c.text), c.sleep) << '"' << c.text << '"';
}
