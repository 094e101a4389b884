// How typomat refuses what it cannot do: bad command lines, text it cannot type, no target
// window, and no desktop without --simulate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/RunProgram.h"

namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct UsageErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* reason;  // the first line on standard error
};

const UsageErrorCase UsageErrorCases[] = {
    {"UnknownOption", {"--simulate", "--bogus", "a"}, "typomat: unknown option --bogus"},
    {"SingleDashLetter", {"--simulate", "-a"}, "typomat: unknown option -a"},
    {"MissingSequence", {"--simulate"}, "typomat: missing sequence"},
    {"MissingSequenceAfterDoubleDash", {"--simulate", "--"}, "typomat: missing sequence after --"},
    {"NothingAtAll", {}, "typomat: missing sequence"},
    {"SecondSequence", {"--simulate", "a", "b"}, "typomat: unexpected argument after the sequence: b"},
    {"OptionAfterSequence", {"--simulate", "a", "--ansi"}, "typomat: unexpected argument after the sequence: --ansi"},
    {"MatchValue", {"--simulate", "--match", "fuzzy", "a"},
     "typomat: --match takes exact, start or partial, not \"fuzzy\""},
    {"MissingValueAtEnd", {"--simulate", "--delay"}, "typomat: --delay needs a value"},
    {"DelayNotANumber", {"--simulate", "--delay", "5ms", "a"}, "typomat: --delay takes an integer, not \"5ms\""},
    {"DelayOutOfRange", {"--simulate", "--delay", "2147483648", "a"},
     "typomat: --delay takes an integer, not \"2147483648\""},
    {"SpeedOutOfRange", {"--simulate", "--speed", "32", "a"},
     "typomat: --speed takes an integer from 0 to 31, not \"32\""},
    {"LayoutValue", {"--simulate", "--layout", "fr", "a"}, "typomat: --layout takes us or de, not \"fr\""},
    {"HeldValue", {"--simulate", "--held", "shift,meta", "a"},
     "typomat: --held takes a list of shift, ctrl and alt joined by commas, not \"shift,meta\""},
    {"FlagWithValue", {"--simulate", "--ansi=yes", "a"}, "typomat: --ansi takes no value"},
};

class UsageErrors : public testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrors, ReasonThenUsageOnStderrAndExit2) {
  const UsageErrorCase& c = GetParam();
  const ProgramResult result = RunTypomat(c.arguments);
  EXPECT_EQ(FirstLine(result.err), c.reason);
  EXPECT_EQ(result.err.substr(result.err.find('\n') + 1, 23), "usage: typomat [options");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageErrors, testing::ValuesIn(UsageErrorCases),
                         [](const testing::TestParamInfo<UsageErrorCase>& info) { return info.param.name; });

struct TextErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  const char* message;  // all of standard error
};

const TextErrorCase TextErrorCases[] = {
    {"InvalidByte", {"--simulate", "ab\xFF"}, "", "typomat: the sequence: not UTF-8 at byte 3\n"},
    {"TruncatedCharacter", {"--simulate", "a\xC3"}, "", "typomat: the sequence: not UTF-8 at byte 2\n"},
    {"OverlongEncoding", {"--simulate", "\xC0\xAF"}, "", "typomat: the sequence: not UTF-8 at byte 1\n"},
    {"EncodedSurrogate", {"--simulate", "a\xED\xA0\x80"}, "", "typomat: the sequence: not UTF-8 at byte 2\n"},
    {"CharacterNotInCodePage",
     {"--simulate", "\xC3\xA9x\xE4\xB8\xAD"},
     "",
     "typomat: the sequence: character 3 (U+4E2D, byte 4) is not in code page 1252\n"},
    {"FromStdin", {"--simulate", "-"}, "ok\n\xE2\x82", "typomat: standard input: not UTF-8 at byte 4\n"},
    {"InTitle", {"--simulate", "--title", "\xCE\xA9", "a"}, "",
     "typomat: --title: character 1 (U+03A9, byte 1) is not in code page 1252\n"},
};

class TextErrors : public testing::TestWithParam<TextErrorCase> {};

TEST_P(TextErrors, RefusedWithPositionAndNothingTyped) {
  const TextErrorCase& c = GetParam();
  const ProgramResult result = RunTypomat(c.arguments, c.input);
  EXPECT_EQ(result.err, c.message);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextErrors, testing::ValuesIn(TextErrorCases),
                         [](const testing::TestParamInfo<TextErrorCase>& info) { return info.param.name; });

TEST(Help, UsageOnStdoutAndExit0) {
  const ProgramResult result = RunTypomat({"--help"});
  EXPECT_EQ(result.out.rfind("usage: typomat [options] [--] SEQUENCE\n", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("--simulate"), std::string::npos);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(NoTarget, TitleThatMatchesNothingTypesNothingAndExits1) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--simulate", "--title", "simulated window", "a"},  // exact match counts case
           {"--simulate", "--title", "Window", "--match", "start", "a"},
           {"--simulate", "--held", "shift", "--title", "Other", "--match", "partial", "a"},
       }) {
    const ProgramResult result = RunTypomat(arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Could Not Find Target Window\n");
    EXPECT_EQ(result.status, 1);
  }
}

TEST(NoDesktop, WithoutSimulateTheHostBuildRefuses) {
  const ProgramResult result = RunTypomat({"+a"});
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("--simulate"), std::string::npos) << result.err;
  EXPECT_EQ(result.status, 2);
}

}  // namespace
