// The sequence scanner: how each form of the notation, and each malformed form, is walked.
// Key events read "down <virtual key> <scan code>" (US English layout); "key <text> <state>"
// is what OnKey saw.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "component/notation/KeyNotation.h"
#include "component/push/RunningPush.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "tests/support/TestEntries.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class ScannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    log.Attach(component);
  }

  std::string Run(const std::string& sequence) {
    Typomat::StartSequence(push, &component, AnsiString(sequence));
    return log.Text();
  }

  TTypomat component{nullptr};
  KeyLog log;
  TestPush push{&component};
};

struct Case {
  const char* sequence;
  const char* events;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.sequence << '"'; }

class ScannerTable : public ScannerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScannerTable, SendsExactly) { EXPECT_EQ(Run(GetParam().sequence), GetParam().events); }

// Modifier prefixes and groups.
INSTANTIATE_TEST_SUITE_P(Modifiers, ScannerTable, ::testing::Values(
    Case{"", ""},
    Case{"%", "down 12 38 | up 12 38"},
    Case{"!", "down 12 38 | down 11 1D | up 12 38 | up 11 1D"},
    Case{"abc+", "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30 | key c | down 43 2E | up 43 2E"
                 " | key + | down 10 2A | down BB 0D | up BB 0D | up 10 2A"},
    Case{"+a", "down 10 2A | key a Shift | down 41 1E | up 41 1E | up 10 2A"},
    Case{"A", "key A | down 10 2A | down 41 1E | up 41 1E | up 10 2A"},
    Case{"++", "down 10 2A | key + Shift | down BB 0D | up BB 0D | up 10 2A"},
    Case{"+~", "down 10 2A | key ~ Shift | down C0 29 | up C0 29 | up 10 2A"},
    Case{"+)", "down 10 2A | key ) Shift | down 30 0B | up 30 0B | up 10 2A"},
    Case{"+^a", "down 10 2A | key ^ Shift | down 36 07 | up 36 07 | up 10 2A | key a | down 41 1E | up 41 1E"},
    Case{"^c", "down 11 1D | key c Ctrl | down 43 2E | up 43 2E | up 11 1D"},
    Case{"!x", "down 12 38 | down 11 1D | key x Ctrl+Alt | down 58 2D | up 58 2D | up 12 38 | up 11 1D"},
    Case{"%(", "down 12 38 | up 12 38"},
    Case{"+{", "down 10 2A | up 10 2A"},
    Case{"^(ab)c", "down 11 1D | key a Ctrl | down 41 1E | up 41 1E | key b Ctrl | down 42 30 | up 42 30 | up 11 1D"
                   " | key c | down 43 2E | up 43 2E"},
    // A nested group keeps no closer and runs to the end of the enclosing group's text.
    Case{"+(a(b)c)", "down 10 2A | key a Shift | down 41 1E | up 41 1E | key ( Shift | down 39 0A | up 39 0A"
                     " | key b Shift | down 42 30 | up 42 30 | key c Shift | down 43 2E | up 43 2E | up 10 2A"},
    Case{"^(a+(b)c)d", "down 11 1D | key a Ctrl | down 41 1E | up 41 1E | down 10 2A | key b Shift+Ctrl"
                       " | down 42 30 | up 42 30 | key c Shift+Ctrl | down 43 2E | up 43 2E | up 10 2A | up 11 1D"
                       " | key d | down 44 20 | up 44 20"},
    // The group's own end releases everything, the enclosing modifiers included.
    Case{"+(^(a)b)", "down 10 2A | down 11 1D | key a Shift+Ctrl | down 41 1E | up 41 1E | key b Shift+Ctrl"
                     " | down 42 30 | up 42 30 | up 10 2A | up 11 1D"},
    // A group that is one modifier character taps it and leaves the others to the enclosing levels.
    Case{"+(^(%", "down 10 2A | down 11 1D | down 12 38 | up 12 38 | up 11 1D | up 10 2A"},
    Case{"+(a", "down 10 2A | key a Shift | down 41 1E | up 41 1E | up 10 2A"},
    Case{"+()a", "down 10 2A | up 10 2A | key a | down 41 1E | up 41 1E"},
    Case{"+{F1 2}", "down 10 2A | key {F1} Shift | down 70 3B | up 70 3B | key {F1} Shift | down 70 3B | up 70 3B"
                    " | up 10 2A"},
    Case{"+{SLEEP 100}", "down 10 2A | up 10 2A"},
    Case{"+{}}", "down 10 2A | up 10 2A | key } | down 10 2A | down DD 1B | up DD 1B | up 10 2A"},
    Case{"+{{}", "down 10 2A | key { Shift | down DB 1A | up DB 1A | up 10 2A"},
    Case{"^{a{b}c}d", "down 11 1D | key a Ctrl | down 41 1E | up 41 1E | key { Ctrl | down 10 2A | down DB 1A"
                      " | up DB 1A | up 10 2A | key b Ctrl | down 42 30 | up 42 30 | key c Ctrl | down 43 2E | up 43 2E | up 11 1D"
                      " | key d | down 44 20 | up 44 20"},
    Case{"%{\\065}", "down 12 38 | key {\\065} Alt | down 60 52 | up 60 52 | down 66 4D | up 66 4D"
                     " | down 65 4C | up 65 4C | up 12 38"}));

