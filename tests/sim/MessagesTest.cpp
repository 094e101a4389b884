// The clock, steps of message handling and posted tasks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

// Checks how simulated time passes and what runs as it does. Step makes one PeekMessageA call,
// which moves the clock and then runs the tasks that are due; it expects no message back, so the
// test that awaits WM_QUIT calls PeekMessageA itself. BlockingWaitTest reuses this fixture for
// waits that jump the clock ahead.
class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
  MSG msg{};
  void Step() { EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)); }
};

TEST_F(MessagesTest, OnlyStepsMoveTheClock) {
  EXPECT_EQ(GetTickCount(), 0u);
  keybd_event('A', 0x1E, 0, 0);
  // Neither a key event nor an idle wait with a 500 ms limit moves the clock.
  WaitForInputIdle(reinterpret_cast<HANDLE>(42), 500);
  EXPECT_EQ(GetTickCount(), 0u);
  Step();
  EXPECT_EQ(GetTickCount(), 1u);
  sim::SetClockStep(10);
  Step();
  EXPECT_EQ(sim::Clock(), 11u);
  EXPECT_EQ(sim::FormatEvent(sim::Log().back()), "step 11");
  EXPECT_EQ(sim::Counts().messageSteps, 2u);
}

TEST_F(MessagesTest, TheClockWrapsAtTwoToTheThirtyTwo) {
  // 0xFFFFFFFE + 3 passes the 32-bit limit and leaves 1.
  sim::SetClock(0xFFFFFFFE);
  sim::SetClockStep(3);
  Step();
  EXPECT_EQ(GetTickCount(), 1u);
  EXPECT_EQ(sim::Log().back().clock, 1u);
}

TEST_F(MessagesTest, TasksRunInTheNextStepInPostingOrder) {
  std::string order;
  sim::PostTask([&] {
    order += 'a';
    sim::PostTask([&] { order += 'c'; });  // waits for the step after
  });
  sim::PostTask([&] { order += 'b'; });
  EXPECT_EQ(order, "");
  Step();
  EXPECT_EQ(order, "ab");
  Step();
  EXPECT_EQ(order, "abc");
  Step();
  EXPECT_EQ(order, "abc");
}

TEST_F(MessagesTest, ATaskSeesTheClockOfItsStep) {
  DWORD seen = 0;
  sim::SetClock(100);
  // The clock moves before the tasks run, so the task reads 100 + 1, not 100.
  sim::PostTask([&] { seen = GetTickCount(); });
  Step();
  EXPECT_EQ(seen, 101u);
}

TEST_F(MessagesTest, AFailingTaskLeavesTheRestQueued) {
  std::string order;
  sim::PostTask([&] { order += 'a'; });
  sim::PostTask([] { throw std::runtime_error("handler failed"); });
  sim::PostTask([&] { order += 'c'; });
  // The failing task leaves the queue although it throws, so the next step goes straight on to the
  // third one.
  EXPECT_THROW(Step(), std::runtime_error);
  EXPECT_EQ(order, "a");
  Step();
  EXPECT_EQ(order, "ac");
}

TEST_F(MessagesTest, ANestedStepRunsTheOlderTasksOnce) {
  std::string order;
  sim::PostTask([&] {
    order += 'a';
    sim::PostTask([&] { order += 'x'; });
    MSG inner{};
    PeekMessageA(&inner, nullptr, 0, 0, PM_REMOVE);  // as a nested message loop would
  });
  sim::PostTask([&] { order += 'b'; });
  Step();
  EXPECT_EQ(order, "abx");  // the nested step ran b and x (posted before it began)
  Step();
  EXPECT_EQ(order, "abx");
}

TEST_F(MessagesTest, AQuitComesOnceTheDueTasksHaveRun) {
  std::string order;
  sim::PostTask([&] {
    order += 'a';
    PostQuitMessage(0);
  });
  sim::PostTask([&] { order += 'b'; });
  sim::PostTaskAfter(10, [&] { order += 'z'; });  // not due: the quit does not wait for it
  // The first task posts the quit, yet the second still runs in this step before WM_QUIT is
  // returned.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  Step();
  EXPECT_EQ(order, "ab");
}

