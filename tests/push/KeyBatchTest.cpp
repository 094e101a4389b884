// A key's events as one unit: its modifiers' presses, the key and the releases go out in one
// SendInput call after one look by the guard; a call the system takes only in part ends the push
// as blocked and lets go of every key it pressed; what happens meanwhile (another window comes
// in front, a stop is asked for) happens between keys, never inside one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/output/CharacterTyping.h"
#include "component/output/KeyEvents.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/CleanState.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class KeyBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    // The simulated desktop takes each key as it is sent, before what happens after it: no
    // attachment, so these cases show the look before each key (the taking is seen under Wine).
    sim::RefuseAttach(true);
    editor = sim::AddWindow("Editor");
    target = sim::AddWindow("Target");
    other = sim::AddWindow("Other");
    sim::SetForeground(editor);
    component.SetWindowTitle("Target");
  }

  void TearDown() override {
    EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down";
    EXPECT_FALSE(Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld);
  }

  // The key events grouped by the SendInput call that sent them, each with the initial of the
  // window in front as it was taken, and the push's changes of the foreground between them:
  // "foreground Target | T[down 10 2A, down 41 1E, up 41 1E, up 10 2A]".
  std::string Calls() const {
    std::string text;
    std::size_t call = 0;
    for (const sim::Event& event : sim::Log()) {
      const bool key = event.kind == sim::EventKind::KeyDown || event.kind == sim::EventKind::KeyUp;
      if (!key && event.kind != sim::EventKind::Foreground) continue;
      if (key && event.inputCall == call && call != 0) {
        text += ", " + sim::FormatEvent(event);
        continue;
      }
      if (call != 0) text += "]";
      if (!text.empty()) text += " | ";
      call = key ? event.inputCall : 0;
      if (!key) {
        text += sim::FormatEvent(event);
        continue;
      }
      text += event.window == editor ? 'E' : event.window == target ? 'T' : event.window == other ? 'O' : '-';
      text += "[" + sim::FormatEvent(event);
    }
    if (call != 0) text += "]";
    return text;
  }

  TTypomat component{nullptr};
  HWND editor = nullptr;
  HWND target = nullptr;
  HWND other = nullptr;
};

struct BatchCase {
  const char* name;
  const char* sequence;  // through PushUtf8
  bool ansi;
  bool text;  // SendText
  int holdTime;
  bool capsLock;
  const char* calls;
};

const BatchCase batchCases[] = {
    {"ACapitalWithItsShift", "Ab", false, false, 0, false,
     "foreground Target | T[down 10 2A, down 41 1E, up 41 1E, up 10 2A] | T[down 42 30, up 42 30]"},
    {"ANamedKeyWithItsExtendedFlag", "{LEFT}", false, false, 0, false, "foreground Target | T[down 25 4B ext, up 25 4B ext]"},
    // Ctrl+M for Enter in the ANSI mode: the chord's Ctrl goes in the key's call with the Shift
    // of the M.
    {"AnAnsiChord", "{ENTER}", true, false, 0, false,
     "foreground Target | T[down 11 1D, down 10 2A, down 4D 32, up 4D 32, up 10 2A, up 11 1D]"},
    {"APacketForACharacterWithoutAKey", "\xC3\xBC", false, false, 0, false,
     "foreground Target | T[down E7 U+00FC, up E7 U+00FC]"},
    // A character beyond U+FFFF: both halves in one call, so nothing comes between them.
    {"BothHalvesOfASurrogatePair", "\xF0\x9F\x98\x80", false, true, 0, false,
     "foreground Target | T[down E7 U+D83D, up E7 U+D83D, down E7 U+DE00, up E7 U+DE00]"},
    // Caps Lock turned off in the first character's call; turned back on at the end, in a call
    // of its own.
    {"CapsLockOffWithTheFirstCharacter", "a", false, false, 0, true,
     "foreground Target | T[down 14 3A, up 14 3A, down 41 1E, up 41 1E] | T[down 14 3A, up 14 3A]"},
    // A hold time must pass between the press and the release: two calls.
    {"AHoldSplitsPressesFromReleases", "A", false, false, 20, false,
     "foreground Target | T[down 10 2A, down 41 1E] | T[up 41 1E, up 10 2A]"},
};