// Braces, the tilde and the plain characters that look like notation.
INSTANTIATE_TEST_SUITE_P(Braces, ScannerTable, ::testing::Values(
    Case{"~", "key {ENTER} | down 0D 1C | up 0D 1C"},
    Case{"}", "key } | down 10 2A | down DD 1B | up DD 1B | up 10 2A"},
    Case{"(a)", "key ( | down 10 2A | down 39 0A | up 39 0A | up 10 2A | key a | down 41 1E | up 41 1E"
                " | key ) | down 10 2A | down 30 0B | up 30 0B | up 10 2A"},
    Case{"{}", "key { | down 10 2A | down DB 1A | up DB 1A | up 10 2A | key } | down 10 2A | down DD 1B | up DD 1B"
               " | up 10 2A"},
    Case{"}{", "key } | down 10 2A | down DD 1B | up DD 1B | up 10 2A | key { | down 10 2A | down DB 1A | up DB 1A"
               " | up 10 2A"},
    Case{"a{}b", "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30"},
    Case{"{}}", "key } | down 10 2A | down DD 1B | up DD 1B | up 10 2A"},
    Case{"{}}a", "key } | down 10 2A | down DD 1B | up DD 1B | up 10 2A | key a | down 41 1E | up 41 1E"},
    Case{"{{}", "key { | down 10 2A | down DB 1A | up DB 1A | up 10 2A"},
    Case{"{F1", "key F | down 10 2A | down 46 21 | up 46 21 | up 10 2A"},
    Case{"{abc", "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30"},
    Case{"{", ""},
    Case{"{ 5}", ""},
    Case{"{f1 3}", "key {F1} | down 70 3B | up 70 3B | key {F1} | down 70 3B | up 70 3B | key {F1} | down 70 3B"
                   " | up 70 3B"},
    Case{"{F1 0}", ""},
    Case{"{F1  2}", "key F | down 10 2A | down 46 21 | up 46 21 | up 10 2A | key 1 | down 31 02 | up 31 02"
                    " | key   | down 20 39 | up 20 39 | key F | down 10 2A | down 46 21 | up 46 21 | up 10 2A"
                    " | key 1 | down 31 02 | up 31 02 | key   | down 20 39 | up 20 39"},
    Case{"{bs}", "key {BS} | down 08 0E | up 08 0E"},
    Case{"{NumpadMutiply}", "key {NUMPADMUTIPLY} | down 6A 37 | up 6A 37"},
    Case{"{ab 0}", ""},
    Case{"{ab 2}", "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30 | key a | down 41 1E | up 41 1E"
                   " | key b | down 42 30 | up 42 30"},
    Case{"{a~b}", "key a | down 41 1E | up 41 1E | key {ENTER} | down 0D 1C | up 0D 1C | key b | down 42 30"
                  " | up 42 30"},
    Case{"{~}", "key ~ | down 10 2A | down C0 29 | up C0 29 | up 10 2A"},
    Case{"{+}", "key + | down 10 2A | down BB 0D | up BB 0D | up 10 2A"},
    Case{"{% 2}", "key % | down 10 2A | down 35 06 | up 35 06 | up 10 2A | key % | down 10 2A | down 35 06 | up 35 06"
                  " | up 10 2A"},
    Case{"{+a 2}", "key +a | down 10 2A | down BB 0D | up BB 0D | up 10 2A | down 41 1E | up 41 1E"
                   " | key +a | down 10 2A | down BB 0D | up BB 0D | up 10 2A | down 41 1E | up 41 1E"},
    Case{"{\\065}", "key {\\065} | down 12 38 | down 60 52 | up 60 52 | down 66 4D | up 66 4D | down 65 4C"
                    " | up 65 4C | up 12 38"},
    Case{"{\\a1}", "key {\\A1} | down 12 38 | down 61 4F | up 61 4F | up 12 38"},
    Case{"{\\6 2}", "key {\\6} | down 12 38 | down 66 4D | up 66 4D | up 12 38 | key {\\6} | down 12 38"
                    " | down 66 4D | up 66 4D | up 12 38"},
    Case{"{\\}", "key \\ | down DC 2B | up DC 2B"},
    Case{"{\\ 2}", "key \\ | down DC 2B | up DC 2B | key \\ | down DC 2B | up DC 2B"},
    Case{"{SLEEP}", "key {SLEEP}"},
    Case{"{sleep 0}", "key {SLEEP 0}"},
    Case{"{SLEEPY}", "key {SLEEPY} | key S | down 10 2A | down 53 1F | up 53 1F | up 10 2A | key L | down 10 2A"
                     " | down 4C 26 | up 4C 26 | up 10 2A | key E | down 10 2A | down 45 12 | up 45 12 | up 10 2A"
                     " | key E | down 10 2A | down 45 12 | up 45 12 | up 10 2A | key P | down 10 2A | down 50 19"
                     " | up 50 19 | up 10 2A | key Y | down 10 2A | down 59 15 | up 59 15 | up 10 2A"},
    Case{"{NEWLINE}", "key {NEWLINE} | down 0D 1C | up 0D 1C | down 0A 00 | up 0A 00"},
    Case{"{nl 2}", "key {NL} | down 0D 1C | up 0D 1C | down 0A 00 | up 0A 00 | key {NL} | down 0D 1C | up 0D 1C"
                   " | down 0A 00 | up 0A 00"},
    Case{"{PRTSC}", "key {PRTSC} | down 2C 37 ext | up 2C 37 ext"},
    Case{"%{PrintScreen}", "down 12 38 | key {PRINTSCREEN} Alt | down 2C 54 | up 2C 54 | up 12 38"}));

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Every key name in braces taps its own key, reported under its own name; the two names of
// the new line send Enter and code 0x0A. The keys of the extended block carry the flag (their
// scan codes are checked in tests/token-sender).
TEST_F(ScannerTest, EveryKeyNameTapsItsKey) {
  const std::string extendedNames =
      " INSERT INS DELETE DEL HOME END PGUP PAGEUP PRIOR PGDN PAGEDOWN NEXT LEFT UP RIGHT DOWN NUMLOCK"
      " NUMPADDIVIDE NUMPAD/ PRINTSCREEN PRTSC BREAK CANCEL LEFTWIN START RIGHTWIN APPS CONTEXT ";
  for (const auto& entry : Typomat::KeyNameTable) {
    sim::Reset();
    log.Clear();
    const std::string name = entry.name;
    std::string expected = "key {" + name + "}";
    auto tap = [&](unsigned vk, unsigned scan, const char* flag) {
      expected += " | down " + Hex(vk) + " " + Hex(scan) + flag + " | up " + Hex(vk) + " " + Hex(scan) + flag;
    };
    if (name == "NEWLINE" || name == "NL") {
      tap(VK_RETURN, MapVirtualKeyA(VK_RETURN, 0), "");
      tap(0x0A, 0, "");
    } else if (extendedNames.find(" " + name + " ") != std::string::npos) {
      tap(entry.code, entry.code == VK_SNAPSHOT ? 0x37 : MapVirtualKeyA(entry.code, 0), " ext");
    } else {
      tap(entry.code, MapVirtualKeyA(entry.code, 0), "");
    }
    EXPECT_EQ(Run("{" + name + "}"), expected) << name;
  }
}

