// The watch of each key press of a guarded push: the push waits until the target's thread has
// taken the press, and stops when it was taken while another window was active, or not in time.
// The target's thread takes its keys later than they are sent, and things happen in between.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "component/Typomat.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/LateTarget.h"

namespace {

enum class Front { None, Target, Other, Box };

struct WatchCase {
  const char* name;
  const char* sequence;
  DWORD delay;  // how long the target's thread takes to take each key event
  LateTarget::Scene scene;
  std::size_t sceneAfter;  // the scene plays after the SendInput call that holds this key event
  TPushEnding ending;
  TKeyArrival arrival;
  int keysSent;
  Front front;           // the window named as in front
  const char* reports;   // the OnKey reports
  const char* arrivals;  // the key events and where they went, once the thread has taken what it takes
  bool text = false;     // typed in the text mode, as Unicode packets (the sequence in UTF-8)
};

void PrintTo(const WatchCase& c, std::ostream* out) { *out << c.name; }

using enum LateTarget::Scene;

// "aBc": the B's Shift and press go in the third SendInput call (a key's presses go in a call of
// their own, its releases after them), its releases in the fourth.
const WatchCase watchCases[] = {
    {"TakenAtTheFirstYield", "aBc", 0, Quiet, 0, peTyped, kaConfirmed, 3, Front::None, "key a | key B | key c",
     "down 41 1E T, up 41 1E T, down 10 2A T, down 42 30 T, up 42 30 T, up 10 2A T, down 43 2E T, up 43 2E T"},
    {"TakenAfterSomeLooks", "aBc", 5, Quiet, 0, peTyped, kaConfirmed, 3, Front::None, "key a | key B | key c",
     "down 41 1E T, up 41 1E T, down 10 2A T, down 42 30 T, up 42 30 T, up 10 2A T, down 43 2E T, up 43 2E T"},
    // The releases go where the front is then: to the other program's window.
    {"AnotherProgramComesInFront", "aBc", 6, OtherComesInFront, 3, peTargetLost, kaLost, 2, Front::Other,
     "key a | key B", "down 41 1E T, up 41 1E T, down 10 2A -, down 42 30 -, up 42 30 O, up 10 2A O"},
    {"TheTargetLosesTheFront", "aBc", 6, TargetLosesFront, 3, peTargetLost, kaLost, 2, Front::None, "key a | key B",
     "down 41 1E T, up 41 1E T, down 10 2A -, down 42 30 -, up 42 30 -, up 10 2A -"},
    {"ABoxOfTheTargetComesUp", "aBc", 6, BoxComesUp, 3, peTargetLost, kaElsewhere, 2, Front::Box, "key a | key B",
     "down 41 1E T, up 41 1E T, down 10 2A B, down 42 30 B, up 42 30 B, up 10 2A B"},
    // Another program's window in front right after the call: the system may have given it the press
    // as it took the call, and the target's key state would not tell (under Wine it reads a press
    // that went to another program as down at once).
    {"AnotherProgramIsInFrontRightAfterTheCall", "aBc", 1, OtherComesInFrontAsSent, 3, peTargetLost, kaUncertain,
     2, Front::Other, "key a | key B",
     "down 41 1E T, up 41 1E T, down 10 2A -, down 42 30 -, up 42 30 O, up 10 2A O"},
    // Another program's window comes in front between the look before B's presses and the
    // system's taking of their call: it gets them, and once a's release is taken the target's key
    // state reads B as down.
    {"AnotherProgramComesInFrontBetweenTheLookAndTheCall", "aBc", 1, OtherComesInFrontBeforeTheNextCall, 2,
     peTargetLost, kaUncertain, 2, Front::Other, "key a | key B",
     "down 41 1E T, up 41 1E T, down 10 2A O, down 42 30 O, up 42 30 O, up 10 2A O"},
    // The box comes up between the look before B's press and its taking: where B went is read
    // with the next key's look (c is reported, not sent), which finds the box active.
    {"TheActiveWindowChangesBetweenTwoLooks", "aBc", 2, BoxComesUpAsTaken, 3, peTargetLost, kaUncertain, 2,
     Front::Box, "key a | key B | key c",
     "down 41 1E T, up 41 1E T, down 10 2A T, down 42 30 B, up 42 30 B, up 10 2A B"},
    // Away past the watch's bound (200 ms), taken only later (300 ms).
    {"AnotherProgramStaysInFront", "aBc", 300, OtherComesInFront, 3, peTargetLost, kaUncertain, 2, Front::Other,
     "key a | key B", "down 41 1E T, up 41 1E T, down 10 2A -, down 42 30 -, up 42 30 O, up 10 2A O"},
    {"ABoxStaysUp", "aBc", 300, BoxComesUp, 3, peTargetLost, kaUncertain, 2, Front::Box, "key a | key B",
     "down 41 1E T, up 41 1E T, down 10 2A B, down 42 30 B, up 42 30 B, up 10 2A B"},
    // A target busy for 3 s with each key, its window active all along, is waited for.
    {"ABusyTargetIsWaitedFor", "aBc", 3000, Quiet, 0, peTyped, kaConfirmed, 3, Front::None, "key a | key B | key c",
     "down 41 1E T, up 41 1E T, down 10 2A T, down 42 30 T, up 42 30 T, up 10 2A T, down 43 2E T, up 43 2E T"},
    // Not taken within the push's bound (KeyArrivalTimeout, 30 s): the target is named, as still
    // in front.
    {"TheTargetStopsTakingKeys", "aBc", 1, StopsTaking, 3, peTargetLost, kaNotTaken, 2, Front::Target,
     "key a | key B", "down 41 1E T, up 41 1E T, down 10 2A ?, down 42 30 ?, up 42 30 ?, up 10 2A ?"},
    // A key pressed again reads as down while its release waits: the second press goes only once
    // the release reads as taken, so it is not taken for arrived before the thread took it. Another
    // program that comes in front as the second release is taken, before the next key's look, is
    // sent back.
    {"ARepeatedKeyWaitsForItsRelease", "aab", 1, OtherComesInFrontAsTaken, 4, peTyped, kaConfirmed, 3,
     Front::None, "key a | key a | key b",
     "down 41 1E T, up 41 1E T, down 41 1E T, up 41 1E T, down 42 30 T, up 42 30 T"},
    {"ARepeatedKeyWhoseReleaseIsNeverTaken", "aa", 1, StopsTaking, 2, peTargetLost, kaNotTaken, 2, Front::Target,
     "key a | key a", "down 41 1E T, up 41 1E ?, down 41 1E ?, up 41 1E ?"},
    // Packets are presses of one key, VK_PACKET: each after the first is that key pressed again,
    // and goes once the release before it reads as taken. A character beyond U+FFFF is two.
    {"PacketsAreTakenOneByOne", "a\U0001F600", 1, Quiet, 0, peTyped, kaConfirmed, 2, Front::None, "key a | key ?",
     "down E7 U+0061 T, up E7 U+0061 T, down E7 U+D83D T, up E7 U+D83D T, down E7 U+DE00 T, up E7 U+DE00 T", true},
    {"AnotherProgramComesInFrontAsAPacketWaits", "abc", 6, OtherComesInFront, 3, peTargetLost, kaLost, 2,
     Front::Other, "key a | key b", "down E7 U+0061 T, up E7 U+0061 T, down E7 U+0062 -, up E7 U+0062 O", true},
    {"ABoxOfTheTargetTakesAPacket", "abc", 6, BoxComesUp, 3, peTargetLost, kaElsewhere, 2, Front::Box,
     "key a | key b", "down E7 U+0061 T, up E7 U+0061 T, down E7 U+0062 B, up E7 U+0062 B", true},
    {"AnotherProgramIsInFrontRightAfterAPacketsCall", "abc", 1, OtherComesInFrontAsSent, 3, peTargetLost,
     kaUncertain, 2, Front::Other, "key a | key b",
     "down E7 U+0061 T, up E7 U+0061 T, down E7 U+0062 -, up E7 U+0062 O", true},
    {"APacketWhoseReleaseIsNeverTaken", "abc", 1, StopsTaking, 2, peTargetLost, kaNotTaken, 2, Front::Target,
     "key a | key b", "down E7 U+0061 T, up E7 U+0061 ?, down E7 U+0062 ?, up E7 U+0062 ?", true},
    // The target quits once it has taken the last press: its active window is then none, but the
    // press read as taken came before its end. Its release reaches no window.
    {"TheTargetEndsAfterTakingTheLastPress", "aBc", 1, TargetEndsOnceAllTaken, 7, peTyped, kaConfirmed, 3, Front::None,
     "key a | key B | key c",
     "down 41 1E T, up 41 1E T, down 10 2A T, down 42 30 T, up 42 30 T, up 10 2A T, down 43 2E T, up 43 2E -"},
};

class KeyArrivalTest : public LateTarget, public ::testing::WithParamInterface<WatchCase> {
 protected:
  void TearDown() override {
    EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down";
    EXPECT_FALSE(Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld);
    LateTarget::TearDown();
  }

