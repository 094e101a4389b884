// How typomat refuses what it cannot do: bad command lines, text it cannot type, no target
// window, no desktop without --simulate, output it cannot write, memory that runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/RunProgram.h"

namespace {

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
    {"SecondSequenceAfterAnOption", {"--simulate", "a", "--ansi", "b"},
     "typomat: unexpected argument after the sequence: b"},
    {"OptionAfterDoubleDashSequence", {"--simulate", "--", "a", "--ansi"},
     "typomat: unexpected argument after the sequence: --ansi"},
    {"DoubleDashAfterTheSequence", {"--simulate", "a", "--", "b"}, "typomat: unexpected argument after the sequence: --"},
    // An empty title would mean the window in front without a word.
    {"EmptyTitle", {"--simulate", "--title", "", "a"},
     "typomat: --title takes a window title (leave --title out for the window in front), not \"\""},
    {"EmptyTitleInline", {"--simulate", "--title=", "a"},
     "typomat: --title takes a window title (leave --title out for the window in front), not \"\""},
    {"MatchWithoutTitle", {"--simulate", "--match", "start", "a"}, "typomat: --match compares --title, which is missing"},
    {"MatchWithoutTitleInList", {"--simulate", "--list", "--match=partial"},
     "typomat: --match compares --title, which is missing"},
    {"AllWithoutList", {"--simulate", "--all", "a"}, "typomat: --all goes with --list"},
    {"SimulatedDesktopOptionWithoutSimulate", {"--held", "shift", "a"}, "typomat: --held goes with --simulate"},
    {"RecordWithASequence", {"--simulate", "--record", "a"}, "typomat: --record types nothing and takes no sequence"},
    {"StopWithoutRecord", {"--simulate", "--stop", "F12", "a"}, "typomat: --stop goes with --record"},
    {"PausesWithoutRecord", {"--simulate", "--pauses=500", "a"}, "typomat: --pauses goes with --record"},
    // NEWLINE and BELL name codes, not keys.
    {"StopKeyNoKey", {"--simulate", "--record", "--stop", "NEWLINE"},
     "typomat: --stop takes a key name of the notation, such as PAUSE or F12, not \"NEWLINE\""},
    {"StopKeyUnknown", {"--simulate", "--record", "--stop", "PAWS"},
     "typomat: --stop takes a key name of the notation, such as PAUSE or F12, not \"PAWS\""},
    {"PausesZero", {"--simulate", "--record", "--pauses", "0"},
     "typomat: --pauses takes a number of milliseconds from 1, not \"0\""},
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
    {"ListTakesNoSequence", {"--simulate", "--list", "a"}, "typomat: --list types nothing and takes no sequence"},
    {"LongWithoutList", {"--simulate", "--long", "a"}, "typomat: --long goes with --list"},
    {"EmptyClass", {"--simulate", "--class", "", "a"}, "typomat: --class takes a window class name, not \"\""},
    {"ProcessZero", {"--simulate", "--pid", "0", "a"}, "typomat: --pid takes a process id above 0, not \"0\""},
    {"HandleNotANumber", {"--simulate", "--hwnd", "0xZZ", "a"},
     "typomat: --hwnd takes a window handle, decimal or 0x hexadecimal, not \"0xZZ\""},
    {"HandleZero", {"--simulate", "--hwnd", "0", "a"},
     "typomat: --hwnd takes a window handle, decimal or 0x hexadecimal, not \"0\""},
    {"HandleWithASearch", {"--simulate", "--hwnd", "0x10010", "--class", "Edit", "a"},
     "typomat: --hwnd names the window itself; --title, --class and --pid search for one"},
    {"HandleWithAWait", {"--simulate", "--hwnd", "0x10010", "--wait", "1", "a"},
     "typomat: --wait waits for a search, which --hwnd leaves out"},
    {"WaitNegative", {"--simulate", "--wait", "-1", "a"},
     "typomat: --wait takes whole seconds from 0 to 2147483, not \"-1\""},
    {"WaitTooLong", {"--simulate", "--wait", "2147484", "a"},
     "typomat: --wait takes whole seconds from 0 to 2147483, not \"2147484\""},
    {"HoldNegative", {"--simulate", "--hold", "-5", "a"}, "typomat: --hold takes milliseconds from 0 up, not \"-5\""},
    {"BusyTimeoutTooLong", {"--simulate", "--busy-timeout", "2147484", "a"},
     "typomat: --busy-timeout takes whole seconds from 0 to 2147483, not \"2147484\""},
    {"KeyTimeoutNegative", {"--simulate", "--key-timeout", "-1", "a"},
     "typomat: --key-timeout takes whole seconds from 0 to 4294967, not \"-1\""},
    {"KeyTimeoutTooLong", {"--simulate", "--key-timeout", "4294968", "a"},
     "typomat: --key-timeout takes whole seconds from 0 to 4294967, not \"4294968\""},
};