// In ANSI mode the names of control codes become Ctrl chords; every other name is unchanged.
TEST_F(ScannerTest, EveryKeyNameInAnsiMode) {
  component.SetUseANSI(true);
  for (const auto& entry : Typomat::KeyNameTable) {
    sim::Reset();
    const std::string name = entry.name;
    Run("{" + name + "}");
    char letter = 0;
    for (const auto& control : Typomat::AnsiControlTable)
      if (control.code == entry.code && letter == 0) letter = control.letter;
    const auto keys = sim::KeyEvents();
    ASSERT_FALSE(keys.empty()) << name;
    if (letter != 0) {
      EXPECT_EQ(keys.front(), "down 11 1D") << name;
      EXPECT_EQ(keys.back(), "up 11 1D") << name;
    } else {
      EXPECT_EQ(keys.front().substr(0, 7), "down " + Hex(entry.code)) << name;
      EXPECT_EQ(keys.size(), 2u) << name;
    }
  }
}

// Pauses: the clock moves only while messages are handled, one millisecond a step.
TEST_F(ScannerTest, SleepPausesAndSendsNoKeyDelay) {
  component.SetKeyDelay(0);
  Run("{SLEEP 500}a");
  EXPECT_EQ(log.Text({.clock = true}), "@0 key {SLEEP 500} | @500 key a | @500 down 41 1E | @500 up 41 1E");
}

