// Caps Lock, which the user may have on, turns the case of every letter typed by its key: a
// push turns it off before its first such character and gives the user back their state at
// every ending, turned once more for each Caps Lock key the sequence taps.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "component/Typomat.h"
#include "component/push/StopRequests.h"
#include "tests/support/TargetInFront.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class CapsLockTest : public TargetInFront {
 protected:
  void SetUp() override {
    TargetInFront::SetUp();
    component.SetWindowTitle("Target");
  }

  // What arrived, and the light afterwards.
  std::string Push(const std::string& sequence) {
    component.Push(AnsiString(sequence));
    return sim::TypedText() + (sim::CapsLockOn() ? " [caps on]" : " [caps off]");
  }
};

struct CapsCase {
  const char* name;
  bool userOn;
  const char* sequence;
  const char* arrived;  // the text and the light afterwards
};

const CapsCase capsCases[] = {
    {"OnTextAsWritten", true, "Hello World 1!", "Hello World 1! [caps on]"},
    {"OffTextAsWritten", false, "Hello World 1!", "Hello World 1! [caps off]"},
    {"OnShiftedLetters", true, "+a+(bc)", "ABC [caps on]"},
    {"OnGroupUnderCtrlKeepsItsLetters", true, "x^(a)y", "xy [caps on]"},
    // The sequence's own taps count from the user's state.
    {"OffOneTapLeavesItOn", false, "{CAPSLOCK}ab", "ab [caps on]"},
    {"OnOneTapLeavesItOff", true, "{CAPS}ab", "ab [caps off]"},
    {"OnTwoTapsLeaveItOn", true, "a{CAPSLOCK 2}b", "ab [caps on]"},
    {"OffTapsBetweenLetters", false, "a{CAPSLOCK}b{CAPSLOCK}c{CAPSLOCK}D", "abcD [caps on]"},
};

void PrintTo(const CapsCase& c, std::ostream* os) { *os << c.name; }

class CapsCases : public CapsLockTest, public ::testing::WithParamInterface<CapsCase> {};

}  // namespace

TEST_P(CapsCases, CharactersArriveAsWrittenAndTheUserKeepsTheirState) {
  const CapsCase& c = GetParam();
  sim::SetCapsLock(c.userOn);
  EXPECT_EQ(Push(c.sequence), c.arrived);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CapsCases, ::testing::ValuesIn(capsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The light goes off right before the first character typed by its key, and on again as the
// push ends; a letter the user types afterwards arrives in capitals.
TEST_F(CapsLockTest, TurnedOffBeforeTheFirstCharacterAndOnAtTheEnd) {
  sim::SetCapsLock(true);
  component.Push("{F2}aB");
  EXPECT_EQ(log.Text(), "key {F2} | down 71 3C | up 71 3C | key a | down 14 3A | up 14 3A | down 41 1E | up 41 1E | "
                        "key B | down 10 2A | down 42 30 | up 42 30 | up 10 2A | down 14 3A | up 14 3A");
  keybd_event('C', 0x2E, 0, 0);
  keybd_event('C', 0x2E, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(sim::TypedText(), "aBC");
}

// Named keys and packets do not depend on Caps Lock: a push of nothing else leaves it alone.
TEST_F(CapsLockTest, UntouchedWithoutCharactersTypedByKey) {
  sim::SetCapsLock(true);
  component.Push("{F2}{LEFT}\xE9");
  EXPECT_EQ(log.Text(), "key {F2} | down 71 3C | up 71 3C | key {LEFT} | down 25 4B ext | up 25 4B ext | "
                        "key \xE9 | down E7 U+00E9 | up E7 U+00E9");
  component.SetSendText(true);
  log.Clear();
  sim::ClearLog();
  component.Push("ab");
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down E7 U+0061", "up E7 U+0061", "down E7 U+0062",
                                                        "up E7 U+0062"}));
  EXPECT_TRUE(sim::CapsLockOn());
}

// --- Every ending gives the user their state back ---

enum class Ending { TargetLost, OnKeyThrows, StopRequested, QuitDuringSleep };

struct EndingCase {
  const char* name;
  Ending ending;
  bool tapsItself;  // the sequence begins with {CAPSLOCK}: the user is given the other state
};

const EndingCase endingCases[] = {
    {"TargetLost", Ending::TargetLost, false},
    {"OnKeyThrows", Ending::OnKeyThrows, false},
    {"StopRequested", Ending::StopRequested, false},
    {"QuitDuringSleep", Ending::QuitDuringSleep, false},
    {"TargetLostAfterTheSequencesTap", Ending::TargetLost, true},
    {"OnKeyThrowsAfterTheSequencesTap", Ending::OnKeyThrows, true},
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class CapsEndings : public CapsLockTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(CapsEndings, UserStateComesBack) {
  const EndingCase& c = GetParam();
  sim::SetCapsLock(true);
  log.rewrite = [&c](AnsiString& key, TShiftState&) {
    if (key != AnsiString("c")) return;
    if (c.ending == Ending::OnKeyThrows) throw std::runtime_error("handler failed");
    if (c.ending == Ending::StopRequested) Typomat::RequestStop();
  };
  // After a and b: the window goes before c's key.
  if (c.ending == Ending::TargetLost) sim::AfterKeyEvents(6, [this] { sim::DestroyWindow(target); });
  if (c.ending == Ending::QuitDuringSleep) sim::PostTaskAfter(5, [] { PostQuitMessage(0); });
  const std::string sequence = std::string(c.tapsItself ? "{CAPSLOCK}" : "") + "ab{SLEEP 50}cd";

  if (c.ending == Ending::OnKeyThrows)
    EXPECT_THROW(component.Push(AnsiString(sequence)), std::runtime_error);
  else
    EXPECT_EQ(component.Push(AnsiString(sequence)), nullptr);
  EXPECT_EQ(sim::TypedText(), "ab");
  EXPECT_EQ(sim::CapsLockOn(), !c.tapsItself);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CapsEndings, ::testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A push started during another one's pause gives the user their state back as it ends; the
// outer push turns it off again before its next character.
TEST_F(CapsLockTest, NestedPushEndsWithTheUsersStateAndTheOuterGoesOnAsWritten) {
  sim::SetCapsLock(true);
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Target");
  bool innerRan = false;
  sim::PostTaskAfter(5, [&] {
    inner.Push("Xy");
    innerRan = true;
    EXPECT_TRUE(sim::CapsLockOn());
  });
  EXPECT_EQ(Push("a{SLEEP 20}b"), "aXyb [caps on]");
  EXPECT_TRUE(innerRan);
}
