// What typomat says when a push stops at a key press it sent (exit status 4): what became of that
// key, for each way the watch of its arrival ends. The push runs on the simulated desktop, its
// target's thread taking its keys later than they are sent, and its result goes through the same
// outcome as typomat's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/LateTarget.h"
#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/PushOutcome.h"

namespace {

struct FateCase {
  const char* name;
  DWORD delay;
  LateTarget::Scene scene;
  const char* message;
};

void PrintTo(const FateCase& c, std::ostream* out) { *out << c.name; }

using enum LateTarget::Scene;

const FateCase fateCases[] = {
    {"ReachedNoWindow", 6, OtherComesInFront,
     "typomat: stopped after 2 keys: 'Other' came in front as key 2 was on its way; key 2 reached no window, "
     "and none of our keys reached it"},
    {"ReachedNoWindowWithNoneInFront", 6, TargetLosesFront,
     "typomat: stopped after 2 keys: the target lost the front as key 2 was on its way; key 2 reached no window"},
    {"WentIntoABox", 6, BoxComesUp,
     "typomat: stopped after 2 keys: 'Box' came in front; key 2 went into it, not into the target"},
    {"TakenAsTheActiveWindowChanged", 1, BoxComesUpAsTaken,
     "typomat: stopped after 2 keys: 'Box' came in front as key 2 was on its way; key 2 may or may not have reached "
     "the target"},
    {"WaitingWhileAnotherProgramStaysInFront", 300, OtherComesInFront,
     "typomat: stopped after 2 keys: 'Other' came in front as key 2 was on its way; key 2 may or may not have reached "
     "the target"},
    {"NotTakenInTime", 1, StopsTaking,
     "typomat: stopped after 2 keys: the target did not take key 2 within 30 s; it may still arrive"},
};

class KeyFateMessageTest : public LateTarget, public ::testing::WithParamInterface<FateCase> {};

TEST_P(KeyFateMessageTest, SaysWhatBecameOfTheKeyItStoppedAt) {
  const FateCase& c = GetParam();
  sim::TakeKeysLater(thread, c.delay);
  Play(c.scene);
  const HWND typedInto = component.Push("aBc");
  cli::Options options;
  options.hasTitle = true;
  options.title = "Target";
  const cli::PushOutcome outcome = cli::OutcomeOf(typedInto, component.LastPush(), options);
  EXPECT_EQ(outcome.status, cli::ExitTargetLost);
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_TRUE(outcome.warnings.empty());
}

// The bound is --key-timeout's: the message names it.
TEST_F(LateTarget, NotTakenWithinTheKeyTimeoutNamesIt) {
  sim::TakeKeysLater(thread, 1);
  Play(StopsTaking);
  component.SetKeyArrivalTimeout(5000);
  const HWND typedInto = component.Push("aBc");
  cli::Options options;
  options.hasTitle = true;
  options.title = "Target";
  options.keyTimeoutSeconds = 5;
  const cli::PushOutcome outcome = cli::OutcomeOf(typedInto, component.LastPush(), options);
  EXPECT_EQ(outcome.status, cli::ExitTargetLost);
  EXPECT_EQ(outcome.message, "typomat: stopped after 2 keys: the target did not take key 2 within 5 s; it may still arrive");
}

INSTANTIATE_TEST_SUITE_P(Verdicts, KeyFateMessageTest, ::testing::ValuesIn(fateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
