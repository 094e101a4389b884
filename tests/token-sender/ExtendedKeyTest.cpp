// The keys that a keyboard sends with the E0 prefix go out with the extended-key flag and the
// scan code that follows the prefix; every other key, and the keypad's look-alikes with the
// same scan codes above all, without it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TargetInFront.h"

namespace {

class ExtendedKeyTest : public TargetInFront {
 protected:
  std::string Push(const std::string& sequence) {
    log.Clear();
    sim::ClearLog();
    component.Push(AnsiString(sequence));
    return log.Text();
  }
};

struct KeyCase {
  const char* sequence;
  const char* events;  // the key events of one tap, after the report
};

const KeyCase extendedKeys[] = {
    {"{INSERT}", "down 2D 52 ext | up 2D 52 ext"},   {"{DELETE}", "down 2E 53 ext | up 2E 53 ext"},
    {"{HOME}", "down 24 47 ext | up 24 47 ext"},     {"{END}", "down 23 4F ext | up 23 4F ext"},
    {"{PGUP}", "down 21 49 ext | up 21 49 ext"},     {"{PGDN}", "down 22 51 ext | up 22 51 ext"},
    {"{LEFT}", "down 25 4B ext | up 25 4B ext"},     {"{UP}", "down 26 48 ext | up 26 48 ext"},
    {"{RIGHT}", "down 27 4D ext | up 27 4D ext"},    {"{DOWN}", "down 28 50 ext | up 28 50 ext"},
    {"{NUMLOCK}", "down 90 45 ext | up 90 45 ext"},  {"{NUMPAD/}", "down 6F 35 ext | up 6F 35 ext"},
    {"{PRTSC}", "down 2C 37 ext | up 2C 37 ext"},    {"{BREAK}", "down 03 46 ext | up 03 46 ext"},
    {"{LEFTWIN}", "down 5B 5B ext | up 5B 5B ext"},  {"{RIGHTWIN}", "down 5C 5C ext | up 5C 5C ext"},
    {"{APPS}", "down 5D 5D ext | up 5D 5D ext"},
};

// The keypad's keys share their scan codes with the cursor block: only the flag tells them
// apart. The keys beside them stay plain too.
const KeyCase plainKeys[] = {
    {"{NUMPAD0}", "down 60 52 | up 60 52"}, {"{NUMPAD.}", "down 6E 53 | up 6E 53"},
    {"{NUMPAD7}", "down 67 47 | up 67 47"}, {"{NUMPAD1}", "down 61 4F | up 61 4F"},
    {"{NUMPAD9}", "down 69 49 | up 69 49"}, {"{NUMPAD3}", "down 63 51 | up 63 51"},
    {"{NUMPAD4}", "down 64 4B | up 64 4B"}, {"{NUMPAD8}", "down 68 48 | up 68 48"},
    {"{NUMPAD6}", "down 66 4D | up 66 4D"}, {"{NUMPAD2}", "down 62 50 | up 62 50"},
    {"{NUMPAD*}", "down 6A 37 | up 6A 37"}, {"{PAUSE}", "down 13 45 | up 13 45"},
    {"{ENTER}", "down 0D 1C | up 0D 1C"},   {"{SCROLLLOCK}", "down 91 46 | up 91 46"},
    {"{CAPSLOCK}", "down 14 3A | up 14 3A"}, {"{F1}", "down 70 3B | up 70 3B"},
    {"{TAB}", "down 09 0F | up 09 0F"},     {"{BS}", "down 08 0E | up 08 0E"},
};

}  // namespace

TEST_F(ExtendedKeyTest, ExtendedKeysCarryTheFlagAndTheScanCodeAfterThePrefix) {
  for (const KeyCase& c : extendedKeys) {
    const std::string name = std::string(c.sequence).substr(1, std::string(c.sequence).size() - 2);
    EXPECT_EQ(Push(c.sequence), "key {" + name + "} | " + c.events) << c.sequence;
  }
}

TEST_F(ExtendedKeyTest, KeypadAndOtherKeysGoWithoutTheFlag) {
  for (const KeyCase& c : plainKeys) {
    const std::string name = std::string(c.sequence).substr(1, std::string(c.sequence).size() - 2);
    EXPECT_EQ(Push(c.sequence), "key {" + name + "} | " + c.events) << c.sequence;
  }
}

// The modifiers around an extended key are the plain left-hand ones, and a count repeats the
// flagged tap. Under Alt, Print Screen is the SysRq key: its own scan code, no flag.
TEST_F(ExtendedKeyTest, ModifiersStayPlainAroundExtendedKeys) {
  EXPECT_EQ(Push("+{END}"), "down 10 2A | key {END} Shift | down 23 4F ext | up 23 4F ext | up 10 2A");
  EXPECT_EQ(Push("^{LEFT 2}"),
            "down 11 1D | key {LEFT} Ctrl | down 25 4B ext | up 25 4B ext | key {LEFT} Ctrl | down 25 4B ext | "
            "up 25 4B ext | up 11 1D");
  EXPECT_EQ(Push("%{PRTSC}"), "down 12 38 | key {PRTSC} Alt | down 2C 54 | up 2C 54 | up 12 38");
  EXPECT_EQ(Push("!{DEL}"), "down 12 38 | down 11 1D | key {DEL} Ctrl+Alt | down 2E 53 ext | up 2E 53 ext | "
                            "up 12 38 | up 11 1D");
}

// The extended keys type no character: their codes are the same whatever the layout.
TEST_F(ExtendedKeyTest, CodesDoNotDependOnTheLayout) {
  sim::SetLayout(sim::Layout::German);
  EXPECT_EQ(Push("{HOME}{NUMPAD/}"), "key {HOME} | down 24 47 ext | up 24 47 ext | key {NUMPAD/} | "
                                     "down 6F 35 ext | up 6F 35 ext");
}
