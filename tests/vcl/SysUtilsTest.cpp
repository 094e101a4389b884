/*
 * Pins down the text and number helpers of SysUtils by example. StrToIntDef is run over a table of
 * inputs, one test per row; the other functions have a few fixed cases each, chosen at their
 * edges, such as the smallest int, embedded NUL characters and paths without a folder. Non-ASCII
 * text is given as bytes of the ANSI code page, not as UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "vcl/SysUtils.h"

namespace {

struct NumberCase {
  const char* text;
  int expected;  // with the default -1
};

// Names each case in the test list by its text.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToIntDefTest : public testing::TestWithParam<NumberCase> {};

TEST_P(StrToIntDefTest, FollowsTheNumberRules) {
  // An expected -1 means that the text was refused; the table has no row whose number really is
  // -1.
  EXPECT_EQ(StrToIntDef(GetParam().text, -1), GetParam().expected) << '"' << GetParam().text << '"';
}

// Leading spaces, one sign and a hex prefix ($, x or 0x) are accepted; a tab, a trailing space or
// a space after the sign is not. Hex is held to the signed range too: $7FFFFFFF is 2147483647, but
// $80000000 would be 2147483648 and gives the default.
INSTANTIATE_TEST_SUITE_P(Table, StrToIntDefTest,
                         testing::Values(NumberCase{" 5", 5}, NumberCase{"   42", 42}, NumberCase{"+5", 5},
                                         NumberCase{"-5", -5}, NumberCase{"$10", 16}, NumberCase{"x1F", 31},
                                         NumberCase{"X1f", 31}, NumberCase{"0X1f", 31}, NumberCase{"0x10", 16},
                                         NumberCase{"-$10", -16}, NumberCase{"0", 0}, NumberCase{"007", 7},
                                         NumberCase{"2147483647", 2147483647},
                                         NumberCase{"2147483648", -1},
                                         NumberCase{"-2147483648", -2147483647 - 1},
                                         NumberCase{"-2147483649", -1}, NumberCase{"$7FFFFFFF", 2147483647},
                                         NumberCase{"$80000000", -1}, NumberCase{"99999999999999999999", -1},
                                         NumberCase{"5 ", -1}, NumberCase{"", -1}, NumberCase{" ", -1},
                                         NumberCase{"-", -1}, NumberCase{"+", -1}, NumberCase{"$", -1},
                                         NumberCase{"0x", -1}, NumberCase{"x", -1}, NumberCase{"1e3", -1},
                                         NumberCase{"12a", -1}, NumberCase{"$1G", -1}, NumberCase{"- 5", -1},
                                         NumberCase{"+-5", -1}, NumberCase{"\t5", -1}, NumberCase{"5\t", -1}));

TEST(StrToIntDefTest, GivesTheCallersDefault) {
  EXPECT_EQ(StrToIntDef("abc", 7), 7);
  // A valid "-1" must come back as itself, which a default of 7 can tell apart from a refusal.
  EXPECT_EQ(StrToIntDef("-1", 7), -1);
}

// The distance between the cases is not constant: 0xE4 becomes 0xC4, 0x9A becomes 0x8A, and 0xFF
// becomes 0x9F. Subtracting 0x20 from 0xFF would give 0xDF, the sharp s.
TEST(AnsiUpperCaseTest, UpperCasesWesternLettersOfTheAnsiCodePage) {
  // a-z, a umlaut, o umlaut, e acute, y diaeresis, s caron, oe, z caron.
  EXPECT_EQ(AnsiUpperCase("abc xyz \xE4\xF6\xE9\xFF\x9A\x9C\x9E").str(), "ABC XYZ \xC4\xD6\xC9\x9F\x8A\x8C\x8E");
  // Sharp s and the micro sign have no upper-case form here; digits, signs and the division
  // sign stay; upper case stays.
  EXPECT_EQ(AnsiUpperCase("\xDF\xB5 1+2 \xF7 ABC\xC4").str(), "\xDF\xB5 1+2 \xF7 ABC\xC4");
  EXPECT_EQ(AnsiUpperCase("").str(), "");
}

TEST(AnsiUpperCaseTest, KeepsTheLengthAcrossNulCharacters) {
  // The length is passed explicitly, since a string made from the literal alone would end at the
  // NUL.
  AnsiString text(std::string("a\0b", 3));
  EXPECT_EQ(AnsiUpperCase(text).str(), std::string("A\0B", 3));
}

TEST(IntToStrTest, WritesDecimal) {
  EXPECT_EQ(IntToStr(0).str(), "0");
  EXPECT_EQ(IntToStr(17).str(), "17");
  // The smallest int is written as a subtraction because 2147483648 by itself does not fit an int.
  EXPECT_EQ(IntToStr(-2147483647 - 1).str(), "-2147483648");
}

TEST(ExtractFilePathTest, KeepsEverythingUpToTheLastSeparator) {
  EXPECT_EQ(ExtractFilePath("C:\\Programs\\Demo\\TypomatDemo.exe").str(), "C:\\Programs\\Demo\\");
  EXPECT_EQ(ExtractFilePath("C:TypomatDemo.exe").str(), "C:");
  // A colon counts as a separator as much as a backslash, even after one.
  EXPECT_EQ(ExtractFilePath("a\\b:c").str(), "a\\b:");
  EXPECT_EQ(ExtractFilePath("TypomatDemo.exe").str(), "");
  EXPECT_EQ(ExtractFilePath("C:\\").str(), "C:\\");
}

TEST(ExceptionTest, CarriesItsMessage) {
  try {
    throw EListError::IndexOutOfBounds(5);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().str(), "List index out of bounds (5)");
    EXPECT_STREQ(e.what(), "List index out of bounds (5)");
  }
}

}  // namespace