TEST_F(ScannerTest, SleepWithoutValidCountPausesOneMillisecondThenTypesItsText) {
  Run("{SLEEP500}");
  EXPECT_EQ(sim::Clock(), 1u);
  EXPECT_EQ(sim::TypedText(), "SLEEP500");
  log.Clear();
  sim::Reset();
  Run("{SLEEP -5}");
  EXPECT_EQ(sim::Clock(), 1u);
  EXPECT_EQ(sim::TypedText(), "SLEEP -5");
}

TEST_F(ScannerTest, SleepAfterModifierDoesNotPause) {
  Run("+{SLEEP 100}");
  EXPECT_EQ(sim::Clock(), 0u);
}

TEST_F(ScannerTest, ModifiersTheUserHoldsAreLetGoFirst) {
  sim::SetPhysicalKey(VK_CONTROL, true);
  EXPECT_EQ(Run("a"), "up 11 1D | key a | down 41 1E | up 41 1E");
}

TEST_F(ScannerTest, EmptySequenceOnlyLetsGoOfWhatTheUserHolds) {
  sim::SetPhysicalKey(VK_SHIFT, true);
  sim::SetPhysicalKey(VK_MENU, true);
  EXPECT_EQ(Run(""), "up 10 2A | up 12 38");
}

TEST_F(ScannerTest, AnsiModeComesFromTheComponent) {
  component.SetUseANSI(true);
  EXPECT_EQ(Run("~"), "key {ENTER} | down 11 1D | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | up 11 1D");
  EXPECT_TRUE(push->state.ansi);
  EXPECT_EQ(push->state.component, &component);
}

TEST_F(ScannerTest, RunSequenceSetsItsOwnMode) {
  push->state.ansi = true;
  push->state.component = &component;
  Typomat::RunSequence(push, "{TAB}");
  EXPECT_FALSE(push->state.ansi);
  Typomat::RunSequenceAnsi(push, "{TAB}");
  EXPECT_TRUE(push->state.ansi);
  EXPECT_EQ(log.Text(), "key {TAB} | down 09 0F | up 09 0F | key {TAB} | down 11 1D | down 10 2A | down 49 17"
                        " | up 49 17 | up 10 2A | up 11 1D");
}

TEST_F(ScannerTest, RepeatKeyTokenTellsWhatItSent) {
  push->state.component = &component;
  EXPECT_TRUE(Typomat::RepeatKeyToken(push, "TAB 0"));
  EXPECT_TRUE(Typomat::RepeatKeyToken(push, "+ab"));
  EXPECT_TRUE(Typomat::RepeatKeyToken(push, "\\1 2"));
  EXPECT_FALSE(Typomat::RepeatKeyToken(push, "abc 2"));
  EXPECT_FALSE(Typomat::RepeatKeyToken(push, "SLEEP 5"));
  EXPECT_EQ(log.Text(), "key +ab | down 10 2A | down BB 0D | up BB 0D | up 10 2A | down 41 1E | up 41 1E"
                        " | down 42 30 | up 42 30 | key {\\1} | down 12 38 | down 61 4F | up 61 4F | up 12 38"
                        " | key {\\1} | down 12 38 | down 61 4F | up 61 4F | up 12 38");
}

}  // namespace