class UsageErrors : public testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrors, ReasonAndAHintOnStderrAndExit2) {
  const UsageErrorCase& c = GetParam();
  const ProgramResult result = RunTypomat(c.arguments);
  EXPECT_EQ(result.err, std::string(c.reason) + "\nRun \"typomat --help\" for the options.\n");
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
     {"--simulate", "--ansi-only", "\xC3\xA9x\xE4\xB8\xAD"},
     "",
     "typomat: the sequence: character 3 (U+4E2D) is not in code page 1252\n"},
    {"CharacterBeyondTheBasicPlane", {"--simulate", "--ansi-only", "a\xF0\x9F\x98\x80"}, "",
     "typomat: the sequence: character 2 (U+1F600) is not in code page 1252\n"},
    {"FromStdin", {"--simulate", "-"}, "ok\n\xE2\x82", "typomat: standard input: not UTF-8 at byte 4\n"},
    // The same refusals where the component reads the UTF-8: a literal text, the text mode.
    {"LiteralAtItsOwnPosition", {"--simulate", "--literal", "--ansi-only", "{\xC3\xA9}\xE4\xB8\xAD"}, "",
     "typomat: the sequence: character 4 (U+4E2D) is not in code page 1252\n"},
    {"TextModeInvalidByte", {"--simulate", "--text", "ab\xFF"}, "", "typomat: the sequence: not UTF-8 at byte 3\n"},
    {"LiteralFromStdin", {"--simulate", "--literal", "--text", "-"}, "ok\n\xE2\x82",
     "typomat: standard input: not UTF-8 at byte 4\n"},
    {"InTitle", {"--simulate", "--title", "ab\xCE", "a"}, "", "typomat: --title: not UTF-8 at byte 3\n"},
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
  for (const char* option : {"--help", "-h"}) {
    const ProgramResult result = RunTypomat({option});
    EXPECT_EQ(result.out.rfind("usage: typomat [options] SEQUENCE [options]\n", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("--simulate"), std::string::npos);
    // The extended notation's forms and the options that leave them out.
    for (const char* said : {"--classic", "--ansi-only", "--scancodes", "{NAME DOWN}", "{NAME UP}", "{U+XXXX}", "{SPACE}", "{LWIN}",
                             "{NUMPADENTER}", "{VOLUMEUP}", "{BROWSERHOME}"})
      EXPECT_NE(result.out.find(said), std::string::npos) << said;
    // Long texts go through standard input, where a line break is Enter.
    EXPECT_NE(result.out.find("is the Enter key. Give long texts that way:\n"
                              "a Windows command line holds at most 32,767 characters."),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

// A usage line listed twice, or a line the simulated desktop prints that the format line does
// not name, misleads the reader of the help.
TEST(Help, ListsEachUsageLineOnceAndEveryFormThatSimulatePrints) {
  const std::string usage = RunTypomat({"--help"}).out;
  std::vector<std::string> usageLines;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("usage: typomat", 0) == 0) usageLines.push_back(line.substr(7));
    if (line.rfind("       typomat", 0) == 0) usageLines.push_back(line.substr(7));
  }
  EXPECT_GE(usageLines.size(), 3u) << usage;
  for (const std::string& line : usageLines)
    EXPECT_EQ(std::count(usageLines.begin(), usageLines.end(), line), 1) << line;
  for (const char* form : {"report KEYTEXT STATE", "down VK SCAN [ext]", "up VK SCAN [ext]", "down E7 U+XXXX",
                           "up E7 U+XXXX", "post MESSAGE WPARAM LPARAM [STATE]", "pause MS"})
    EXPECT_NE(usage.find(form), std::string::npos) << form << " in:\n" << usage;
}

TEST(Version, OneLineAndExit0) {
  for (const char* option : {"--version", "-V"}) {
    const ProgramResult result = RunTypomat({option});
    EXPECT_EQ(result.out, "typomat " TYPOMAT_VERSION "\n");  // the project's version
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

// A brace that holds what looks like a key name but is none is typed as its characters, as the
// notation says, with a warning naming it; key names, pauses, escapes and texts with other
// characters are not warned of.
TEST(UnknownKeyName, WarnsOnceForEachAndTypesAsDescribed) {
  const ProgramResult result =
      RunTypomat({"--simulate", "{ENTR}{spce 2}{Enter}{tab 2}{F12}{nl}{SLEEP 1}{abc def}{\\065}{+}{ENTR}{x}"});
  EXPECT_EQ(result.err,
            "typomat: warning: {ENTR} is no key name; its characters are typed one by one\n"
            "typomat: warning: {spce 2} is no key name; its characters are typed one by one\n");
  EXPECT_EQ(result.out.rfind("report E -\ndown 10 2A\ndown 45 12\n", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("report s -\ndown 53 1F\nup 53 1F\nreport p -"), std::string::npos) << result.out;
  EXPECT_EQ(result.status, 0);
}

// A character that the layout has no key for is skipped under a held modifier: typomat names
// it and the modifiers, once each, and the push still counts as typed.
TEST(SkippedCharacter, NamedWithItsModifiersOnStandardError) {
  const ProgramResult result = RunTypomat({"--simulate", "%\xC3\xA9x^(\xC3\xA9\xC3\xA9)+\xE2\x82\xAC"});
  EXPECT_EQ(result.err,
            "typomat: warning: \"\xC3\xA9\" (U+00E9) has no key under Alt on this keyboard layout; it was skipped "
            "(no Unicode packet goes under a held modifier)\n"
            "typomat: warning: \"\xC3\xA9\" (U+00E9) has no key under Ctrl on this keyboard layout; it was skipped "
            "(no Unicode packet goes under a held modifier)\n"
            "typomat: warning: \"\xE2\x82\xAC\" (U+20AC) has no key under Shift on this keyboard layout; it was "
            "skipped (no Unicode packet goes under a held modifier)\n");
  EXPECT_EQ(result.out.find("E7"), std::string::npos) << result.out;
  EXPECT_EQ(result.status, 0);
}

// The message names every condition searched for, and the rule of the title.
TEST(NoTarget, WindowThatMatchesNothingTypesNothingAndExits1) {
  const struct {
    std::vector<std::string> arguments;
    const char* searched;
  } cases[] = {
      {{"--simulate", "--title", "simulated window", "a"},
       "no visible window titled \"simulated window\"; exact match, case counts"},
      {{"--simulate", "--title", "Window", "--match", "start", "a"},
       "no visible window whose title begins with \"Window\"; start match, ignoring case"},
      {{"--simulate", "--held", "shift", "--title", "\xC3\x9C" "brig", "--match", "partial", "a"},
       "no visible window whose title contains \"\xC3\x9C" "brig\"; partial match, ignoring case"},
      {{"--simulate", "--class", "Notepad", "a"}, "no visible window of class \"Notepad\""},
      // Beyond the code page: compared with the wide titles.
      {{"--simulate", "--title", "\xCE\xA9 Simulated Window", "a"},
       "no visible window titled \"\xCE\xA9 Simulated Window\"; exact match, case counts"},
      {{"--simulate", "--pid", "2", "a"}, "no visible window of process 2"},
      {{"--simulate", "--title", "Simulated Window", "--class", "Edit", "--pid", "1", "--wait", "3", "a"},
       "no visible window titled \"Simulated Window\" of class \"Edit\" of process 1; exact match, case counts; "
       "waited 3 s"},
  };
  for (const auto& c : cases) {
    const ProgramResult result = RunTypomat(c.arguments);
    EXPECT_EQ(result.out.find("down"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, std::string("typomat: Could Not Find Target Window (") + c.searched + ")\n");
    EXPECT_EQ(result.status, 1);
  }
}

// The simulated desktop's one window: its handle is the first the desktop hands out.
TEST(ChosenWindow, TheHandleOfAWindowIsTypedIntoAndAnyOtherRefused) {
  ProgramResult result = RunTypomat({"--simulate", "--hwnd", "0x10010", "a"});
  EXPECT_EQ(result.out, "report a -\ndown 41 1E\nup 41 1E\n");
  EXPECT_EQ(result.status, 0) << result.err;
  result = RunTypomat({"--simulate", "--hwnd", "65552", "a"});
  EXPECT_EQ(result.status, 0) << result.err;
  result = RunTypomat({"--simulate", "--hwnd", "0x10020", "a"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "typomat: --hwnd 0x00010020 is not a window; typomat --list --long shows the handles\n");
  EXPECT_EQ(result.status, 2);
}

TEST(WindowList, LongListHasAHeaderAndTabSeparatedColumns) {
  const ProgramResult result = RunTypomat({"--simulate", "--list", "--long"});
  EXPECT_EQ(result.out, "handle\tprocess\tclass\ttitle\n0x00010010\t1\tSimWindow\tSimulated Window\n");
  EXPECT_EQ(result.status, 0);
}

TEST(NoDesktop, WithoutSimulateTheHostBuildRefuses) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"+a"}, {"--list"}}) {
    const ProgramResult result = RunTypomat(arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("--simulate"), std::string::npos) << result.err;
    EXPECT_EQ(result.status, 2);
  }
}

// Recording needs a user at a real keyboard.
TEST(NoDesktop, TheSimulatedDesktopRecordsNothing) {
  const ProgramResult result = RunTypomat({"--simulate", "--record"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "typomat: --record needs a real keyboard, and the simulated desktop has no user at one\n");
  EXPECT_EQ(result.status, 2);
}

// Whatever typomat prints, a failed write is told, and the status is not 0.
TEST(OutputError, FullDeviceIsAnErrorWithStatus5) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--simulate", "abc"}, {"--help"}, {"--version"}, {"--simulate", "--list"}}) {
    RunSettings settings;
    settings.outputPath = "/dev/full";
    const ProgramResult result = RunTypomat(arguments, settings);
    EXPECT_EQ(result.err, "typomat: cannot write standard output: No space left on device\n") << arguments[0];
    EXPECT_EQ(result.status, 5) << arguments[0];
  }
}

// Nested groups take memory in proportion to their depth. When it runs out, every event up to
// the failure is printed, the Shift that the component released included, and the failure is
// told as what it is.
TEST(OutOfMemory, EveryEventUpToTheFailureIsPrintedAndTheFailureTold) {
  std::string input;
  for (int i = 0; i < 8 << 20; ++i) input += "+(";
  RunSettings settings;
  settings.input = input;
  settings.memoryLimitKiB = 150 << 10;  // the push needs about 250 MiB, reading and converting 60
  // The classic reading, with no check of the whole sequence before it types, and the code page's
  // text, with no conversion of its own: the push runs out of memory as it types.
  const ProgramResult result = RunTypomat({"--simulate", "--classic", "--ansi-only", "-"}, settings);
  EXPECT_EQ(result.out, "down 10 2A\nup 10 2A\n");
  EXPECT_EQ(result.err, "typomat: out of memory while pushing the sequence (every key it held was released)\n");
  EXPECT_EQ(result.status, 3);
}

}  // namespace
