// Character codes in the text mode go as the packet of the character they stand for: a code
// with a leading 0 in the ANSI code page, any other in the OEM code page, each modulo 256, as
// the keypad entry reads them. Key mode keeps the keypad.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "tests/support/TargetInFront.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class CharacterCodeTest : public TargetInFront {
 protected:
  void SetUp() override {
    TargetInFront::SetUp();
    component.SetSendText(true);
  }
};

struct CodeCase {
  const char* name;
  sim::Layout layout;  // the OEM code page follows it: 437 US, 850 German
  const char* sequence;
  const char* events;
};

const CodeCase codeCases[] = {
    {"AnsiCode", sim::Layout::UsEnglish, "x{\\0228}y",
     "key x | down E7 U+0078 | up E7 U+0078 | key {\\0228} | down E7 U+00E4 | up E7 U+00E4 | key y | down E7 U+0079 | "
     "up E7 U+0079"},
    {"AnsiEuro", sim::Layout::UsEnglish, "{\\0128}", "key {\\0128} | down E7 U+20AC | up E7 U+20AC"},
    {"OemCodeRepeated", sim::Layout::UsEnglish, "{\\065 2}",
     "key {\\065} | down E7 U+0041 | up E7 U+0041 | key {\\065} | down E7 U+0041 | up E7 U+0041"},
    {"OemCodeInCp437", sim::Layout::UsEnglish, "{\\130}", "key {\\130} | down E7 U+00E9 | up E7 U+00E9"},
    {"OemCodeInCp850", sim::Layout::German, "{\\213}", "key {\\213} | down E7 U+0131 | up E7 U+0131"},
    {"ModuloTheByte", sim::Layout::UsEnglish, "{\\321}", "key {\\321} | down E7 U+0041 | up E7 U+0041"},
    {"OtherCharactersSkipped", sim::Layout::UsEnglish, "{\\6x5}", "key {\\6X5} | down E7 U+0041 | up E7 U+0041"},
    // No character a packet can carry: the keypad, as in key mode.
    {"ControlCodeKeepsTheKeypad", sim::Layout::UsEnglish, "{\\13}",
     "key {\\13} | down 12 38 | down 61 4F | up 61 4F | down 63 51 | up 63 51 | up 12 38"},
    // (Alt pressed for nothing has its tap masked: AltMaskTest.)
    {"NoDigitsKeepsTheKeypad", sim::Layout::UsEnglish, "{\\x}", "key {\\X} | down 12 38 | down E8 00 | up E8 00 | up 12 38"},
    // Under a held modifier the text mode keeps keys: so does the code.
    {"UnderShiftKeepsTheKeypad", sim::Layout::UsEnglish, "+{\\065}",
     "down 10 2A | key {\\065} Shift | down 12 38 | down 60 52 | up 60 52 | down 66 4D | up 66 4D | down 65 4C | "
     "up 65 4C | up 12 38 | up 10 2A"},
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodeCases : public CharacterCodeTest, public ::testing::WithParamInterface<CodeCase> {};

}  // namespace

TEST_P(CodeCases, TextModeTypesTheCodesCharacter) {
  const CodeCase& c = GetParam();
  sim::SetLayout(c.layout);
  component.Push(AnsiString(c.sequence));
  EXPECT_EQ(log.Text(), c.events);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CodeCases, ::testing::ValuesIn(codeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterCodeTest, KeyModeKeepsTheKeypad) {
  component.SetSendText(false);
  component.Push("{\\0228}");
  EXPECT_EQ(log.Text(), "key {\\0228} | down 12 38 | down 60 52 | up 60 52 | down 62 50 | up 62 50 | down 62 50 | "
                        "up 62 50 | down 68 48 | up 68 48 | up 12 38");
}