  std::string Reports() const {
    std::string text;
    for (const std::string& line : log.Lines())
      if (line.starts_with("key ")) text += (text.empty() ? "" : " | ") + line;
    return text;
  }

  HWND FrontWindow(Front front) const {
    switch (front) {
      case Front::None: return nullptr;
      case Front::Target: return target;
      case Front::Other: return other;
      case Front::Box: return box;
    }
    return nullptr;
  }
};

TEST_P(KeyArrivalTest, EachKeyPressIsSeenTakenOrThePushStopsAtIt) {
  const WatchCase& c = GetParam();
  sim::TakeKeysLater(thread, c.delay);
  Play(c.scene, c.sceneAfter);
  component.SetSendText(c.text);
  const HWND typedInto = c.text ? component.PushUtf8(c.sequence) : component.Push(c.sequence);
  const TPushResult& result = component.LastPush();
  EXPECT_EQ(result.Ending, c.ending);
  EXPECT_EQ(result.LastKeyArrival, c.arrival);
  EXPECT_TRUE(result.DeliveryConfirmed) << "each press was seen taken, or the push stopped at it";
  EXPECT_EQ(result.KeysSent, c.keysSent);
  EXPECT_EQ(result.KeysWithheld, 0);
  EXPECT_EQ(result.WindowInFront, FrontWindow(c.front));
  EXPECT_EQ(typedInto, c.ending == peTyped ? target : nullptr);
  EXPECT_EQ(Reports(), c.reports);

  Sleep(1000 + c.delay);  // the thread takes what it still takes
  EXPECT_EQ(Arrivals(), c.arrivals);
  // Every key the push counts as arrived went into the target: all but the one it stopped at.
  const int arrived = result.KeysSent - (result.LastKeyArrival == kaConfirmed ? 0 : 1);
  int press = 0;
  for (const sim::Event& event : sim::Log()) {
    if (event.kind == sim::EventKind::KeyDown && event.vk != VK_SHIFT && press++ < arrived) {
      EXPECT_EQ(event.window, target) << "key " << press << " was counted as arrived";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, KeyArrivalTest, ::testing::ValuesIn(watchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// While the push waits for a busy target, the program's messages are handled and a stop request
// ends the push; the bound is the component's KeyArrivalTimeout.
class BusyTargetTest : public LateTarget {};

TEST_F(BusyTargetTest, AMessageIsHandledAndAStopRequestEndsThePushMeanwhile) {
  sim::TakeKeysLater(thread, 5000);
  DWORD handledAt = 0;
  sim::PostTaskAfter(1000, [&] {
    handledAt = sim::Clock();
    Typomat::RequestStop();
  });
  EXPECT_EQ(component.Push("ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_EQ(component.LastPush().KeysSent, 0);
  EXPECT_GE(handledAt, 1000u);
  EXPECT_LT(handledAt, 1100u);
  Sleep(6000);
  EXPECT_EQ(Arrivals(), "down 41 1E T, up 41 1E T");
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(BusyTargetTest, KeyArrivalTimeoutBoundsTheWait) {
  sim::TakeKeysLater(thread, 1000);
  component.SetKeyArrivalTimeout(500);
  EXPECT_EQ(component.Push("ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peTargetLost);
  EXPECT_EQ(component.LastPush().LastKeyArrival, kaNotTaken);
  EXPECT_EQ(component.LastPush().KeysSent, 1);
  EXPECT_GE(sim::Clock(), 500u);
  EXPECT_LT(sim::Clock(), 1000u);
  Sleep(2000);
  EXPECT_EQ(Arrivals(), "down 41 1E T, up 41 1E T");
}

// A box that the target's thread opens while it handles a key (after taking its press, before its
// release) gets none of the later keys: the next key waits until that release is taken, and the
// look before it sees the box.
TEST_F(BusyTargetTest, AWindowOpenedInAnswerToAKeyGetsNoneOfTheLaterOnes) {
  sim::TakeKeysLater(thread, 1);
  Play(Scene::BoxComesUpAsTaken, 2);  // as the thread takes a's release
  EXPECT_EQ(component.Push("aBc"), nullptr);
  const TPushResult& result = component.LastPush();
  EXPECT_EQ(result.Ending, peTargetLost);
  EXPECT_EQ(result.LastKeyArrival, kaConfirmed);
  EXPECT_EQ(result.KeysSent, 1);
  EXPECT_EQ(result.KeysWithheld, 1);
  EXPECT_TRUE(result.BoxOverTarget);
  EXPECT_EQ(result.WindowInFront, box);
  Sleep(1000);
  EXPECT_EQ(Arrivals(), "down 41 1E T, up 41 1E T");
  EXPECT_TRUE(sim::KeysDown().empty());
}

// Another program comes in front while a release waits to be taken. The key before is awaited,
// its release seen taken, before the next key's look: that look sees the other window and sends it
// back, and no key of the push reaches it. Within one character's packets the wait for a unit's
// release comes after the look: the next unit's press is withheld, and its release still goes, as
// every key-up does, into the window now in front.
struct AwaitedReleaseCase {
  const char* name;
  const char* sequence;
  bool text;  // as Unicode packets (the sequence in UTF-8)
  LateTarget::Scene scene;
  std::size_t sceneAfter;
  bool withheld;  // the push stops with a press withheld; else the other window is sent back
  int keysSent;
  const char* arrivals;
  const char* log;  // the push's log with the foreground changes, where it shows the bring-back
};

void PrintTo(const AwaitedReleaseCase& c, std::ostream* out) { *out << c.name; }

const AwaitedReleaseCase awaitedReleaseCases[] = {
    // As the thread takes the first a's release.
    {"ARepeatedKey", "aab", false, OtherComesInFrontAsTaken, 2, false, 3,
     "down 41 1E T, up 41 1E T, down 41 1E T, up 41 1E T, down 42 30 T, up 42 30 T",
     "key a | down 41 1E | up 41 1E | key a | foreground Target | down 41 1E | up 41 1E | key b | down 42 30"
     " | up 42 30"},
    // A packet after a character's two packets: the second unit's release, taken while the other
    // program was in front, reached no window.
    {"APacketAfterASurrogatePair", "\U0001F600b", true, OtherComesInFront, 4, false, 2,
     "down E7 U+D83D T, up E7 U+D83D T, down E7 U+DE00 T, up E7 U+DE00 -, down E7 U+0062 T, up E7 U+0062 T",
     nullptr},
    // The second unit's press waits for the first's release, which goes in a call of its own: in
    // one call with it, the first unit's press would read as the second's taken, and the second
    // could reach no window unseen. The pair's character counts as sent only whole.
    {"TheSecondHalfOfASurrogatePair", "\U0001F600", true, OtherComesInFrontAsTaken, 2, true, 0,
     "down E7 U+D83D T, up E7 U+D83D T, up E7 U+DE00 O", nullptr},
};

class AwaitedReleaseTest : public LateTarget, public ::testing::WithParamInterface<AwaitedReleaseCase> {};

TEST_P(AwaitedReleaseTest, NoKeyReachesAWindowThatComesInFrontWhileAReleaseIsAwaited) {
  const AwaitedReleaseCase& c = GetParam();
  sim::TakeKeysLater(thread, 1);
  Play(c.scene, c.sceneAfter);
  component.SetSendText(c.text);
  EXPECT_EQ(c.text ? component.PushUtf8(c.sequence) : component.Push(c.sequence), c.withheld ? nullptr : target);
  const TPushResult& result = component.LastPush();
  EXPECT_EQ(result.Ending, c.withheld ? peTargetLost : peTyped);
  EXPECT_EQ(result.LastKeyArrival, kaConfirmed);
  EXPECT_EQ(result.KeysSent, c.keysSent);
  EXPECT_EQ(result.KeysWithheld, c.withheld ? 1 : 0);
  if (c.withheld) {
    EXPECT_EQ(result.WindowInFront, other);
  }
  Sleep(1000);
  EXPECT_EQ(Arrivals(), c.arrivals);
  if (c.log != nullptr) {
    EXPECT_EQ(log.Text({.foreground = true}), c.log);
  }
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(AwaitedRelease, AwaitedReleaseTest, ::testing::ValuesIn(awaitedReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the watch cannot see the presses taken, the push says so, and types as ever.
struct UnwatchedCase {
  const char* name;
  enum Setup { AttachRefused, TargetOnOwnThread } setup;
  const char* typed;
};

void PrintTo(const UnwatchedCase& c, std::ostream* out) { *out << c.name; }

const UnwatchedCase unwatchedCases[] = {
    {"AttachmentRefused", UnwatchedCase::AttachRefused, "aBc"},
    {"TargetOnThePushingThread", UnwatchedCase::TargetOnOwnThread, "aBc"},
};

class UnwatchedKeyTest : public LateTarget, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(UnwatchedKeyTest, PushTypesButDoesNotClaimDelivery) {
  const UnwatchedCase& c = GetParam();
  switch (c.setup) {
    case UnwatchedCase::AttachRefused: sim::RefuseAttach(true); break;
    case UnwatchedCase::TargetOnOwnThread:
      sim::DestroyWindow(target);
      target = sim::AddWindow("Target", 1, GetCurrentThreadId());
      sim::SetForeground(target);
      thread = GetCurrentThreadId();
      break;
  }
  sim::TakeKeysLater(thread, 1);
  EXPECT_EQ(component.Push(c.typed), target);
  const TPushResult& result = component.LastPush();
  EXPECT_EQ(result.Ending, peTyped);
  EXPECT_FALSE(result.DeliveryConfirmed);
  Sleep(10);
  EXPECT_EQ(sim::TypedText(), c.typed);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Unwatched, UnwatchedKeyTest, ::testing::ValuesIn(unwatchedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