class KeyBatchCaseTest : public KeyBatchTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(KeyBatchCaseTest, AKeysEventsGoInOneCall) {
  const BatchCase& c = GetParam();
  component.SetUseANSI(c.ansi);
  component.SetSendText(c.text);
  component.SetKeyHoldTime(c.holdTime);
  sim::SetCapsLock(c.capsLock);
  EXPECT_EQ(component.PushUtf8(c.sequence), target);
  EXPECT_EQ(Calls(), c.calls);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyBatchCaseTest, ::testing::ValuesIn(batchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another window that comes in front, or a stop asked for, right after a key's first event waits
// for the key's last: the key goes whole to the window the guard saw, and what came up meets the
// guard at the next key.
TEST_F(KeyBatchTest, WhatHappensAfterAModifiersPressWaitsForTheKeysLastEvent) {
  sim::AfterKeyEvents(1, [this] { sim::SetForeground(other); });
  EXPECT_EQ(component.Push("Ab"), target);
  EXPECT_EQ(Calls(),
            "foreground Target | T[down 10 2A, down 41 1E, up 41 1E, up 10 2A] | foreground Target | "
            "T[down 42 30, up 42 30]");

  ResetDesktopAndModule();
  sim::RefuseAttach(true);
  target = sim::AddWindow("Target");
  sim::SetForeground(target);
  sim::AfterKeyEvents(1, [] { Typomat::RequestStop(); });
  EXPECT_EQ(component.Push("Ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_EQ(Calls(), "T[down 10 2A, down 41 1E, up 41 1E, up 10 2A]");
}

// The system takes a key's call only in part (input blocked for a moment): the push ends as
// blocked, and every key that went down comes up; a release whose press never went in is not sent.
struct RefusalCase {
  const char* name;
  int holdTime;
  std::size_t refusedCall;  // the call that is taken in part, counted from 1
  std::size_t inserted;     // how many of its events it takes
  const char* calls;
};

const RefusalCase refusalCases[] = {
    {"ShiftAndTheKeyWentDown", 0, 1, 2,
     "foreground Target | T[down 10 2A, down 41 1E] | T[up 41 1E] | T[up 10 2A]"},
    {"OnlyShiftWentDown", 0, 1, 1, "foreground Target | T[down 10 2A] | T[up 10 2A]"},
    {"NothingWentDown", 0, 1, 0, "foreground Target"},
    // The releases after a hold: each is sent again, since both keys are down.
    {"TheReleasesAfterAHold", 20, 2, 0, "foreground Target | T[down 10 2A, down 41 1E] | T[up 41 1E] | T[up 10 2A]"},
};

class KeyBatchRefusalTest : public KeyBatchTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(KeyBatchRefusalTest, ACallTakenInPartEndsThePushWithNothingDown) {
  const RefusalCase& c = GetParam();
  component.SetKeyHoldTime(c.holdTime);
  const std::size_t inserted = c.inserted;
  if (c.refusedCall == 1)
    sim::RefuseNextInputAfter(inserted);
  else
    sim::AfterKeyEvents(2, [inserted] { sim::RefuseNextInputAfter(inserted); });
  EXPECT_EQ(component.Push("Ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peBlocked);
  EXPECT_EQ(Calls(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyBatchRefusalTest, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A batch goes as one call, and a batch opened inside another joins it.
TEST_F(KeyBatchTest, ABatchInsideAnotherJoinsIt) {
  sim::SetForeground(target);
  TestPush push;
  {
    const Typomat::KeyBatch outer(push);
    Typomat::TypeChar(push, 'a');
    Typomat::TypeChar(push, 'B');
  }
  EXPECT_EQ(Calls(), "T[down 41 1E, up 41 1E, down 10 2A, down 42 30, up 42 30, up 10 2A]");
}

}  // namespace
