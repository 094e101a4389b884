// What typomat says when another push keeps the keyboard past --busy-timeout (exit status 7): the
// push runs on the simulated desktop while another process holds the push lock, and its result
// goes through the same outcome as typomat's.
#include <gtest/gtest.h>

#include "component/push/PushLock.h"
#include "tests/support/TargetInFront.h"
#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/PushOutcome.h"

namespace {

using BusyMessageTest = TargetInFront;

TEST_F(BusyMessageTest, SaysThatAnotherPushKeptTheKeyboardAndThatNothingWasTyped) {
  sim::HoldMutex(Typomat::PushLockName, 4242);
  component.SetBusyTimeout(3000);
  const HWND typedInto = component.Push("abc");
  cli::Options options;
  options.busySeconds = 3;
  const cli::PushOutcome outcome = cli::OutcomeOf(typedInto, component.LastPush(), options);
  EXPECT_EQ(outcome.status, cli::ExitBusy);
  EXPECT_EQ(outcome.message,
            "typomat: another push kept the keyboard for 3 s (typomat or another program typing); nothing was typed. "
            "Wait for it, or give --busy-timeout more seconds");
  EXPECT_EQ(sim::KeyEvents(), std::vector<std::string>{});
}

}  // namespace