TEST_F(MessagesTest, ADelayedTaskRunsInTheFirstStepOnceItIsDue) {
  std::string order;
  sim::SetClock(0xFFFFFFFE);  // due across the wrap-around, too
  // Due at 0xFFFFFFFE + 3, which wraps to 1. The steps reach 0xFFFFFFFF, 0 and 1, so the third one
  // runs it; a plain "clock >= due" test would already pass at 0xFFFFFFFF.
  sim::PostTaskAfter(3, [&] { order += 'l'; });
  sim::PostTask([&] { order += 'n'; });
  Step();
  Step();
  EXPECT_EQ(order, "n");
  Step();
  EXPECT_EQ(order, "nl");
  EXPECT_EQ(sim::Clock(), 1u);
}

// The blocking wait: returns at once for what is already there, else the clock jumps.
class BlockingWaitTest : public MessagesTest {
 protected:
  // Manual-reset and initially unset. It is created with the fixture object, before SetUp calls
  // sim::Reset, so these tests rely on the handle outliving a reset.
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // With one handle, WAIT_OBJECT_0 means the event and WAIT_OBJECT_0 + 1 means a message.
  DWORD Wait(DWORD ms) { return MsgWaitForMultipleObjectsEx(1, &event, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE); }
};

TEST_F(BlockingWaitTest, SleepsUntilTheTimeOutInWholeSteps) {
  sim::SetClock(100);
  sim::SetClockStep(16);
  // 40 ms takes three steps of 16, so the clock ends at 100 + 48 = 148.
  EXPECT_EQ(Wait(40), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(sim::Clock(), 148u);
  EXPECT_EQ(sim::Counts().messageSteps, 0u);
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::FormatEvent(sim::Log()[0]), "wait 40 until 148");
  EXPECT_EQ(Wait(0), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(sim::Clock(), 148u);
}

TEST_F(BlockingWaitTest, WakesForAMessageThatIsThereOrComes) {
  sim::PostTask([] {});
  EXPECT_EQ(Wait(1000), DWORD(WAIT_OBJECT_0 + 1));
  EXPECT_EQ(sim::Clock(), 0u);
  Step();
  sim::PostTaskAfter(30, [] {});
  // The step above left the clock at 1, so the task falls due at 31 and the wait ends there
  // instead of running its full 1000 ms.
  EXPECT_EQ(Wait(1000), DWORD(WAIT_OBJECT_0 + 1));
  EXPECT_EQ(sim::Clock(), 31u);
  Step();
  PostQuitMessage(0);
  EXPECT_EQ(Wait(1000), DWORD(WAIT_OBJECT_0 + 1));
}

TEST_F(BlockingWaitTest, ASetEventEndsTheWaitUntilItIsReset) {
  SetEvent(event);
  EXPECT_EQ(Wait(1000), DWORD(WAIT_OBJECT_0));
  EXPECT_EQ(Wait(1000), DWORD(WAIT_OBJECT_0)) << "a manual-reset event stays set";
  ResetEvent(event);
  EXPECT_EQ(Wait(10), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(sim::Clock(), 10u);

  // Auto-reset and initially set: the first wait uses up the signal, so the second times out.
  HANDLE once = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &once, 5, QS_ALLINPUT, 0), DWORD(WAIT_OBJECT_0));
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &once, 5, QS_ALLINPUT, 0), DWORD(WAIT_TIMEOUT));
}

TEST_F(BlockingWaitTest, AWaitThatNothingCouldEndFailsLoudly) {
  // The event is unset and no task or quit is pending, so an endless wait throws instead of
  // hanging the test.
  EXPECT_THROW(Wait(INFINITE), std::logic_error);
}

TEST_F(MessagesTest, InputIdleWaitsAreLogged) {
  EXPECT_EQ(WaitForInputIdle(reinterpret_cast<HANDLE>(1234), 250), 0u);
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].kind, sim::EventKind::InputIdleWait);
  EXPECT_EQ(sim::FormatEvent(sim::Log()[0]), "idle 1234 250");
  EXPECT_EQ(sim::Counts().inputIdleWaits, 1u);
}

}  // namespace
