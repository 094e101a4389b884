// The clock, steps of message handling and posted tasks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
  MSG msg{};
  void Step() { EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)); }
};

TEST_F(MessagesTest, OnlyStepsMoveTheClock) {
  EXPECT_EQ(GetTickCount(), 0u);
  keybd_event('A', 0x1E, 0, 0);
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
  sim::PostTask([&] { seen = GetTickCount(); });
  Step();
  EXPECT_EQ(seen, 101u);
}

TEST_F(MessagesTest, AFailingTaskLeavesTheRestQueued) {
  std::string order;
  sim::PostTask([&] { order += 'a'; });
  sim::PostTask([] { throw std::runtime_error("handler failed"); });
  sim::PostTask([&] { order += 'c'; });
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

TEST_F(MessagesTest, InputIdleWaitsAreLogged) {
  EXPECT_EQ(WaitForInputIdle(reinterpret_cast<HANDLE>(1234), 250), 0u);
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].kind, sim::EventKind::InputIdleWait);
  EXPECT_EQ(sim::FormatEvent(sim::Log()[0]), "idle 1234 250");
  EXPECT_EQ(sim::Counts().inputIdleWaits, 1u);
}

}  // namespace
