// The token sender: the key texts OnKey sees, how a handler's rewrites act, the ANSI mode and
// the pause after each key. Key events read "down <virtual key> <scan code>" (US English).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "component/output/ModifierLatch.h"
#include "component/push/PushState.h"
#include "tests/support/TargetInFront.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

using Rewrite = std::function<void(AnsiString&, TShiftState&)>;

class TokenSenderTest : public TargetInFront {
 protected:
  std::string Push(const std::string& sequence, KeyLogOptions options = {}) {
    component.Push(AnsiString(sequence));
    return log.Text(options);
  }
};

// Rewrites the report of the character a, and leaves every other report alone.
Rewrite OnA(std::function<void(AnsiString&, TShiftState&)> change) {
  return [change](AnsiString& key, TShiftState& state) {
    if (key == AnsiString("a")) change(key, state);
  };
}
Rewrite TextOfA(const char* text) {
  return OnA([text](AnsiString& key, TShiftState&) { key = text; });
}

struct RewriteCase {
  const char* name;
  const char* sequence;
  Rewrite rewrite;
  bool ansi;
  const char* events;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class Rewrites : public TokenSenderTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrites, SendWhatTheHandlerLeft) {
  log.rewrite = GetParam().rewrite;
  component.SetUseANSI(GetParam().ansi);
  EXPECT_EQ(Push(GetParam().sequence), GetParam().events);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(OnKey, Rewrites, ::testing::Values(
    RewriteCase{"Emptied", "ab", TextOfA(""), false, "key a | key b | down 42 30 | up 42 30"},
    RewriteCase{"ShiftAdded", "ab", OnA([](AnsiString&, TShiftState& s) { s << ssShift; }), false,
                "key a | down 10 2A | down 41 1E | up 41 1E | up 10 2A | key b | down 42 30 | up 42 30"},
    RewriteCase{"ShiftRemoved", "+ab", OnA([](AnsiString&, TShiftState& s) { s >> ssShift; }), false,
                "down 10 2A | key a Shift | up 10 2A | down 41 1E | up 41 1E | down 10 2A | up 10 2A"
                " | key b | down 42 30 | up 42 30"},
    RewriteCase{"CtrlAndAltAdded", "a", OnA([](AnsiString&, TShiftState& s) { s << ssCtrl << ssAlt; }), false,
                "key a | down 11 1D | down 12 38 | down 41 1E | up 41 1E | up 11 1D | up 12 38"},
    RewriteCase{"ToFunctionKey", "a", TextOfA("{F2}"), false, "key a | down 71 3C | up 71 3C"},
    RewriteCase{"ToNEWLINE", "a", TextOfA("{NEWLINE}"), false,
                "key a | down 0D 1C | up 0D 1C | down 0A 00 | up 0A 00"},
    RewriteCase{"ToNL", "a", TextOfA("{NL}"), false, "key a | down 0D 1C | up 0D 1C | down 0A 00 | up 0A 00"},
    RewriteCase{"ToNlLowerCase", "a", TextOfA("{nl}"), false,
                "key a | down 0D 1C | up 0D 1C | down 0A 00 | up 0A 00"},
    // Only the exact upper-case spelling of the long name is a new line; this one is the key
    // name NEWLINE, whose code 0x0A is tapped alone.
    RewriteCase{"ToNewlineLowerCase", "a", TextOfA("{newline}"), false, "key a | down 0A 00 | up 0A 00"},
    RewriteCase{"ToNewlineLowerCaseAnsi", "a", TextOfA("{newline}"), true,
                "key a | down 11 1D | down 10 2A | down 4A 24 | up 4A 24 | up 10 2A | up 11 1D"},
    RewriteCase{"ToNEWLINEAnsi", "a", TextOfA("{NEWLINE}"), true,
                "key a | down 11 1D | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | up 11 1D"
                " | down 11 1D | down 10 2A | down 4A 24 | up 4A 24 | up 10 2A | up 11 1D"},
    RewriteCase{"ToText", "a", TextOfA("abc"), false,
                "key a | down 41 1E | up 41 1E | down 42 30 | up 42 30 | down 43 2E | up 43 2E"},
    RewriteCase{"ToBracedText", "a", TextOfA("{abc}"), false,
                "key a | down 10 2A | down DB 1A | up DB 1A | up 10 2A | down 41 1E | up 41 1E"
                " | down 42 30 | up 42 30 | down 43 2E | up 43 2E | down 10 2A | down DD 1B | up DD 1B"
                " | up 10 2A"},
    // A braced text beginning with a modifier character types the text between the braces.
    RewriteCase{"ToBracedModifierText", "a", TextOfA("{+x}"), false,
                "key a | down 10 2A | down BB 0D | up BB 0D | up 10 2A | down 58 2D | up 58 2D"},
    RewriteCase{"ToEscape", "a", TextOfA("{\\66}"), false,
                "key a | down 12 38 | down 66 4D | up 66 4D | down 66 4D | up 66 4D | up 12 38"},
    RewriteCase{"ToTwoCharacters", "a", TextOfA("xy"), false, "key a | down 58 2D | up 58 2D | down 59 15 | up 59 15"},
    RewriteCase{"KeyNameToCharacter", "{F1}b",
                [](AnsiString& key, TShiftState&) { if (key == AnsiString("{F1}")) key = "x"; }, false,
                "key {F1} | down 58 2D | up 58 2D | key b | down 42 30 | up 42 30"},
    RewriteCase{"CharacterToItsUpperCase", "a", TextOfA("A"), false,
                "key a | down 10 2A | down 41 1E | up 41 1E | up 10 2A"}));

// The ANSI mode: new lines and the named keys of control codes become Ctrl chords.
struct AnsiCase {
  const char* sequence;
  const char* events;
};
void PrintTo(const AnsiCase& c, std::ostream* os) { *os << '"' << c.sequence << '"'; }

class AnsiMode : public TokenSenderTest, public ::testing::WithParamInterface<AnsiCase> {};

TEST_P(AnsiMode, SendsControlCodesAsCtrlChords) {
  component.SetUseANSI(true);
  EXPECT_EQ(Push(GetParam().sequence), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Keys, AnsiMode, ::testing::Values(
    AnsiCase{"{ENTER}", "key {ENTER} | down 11 1D | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | up 11 1D"},
    AnsiCase{"~", "key {ENTER} | down 11 1D | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | up 11 1D"},
    AnsiCase{"{a~}", "key a | down 41 1E | up 41 1E | key {ENTER} | down 11 1D | down 10 2A | down 4D 32"
                     " | up 4D 32 | up 10 2A | up 11 1D"},
    AnsiCase{"{TAB 2}", "key {TAB} | down 11 1D | down 10 2A | down 49 17 | up 49 17 | up 10 2A | up 11 1D"
                        " | key {TAB} | down 11 1D | down 10 2A | down 49 17 | up 49 17 | up 10 2A | up 11 1D"},
    AnsiCase{"{ESC}", "key {ESC} | down 11 1D | down DB 1A | up DB 1A | up 11 1D"},
    AnsiCase{"{BELL}", "key {BELL} | down 11 1D | down 10 2A | down 47 22 | up 47 22 | up 10 2A | up 11 1D"},
    AnsiCase{"{F1}", "key {F1} | down 70 3B | up 70 3B"},
    AnsiCase{"{NL}", "key {NL} | down 11 1D | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | up 11 1D"
                     " | down 11 1D | down 10 2A | down 4A 24 | up 4A 24 | up 10 2A | up 11 1D"},
    // The chord lets Ctrl go even when the sequence held it.
    AnsiCase{"^{TAB}", "down 11 1D | key {TAB} Ctrl | down 10 2A | down 49 17 | up 49 17 | up 10 2A | up 11 1D"}));

// The pause after each key token, from KeyDelay.
struct DelayCase {
  int keyDelay;
  DWORD keyboardSpeed;
  bool queryWorks;
  DWORD stepDelay;
};
void PrintTo(const DelayCase& c, std::ostream* os) {
  *os << "KeyDelay " << c.keyDelay << ", speed " << c.keyboardSpeed << (c.queryWorks ? "" : " (query fails)");
}

class KeyDelay : public TokenSenderTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(KeyDelay, FollowsEveryKeyToken) {
  sim::SetKeyboardSpeed(GetParam().keyboardSpeed, GetParam().queryWorks);
  component.SetKeyDelay(GetParam().keyDelay);
  const std::string d = std::to_string(GetParam().stepDelay);
  EXPECT_EQ(Push("a{F1}", {.clock = true}),
            "@0 key a | @0 down 41 1E | @0 up 41 1E | @" + d + " key {F1} | @" + d + " down 70 3B | @" + d +
                " up 70 3B");
  EXPECT_EQ(sim::Clock(), 2 * GetParam().stepDelay);
  EXPECT_EQ(component.StepDelay(), GetParam().stepDelay);
}

INSTANTIATE_TEST_SUITE_P(Rules, KeyDelay, ::testing::Values(
    DelayCase{0, 31, true, 0},
    DelayCase{25, 0, true, 25},
    DelayCase{-1, 31, true, 30},
    DelayCase{-1000, 31, true, 30},
    DelayCase{-1, 15, true, 58},
    DelayCase{-1, 0, true, 500},
    DelayCase{-5, 0, false, 30}));

TEST_F(TokenSenderTest, EmptiedTokenWaitsNoKeyDelay) {
  component.SetKeyDelay(10);
  log.rewrite = TextOfA("");
  EXPECT_EQ(Push("ab", {.clock = true}), "@0 key a | @0 key b | @0 down 42 30 | @0 up 42 30");
  EXPECT_EQ(sim::Clock(), 10u);
}

TEST_F(TokenSenderTest, RewrittenTextIsOneTokenWithOneKeyDelay) {
  component.SetKeyDelay(10);
  log.rewrite = TextOfA("abc");
  Push("a");
  EXPECT_EQ(sim::TypedText(), "abc");
  EXPECT_EQ(sim::Clock(), 10u);
}

TEST_F(TokenSenderTest, PauseIsFollowedByNoKeyDelay) {
  component.SetKeyDelay(10);
  EXPECT_EQ(Push("{SLEEP 100}{SLEEP}a", {.clock = true}),
            "@0 key {SLEEP 100} | @100 key {SLEEP} | @101 key a | @101 down 41 1E | @101 up 41 1E");
  EXPECT_EQ(sim::Clock(), 111u);
}

// Whether a key text is a pause is read from what the handler left, by its start alone: an
// unclosed "{sleep" types its six characters and waits no key delay either.
TEST_F(TokenSenderTest, KeyTextRewrittenToAPauseStartWaitsNoKeyDelay) {
  component.SetKeyDelay(10);
  log.rewrite = TextOfA("{sleep");
  Push("ab");
  EXPECT_EQ(sim::TypedText(), "{sleepb");
  EXPECT_EQ(sim::Clock(), 10u);
}

TEST_F(TokenSenderTest, NewLineIsReportedOnceAndDelayedOnce) {
  component.SetKeyDelay(10);
  EXPECT_EQ(Push("{NEWLINE}", {.clock = true}),
            "@0 key {NEWLINE} | @0 down 0D 1C | @0 up 0D 1C | @0 down 0A 00 | @0 up 0A 00");
  EXPECT_EQ(sim::Clock(), 10u);
}

TEST_F(TokenSenderTest, BracedTextIsPacedCharacterByCharacter) {
  component.SetKeyDelay(7);
  EXPECT_EQ(Push("{a~b}", {.clock = true}),
            "@0 key a | @0 down 41 1E | @0 up 41 1E | @7 key {ENTER} | @7 down 0D 1C | @7 up 0D 1C | @14 key b"
            " | @14 down 42 30 | @14 up 42 30");
  EXPECT_EQ(sim::Clock(), 21u);
}

struct Pacer {
  HANDLE process = nullptr;
  DWORD wait = 0;
  int pushes = 0;
  void Push(TObject*, HWND&, bool&, HANDLE& p, DWORD& w) {
    if (pushes++ == 0) {
      p = process;
      w = wait;
    }
  }
};

TEST_F(TokenSenderTest, InputIdleWaitReplacesTheKeyDelay) {
  Pacer pacer{reinterpret_cast<HANDLE>(4660), 5000};
  component.SetKeyDelay(100);
  component.SetOnPush(TPushEvent(&pacer, &Pacer::Push));
  EXPECT_EQ(Push("ab", {.idle = true, .clock = true}),
            "@0 key a | @0 down 41 1E | @0 up 41 1E | @0 idle 4660 5000 | @0 key b | @0 down 42 30 | @0 up 42 30"
            " | @0 idle 4660 5000");
  EXPECT_EQ(component.TargetProcess(), reinterpret_cast<HANDLE>(4660));
  EXPECT_EQ(component.IdleWait(), 5000u);
}

TEST_F(TokenSenderTest, InputIdlePacingIsClearedForTheNextPush) {
  Pacer pacer{reinterpret_cast<HANDLE>(7), 0};
  component.SetOnPush(TPushEvent(&pacer, &Pacer::Push));
  component.Push("a");
  component.Push("b");
  EXPECT_EQ(log.Text({.idle = true}), "key a | down 41 1E | up 41 1E | idle 7 0 | key b | down 42 30 | up 42 30");
  EXPECT_EQ(component.TargetProcess(), nullptr);
}

// An exception from OnKey passes through Push, and the modifiers the sequence held go up.
TEST_F(TokenSenderTest, ExceptionFromOnKeyReleasesHeldModifiers) {
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("b")) throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(component.Push("+(^(ab)c)d"), std::runtime_error);
  EXPECT_EQ(log.Text(), "down 10 2A | down 11 1D | key a Shift+Ctrl | down 41 1E | up 41 1E | key b Shift+Ctrl"
                        " | up 10 2A | up 11 1D");
  EXPECT_TRUE(sim::KeysDown().empty());
  EXPECT_FALSE(Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld);
}

// The handler rewrote a into a pause under Shift, and a message handler fails during that
// pause: the Shift that the rewrite pressed goes up as the exception leaves.
TEST_F(TokenSenderTest, ExceptionDuringARewrittenStateReleasesIt) {
  log.rewrite = OnA([](AnsiString& key, TShiftState& state) {
    key = "{SLEEP 5}";
    state << ssShift;
  });
  sim::PostTask([] { throw std::runtime_error("message handler failed"); });
  EXPECT_THROW(component.Push("^a"), std::runtime_error);
  EXPECT_EQ(log.Text(), "down 11 1D | key a Ctrl | down 10 2A | up 10 2A | up 11 1D");
  EXPECT_TRUE(sim::KeysDown().empty());
  EXPECT_FALSE(Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld);
}

// A push started by a message handler during a pause, whose OnPush fails: the outer push's
// Shift goes up as the inner one starts and down again as it ends (the handler might catch the
// exception and let the outer go on); the exception leaves the outer push too, without leaving
// its Shift down.
TEST_F(TokenSenderTest, ExceptionFromANestedOnPushReleasesTheOuterModifiers) {
  struct Failing {
    void Push(TObject*, HWND&, bool&, HANDLE&, DWORD&) { throw std::runtime_error("OnPush failed"); }
  } failing;
  TTypomat inner(nullptr);
  inner.SetOnPush(TPushEvent(&failing, &Failing::Push));
  sim::PostTask([&inner] { inner.Push("x"); });
  EXPECT_THROW(component.Push("+({SLEEP 5}a)"), std::runtime_error);
  EXPECT_EQ(log.Text(), "down 10 2A | key {SLEEP 5} Shift | up 10 2A | down 10 2A | up 10 2A");
  EXPECT_TRUE(sim::KeysDown().empty());
}

// A push from a message handler runs with its own component, modes and pacing; the rest of the
// outer push is reported to the outer component, paced by its delay and read in its mode.
TEST_F(TokenSenderTest, NestedPushLeavesTheOuterPushItsOwnComponentModeAndPace) {
  TTypomat inner(nullptr);
  KeyLog innerLog;
  innerLog.Attach(inner);
  inner.SetKeyDelay(3);
  inner.SetUseANSI(true);
  component.SetKeyDelay(10);
  sim::PostTask([&inner] { inner.Push("~"); });
  Push("{SLEEP 5}b~");
  EXPECT_EQ(innerLog.Text({.clock = true}),
            "@1 key {ENTER} | @1 down 11 1D | @1 down 10 2A | @1 down 4D 32 | @1 up 4D 32 | @1 up 10 2A | @1 up 11 1D"
            " | @5 down 42 30 | @5 up 42 30 | @15 down 0D 1C | @15 up 0D 1C");
  EXPECT_EQ(log.Text({.clock = true}),
            "@0 key {SLEEP 5} | @1 down 11 1D | @1 down 10 2A | @1 down 4D 32 | @1 up 4D 32 | @1 up 10 2A"
            " | @1 up 11 1D | @5 key b | @5 down 42 30 | @5 up 42 30 | @15 key {ENTER} | @15 down 0D 1C | @15 up 0D 1C");
  EXPECT_EQ(sim::Clock(), 25u);
}

// The nested push's component is destroyed by the handler: the outer push goes on reporting to
// its own component and waiting its own key delay.
TEST_F(TokenSenderTest, NestedPushWithAComponentDestroyedByItsHandler) {
  component.SetKeyDelay(10);
  KeyLog innerLog;
  sim::PostTask([&innerLog] {
    auto* temporary = new TTypomat(nullptr);
    innerLog.Attach(*temporary);
    temporary->Push("q");
    delete temporary;
  });
  Push("{SLEEP 5}xy");
  EXPECT_EQ(innerLog.Text(), "key q | down 51 10 | up 51 10 | down 58 2D | up 58 2D | down 59 15 | up 59 15");
  EXPECT_EQ(log.Text(), "key {SLEEP 5} | down 51 10 | up 51 10 | key x | down 58 2D | up 58 2D | key y"
                        " | down 59 15 | up 59 15");
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(component.LastPush().KeysSent, 2);
  EXPECT_EQ(sim::Clock(), 25u);
}

TEST_F(TokenSenderTest, KeyTextsAsReported) {
  EXPECT_EQ(Push("{bs}+a!x{\\a1}{\\}"),
            "key {BS} | down 08 0E | up 08 0E | down 10 2A | key a Shift | down 41 1E | up 41 1E | up 10 2A"
            " | down 12 38 | down 11 1D | key x Ctrl+Alt | down 58 2D | up 58 2D | up 12 38 | up 11 1D"
            " | key {\\A1} | down 12 38 | down 61 4F | up 61 4F | up 12 38 | key \\ | down DC 2B | up DC 2B");
}

// An escape lets Alt go after the code, also when the sequence held Alt.
TEST_F(TokenSenderTest, EscapeUnderAltEndsWithAltReleased) {
  EXPECT_EQ(Push("%{\\65}a"),
            "down 12 38 | key {\\65} Alt | down 66 4D | up 66 4D | down 65 4C | up 65 4C | up 12 38 | key a"
            " | down 41 1E | up 41 1E");
}

TEST_F(TokenSenderTest, SendTokenIgnoresTokensNoCallerGives) {
  TestPush push(&component);
  Typomat::SendToken(push, false, "ab");
  Typomat::SendToken(push, true, "abc");
  EXPECT_EQ(log.Text(), "");
}

}  // namespace
