// What `typomat --simulate` prints: the exact lines, for the behaviours a user explains a
// sequence with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/RunProgram.h"

namespace {

struct OutputCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string expected;
};

const OutputCase OutputCases[] = {
    {"ShiftOverOneCharacter", {"--simulate", "+a"}, "",
     "down 10 2A\nreport a shift\ndown 41 1E\nup 41 1E\nup 10 2A\n"},
    {"StateListsShiftCtrlAltInThatOrder", {"--simulate", "%(^(+x))"}, "",
     "down 12 38\ndown 11 1D\ndown 10 2A\nreport x shift+ctrl+alt\ndown 58 2D\nup 58 2D\n"
     "up 10 2A\nup 12 38\nup 11 1D\n"},
    {"NamedKeyAndAltGrChord", {"--simulate", "{F2}!x"}, "",
     "report {F2} -\ndown 71 3C\nup 71 3C\n"
     "down 12 38\ndown 11 1D\nreport x ctrl+alt\ndown 58 2D\nup 58 2D\nup 12 38\nup 11 1D\n"},
    {"HeldKeysAreLetGoBeforeTyping", {"--simulate", "--held", "shift,ctrl", "a"}, "",
     "up 10 2A\nup 11 1D\nreport a -\ndown 41 1E\nup 41 1E\n"},
    {"EmptySequenceOnlyLetsGoOfHeldKeys", {"--simulate", "--held", "ctrl,alt", ""}, "",
     "up 12 38\nup 11 1D\n"},
    {"EmptySequenceWithNothingHeldPrintsNothing", {"--simulate", ""}, "", ""},
    {"ExtendedKeysShowTheFlag", {"--simulate", "{DEL}{NUMPAD.}"}, "",
     "report {DEL} -\ndown 2E 53 ext\nup 2E 53 ext\nreport {NUMPAD.} -\ndown 6E 53\nup 6E 53\n"},
    {"GermanAtSignIsAltGrQ", {"--simulate", "--layout", "de", "@"}, "",
     "report @ -\ndown 11 1D\ndown 12 38\ndown 51 10\nup 51 10\nup 11 1D\nup 12 38\n"},
    {"KeyDelayPausesAfterEveryKey", {"--simulate", "--delay", "5", "ab"}, "",
     "report a -\ndown 41 1E\nup 41 1E\npause 5\nreport b -\ndown 42 30\nup 42 30\npause 5\n"},
    {"SleepPausesWithoutKeyDelay", {"--simulate", "--delay", "3", "{SLEEP 20}x"}, "",
     "report {SLEEP 20} -\npause 20\nreport x -\ndown 58 2D\nup 58 2D\npause 3\n"},
    {"KeyboardSpeedZeroIsHalfASecond", {"--simulate", "--keyboard-speed", "--speed", "0", "a"}, "",
     "report a -\ndown 41 1E\nup 41 1E\npause 500\n"},
    {"KeyboardSpeedDefaultsTo31", {"--simulate", "--keyboard-speed", "a"}, "",
     "report a -\ndown 41 1E\nup 41 1E\npause 30\n"},
    {"ZeroSleepPrintsNoPause", {"--simulate", "{SLEEP 0}a"}, "",
     "report {SLEEP 0} -\nreport a -\ndown 41 1E\nup 41 1E\n"},
    // The tab key has no OEM scan code, so its virtual key stands in the scan-code byte.
    {"ControlByteInKeyTextIsEscaped", {"--simulate", "a\tb"}, "",
     "report a -\ndown 41 1E\nup 41 1E\nreport \\x09 -\ndown 09 0F\nup 09 0F\nreport b -\ndown 42 30\nup 42 30\n"},
    {"AnsiModeSendsEnterAsCtrlM", {"--simulate", "--ansi", "~"}, "",
     "report {ENTER} -\ndown 11 1D\ndown 10 2A\ndown 4D 32\nup 4D 32\nup 10 2A\nup 11 1D\n"},
    {"DoubleDashLetsTheSequenceBeginWithMinus", {"--simulate", "--", "-a"}, "",
     "report - -\ndown BD 0C\nup BD 0C\nreport a -\ndown 41 1E\nup 41 1E\n"},
    {"DoubleDashThenMinusTypesAMinus", {"--simulate", "--", "-"}, "", "report - -\ndown BD 0C\nup BD 0C\n"},
    {"StdinDropsOneFinalLineFeed", {"--simulate", "-"}, "ab\n",
     "report a -\ndown 41 1E\nup 41 1E\nreport b -\ndown 42 30\nup 42 30\n"},
    {"StdinDropsOneFinalCrLf", {"--simulate", "-"}, "ab\r\n",
     "report a -\ndown 41 1E\nup 41 1E\nreport b -\ndown 42 30\nup 42 30\n"},
    // A line break inside standard input is the Enter key, LF and CR LF alike, as a lone CR is:
    // also under a modifier, inside braces, in ANSI mode and in text mode.
    {"StdinLineBreaksAreEnter", {"--simulate", "-"}, "a\tb\nc\r\n\rd\n\n",
     "report a -\ndown 41 1E\nup 41 1E\nreport \\x09 -\ndown 09 0F\nup 09 0F\nreport b -\ndown 42 30\nup 42 30\n"
     "report \\x0D -\ndown 0D 1C\nup 0D 1C\nreport c -\ndown 43 2E\nup 43 2E\nreport \\x0D -\ndown 0D 1C\nup 0D 1C\n"
     "report \\x0D -\ndown 0D 1C\nup 0D 1C\nreport d -\ndown 44 20\nup 44 20\nreport \\x0D -\ndown 0D 1C\nup 0D 1C\n"},
    {"StdinLineBreakUnderAModifierIsShiftEnter", {"--simulate", "-"}, "+\r\nx\n",
     "down 10 2A\nreport \\x0D shift\ndown 0D 1C\nup 0D 1C\nup 10 2A\nreport x -\ndown 58 2D\nup 58 2D\n"},
    {"StdinLineBreakInBracesIsEnter", {"--simulate", "-"}, "{a\nb}",
     "report a -\ndown 41 1E\nup 41 1E\nreport \\x0D -\ndown 0D 1C\nup 0D 1C\nreport b -\ndown 42 30\nup 42 30\n"},
    {"StdinLineBreakInAnsiAndTextModeIsEnter", {"--simulate", "--ansi", "--text", "-"}, "\nx",
     "report \\x0D -\ndown 0D 1C\nup 0D 1C\nreport x -\ndown E7 U+0078\nup E7 U+0078\n"},
    // Read as UTF-8, as the arguments are.
    {"StdinIsUtf8", {"--simulate", "--layout", "de", "-"}, "\xC3\xA4\n", "report \xC3\xA4 -\ndown DE 28\nup DE 28\n"},
    {"OptionsAfterTheSequence", {"--simulate", "a", "--delay", "5", "--title=Simulated Window"}, "",
     "report a -\ndown 41 1E\nup 41 1E\npause 5\n"},
    {"OptionsAroundStandardInput", {"--delay=2", "-", "--simulate"}, "a", "report a -\ndown 41 1E\nup 41 1E\npause 2\n"},
    // Latin-1 text comes in as UTF-8, is typed in code page 1252 and is reported as UTF-8.
    {"NonAsciiKeyTextRoundTrips", {"--simulate", "--layout", "de", "\xC3\xA4"}, "",
     "report \xC3\xA4 -\ndown DE 28\nup DE 28\n"},
    {"TextModeTypesCharactersAsPacketsAndKeysAsKeys", {"--simulate", "--text", "a{F1}"}, "",
     "report a -\ndown E7 U+0061\nup E7 U+0061\nreport {F1} -\ndown 70 3B\nup 70 3B\n"},
    // Any character in the text mode; one beyond the code page is reported as "?".
    {"TextModeTypesAnyCharacter", {"--simulate", "--text", "\xE2\x88\x91{TAB}\xF0\x9F\x98\x80"}, "",
     "report ? -\ndown E7 U+2211\nup E7 U+2211\nreport {TAB} -\ndown 09 0F\nup 09 0F\n"
     "report ? -\ndown E7 U+D83D\nup E7 U+D83D\ndown E7 U+DE00\nup E7 U+DE00\n"},
    {"LiteralTypesTheNotationsCharacters", {"--simulate", "--literal", "{a}+"}, "",
     "report { -\ndown 10 2A\ndown DB 1A\nup DB 1A\nup 10 2A\nreport a -\ndown 41 1E\nup 41 1E\n"
     "report } -\ndown 10 2A\ndown DD 1B\nup DD 1B\nup 10 2A\nreport + -\ndown 10 2A\ndown BB 0D\nup BB 0D\nup 10 2A\n"},
    {"LiteralTextFromStdinLineBreakIsEnter", {"--simulate", "--literal", "--text", "-"}, "\xE6\x97\xA5\r\n~\n",
     "report ? -\ndown E7 U+65E5\nup E7 U+65E5\nreport {ENTER} -\ndown 0D 1C\nup 0D 1C\n"
     "report ~ -\ndown E7 U+007E\nup E7 U+007E\n"},
    {"TitleStartMatchIgnoresCase", {"--simulate", "--title", "simulated", "--match", "start", "a"}, "",
     "report a -\ndown 41 1E\nup 41 1E\n"},
    {"TitlePartialMatchIgnoresCase", {"--simulate", "--title=WINDOW", "--match=partial", "a"}, "",
     "report a -\ndown 41 1E\nup 41 1E\n"},
    {"TitleExactMatch", {"--simulate", "--title", "Simulated Window", "a"}, "",
     "report a -\ndown 41 1E\nup 41 1E\n"},
    // Posted to the window: a chord in its thread's key state, a named key, a character; the
    // pauses are the waits until the window has handled a key press (one millisecond an answer).
    {"BackgroundPostsMessages", {"--simulate", "--background", "^a{ENTER}b"}, "",
     "post KEYDOWN 11 001D0001 ctrl\nreport a ctrl\npost KEYDOWN 41 001E0001 ctrl\npause 4\n"
     "post KEYUP 41 C01E0001 ctrl\npause 2\npost KEYUP 11 C01D0001\nreport {ENTER} -\npost KEYDOWN 0D 001C0001\n"
     "pause 4\npost KEYUP 0D C01C0001\nreport b -\npost CHAR 62 00000001\n"},
    {"HoldKeepsEachKeyDown", {"--simulate", "--hold", "25", "a{F2}"}, "",
     "report a -\ndown 41 1E\npause 25\nup 41 1E\nreport {F2} -\ndown 71 3C\npause 25\nup 71 3C\n"},
};

class SimulateOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(SimulateOutput, PrintsExactly) {
  const OutputCase& c = GetParam();
  const ProgramResult result = RunTypomat(c.arguments, c.input);
  EXPECT_EQ(result.out, c.expected);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulateOutput, testing::ValuesIn(OutputCases),
                         [](const testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

// The extended notation by default, the classic one with --classic (with a warning for each
// brace that the default reads otherwise); any Unicode text by default, the code page's only with
// --ansi-only.
struct ReadingCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string expected;
  std::string warnings;
  int status;
};

const ReadingCase ReadingCases[] = {
    {"WinChordByDefault", {"--simulate", "{LWIN DOWN}r{LWIN UP}"},
     "report {LWIN DOWN} -\ndown 5B 5B ext\nreport r -\ndown 52 13\nup 52 13\nreport {LWIN UP} -\nup 5B 5B ext\n", "", 0},
    {"HeldKeyReleasedAtTheEnd", {"--simulate", "{CTRL DOWN}c"},
     "report {CTRL DOWN} -\ndown 11 1D\nreport c ctrl\ndown 43 2E\nup 43 2E\nup 11 1D\n", "", 0},
    {"ExtendedNamesAndACodePoint", {"--simulate", "{SPACE}{RALT}{U+20AC}"},
     "report {SPACE} -\ndown 20 39\nup 20 39\nreport {RALT} -\ndown A5 38 ext\nup A5 38 ext\n"
     "report {U+20AC} -\ndown E7 U+20AC\nup E7 U+20AC\n", "", 0},
    {"ClassicTypesTheFormsAsTextAndWarns", {"--simulate", "--classic", "{u 2}{U+41}{x DOWN}{U+41}"},
     "report u -\ndown 55 16\nup 55 16\nreport u -\ndown 55 16\nup 55 16\n"
     "report U -\ndown 10 2A\ndown 55 16\nup 55 16\nup 10 2A\nreport + -\ndown 10 2A\ndown BB 0D\nup BB 0D\nup 10 2A\n"
     "report 4 -\ndown 34 05\nup 34 05\nreport 1 -\ndown 31 02\nup 31 02\n"
     "report x -\ndown 58 2D\nup 58 2D\nreport   -\ndown 20 39\nup 20 39\n"
     "report D -\ndown 10 2A\ndown 44 20\nup 44 20\nup 10 2A\nreport O -\ndown 10 2A\ndown 4F 18\nup 4F 18\nup 10 2A\n"
     "report W -\ndown 10 2A\ndown 57 11\nup 57 11\nup 10 2A\nreport N -\ndown 10 2A\ndown 4E 31\nup 4E 31\nup 10 2A\n"
     "report U -\ndown 10 2A\ndown 55 16\nup 55 16\nup 10 2A\nreport + -\ndown 10 2A\ndown BB 0D\nup BB 0D\nup 10 2A\n"
     "report 4 -\ndown 34 05\nup 34 05\nreport 1 -\ndown 31 02\nup 31 02\n",
     "typomat: warning: {U+41} is typed as its characters with --classic; the extended notation (the default) reads "
     "it as a character by its code\n"
     "typomat: warning: {x DOWN} is typed as its characters with --classic; the extended notation (the default) "
     "reads it as a key pressed and held\n", 0},
    {"ScanCodesMarked", {"--simulate", "--scancodes", "{LEFT}a{U+20AC}"},
     "report {LEFT} -\ndown 25 4B ext scan\nup 25 4B ext scan\nreport a -\ndown 41 1E scan\nup 41 1E scan\n"
     "report {U+20AC} -\ndown E7 U+20AC\nup E7 U+20AC\n", "", 0},
    {"UnicodeTextByDefault", {"--simulate", "a\xE6\x97\xA5"},
     "report a -\ndown 41 1E\nup 41 1E\nreport ? -\ndown E7 U+65E5\nup E7 U+65E5\n", "", 0},
    {"AnsiOnlyRefusesIt", {"--simulate", "--ansi-only", "a\xE6\x97\xA5"}, "",
     "typomat: the sequence: character 2 (U+65E5) is not in code page 1252\n", 2},
    {"RefusedTokenWithItsPosition", {"--simulate", "ab{U+110000}"}, "",
     "typomat: the sequence: character 3: a brace token the extended notation cannot read: {NAME DOWN} and "
     "{NAME UP} take a key name or one character, {U+XXXX} 1 to 6 hexadecimal digits of a character up to 10FFFF "
     "(no surrogate), and neither takes a count after DOWN or UP (--classic types such braces as text)\n", 2},
    {"RefusedWhereTheUserWroteItAfterUnicodeText", {"--simulate", "\xE6\x97\xA5{SHIFTY DOWN}"}, "",
     "typomat: the sequence: character 2: a brace token the extended notation cannot read: {NAME DOWN} and "
     "{NAME UP} take a key name or one character, {U+XXXX} 1 to 6 hexadecimal digits of a character up to 10FFFF "
     "(no surrogate), and neither takes a count after DOWN or UP (--classic types such braces as text)\n", 2},
};

class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, PrintExactly) {
  const ReadingCase& c = GetParam();
  const ProgramResult result = RunTypomat(c.arguments);
  EXPECT_EQ(result.out, c.expected);
  EXPECT_EQ(result.err, c.warnings);
  EXPECT_EQ(result.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, Readings, testing::ValuesIn(ReadingCases),
                         [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

TEST(AnsiOnly, DoesNotGoWithTheTextMode) {
  const ProgramResult result = RunTypomat({"--simulate", "--text", "--ansi-only", "a"});
  EXPECT_EQ(result.err, "typomat: --ansi-only refuses what --text types\nRun \"typomat --help\" for the options.\n");
  EXPECT_EQ(result.status, 2);
}

// The interpreter walks nested groups without recursion: half a million open groups under Shift
// hold Shift once and type nothing.
TEST(SimulateDeepNesting, HalfAMillionGroupsFromStdin) {
  std::string input;
  for (int i = 0; i < 524288; ++i) input += "+(";
  const ProgramResult result = RunTypomat({"--simulate", "-"}, input);
  EXPECT_EQ(result.out, "down 10 2A\nup 10 2A\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// U+0081 is byte 0x81, which code page 1252 leaves undefined; both builds accept it (the
// system's conversion does) and it is shown by its code.
TEST(SimulateCodePage, UndefinedByteIsAcceptedAndShownByItsCode) {
  const ProgramResult result = RunTypomat({"--simulate", "\xC2\x81"});
  EXPECT_EQ(result.out.substr(0, 14), "report \\x81 -\n") << result.out;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// The simulated desktop has one window; --list shows it as the title search sees it.
TEST(SimulateList, PrintsTheTitlesTheSearchWalks) {
  const ProgramResult result = RunTypomat({"--simulate", "--list"});
  EXPECT_EQ(result.out, "Simulated Window\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// A long pause is read from the log step by step and printed as one line.
TEST(SimulateLongPause, IsOneLine) {
  const ProgramResult result = RunTypomat({"--simulate", "{SLEEP 2000000}a"});
  EXPECT_EQ(result.out, "report {SLEEP 2000000} -\npause 2000000\nreport a -\ndown 41 1E\nup 41 1E\n");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
