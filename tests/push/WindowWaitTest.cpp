// Waiting for the target window: the search is repeated while WaitForWindow lasts, with the
// application's messages handled (they are what brings the window up here) and a stop request
// ending the wait.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "component/push/RunningPush.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class WindowWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Editor"));
    component.SetWindowTitle("Late");
  }

  void TearDown() override { EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down"; }

  // The clock at the first key event, or -1 when none was sent.
  static long FirstKeyAt() {
    for (const sim::Event& event : sim::Log())
      if (event.kind == sim::EventKind::KeyDown) return static_cast<long>(event.clock);
    return -1;
  }

  TTypomat component{nullptr};
};

TEST_F(WindowWaitTest, AWindowThatAppearsDuringTheWaitIsTypedInto) {
  HWND late = nullptr;
  sim::PostTaskAfter(700, [&late] { late = sim::AddWindow("Late"); });
  component.SetWaitForWindow(1000);
  const HWND result = component.Push("ab");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(result, late);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(sim::TypedText(), "ab");
  // Found at the first search after it came, not at the end of the wait.
  EXPECT_GE(FirstKeyAt(), 700);
  EXPECT_LE(FirstKeyAt(), 760);
}

TEST_F(WindowWaitTest, AWindowShownOnlyLaterIsWaitedForUntilItIsShown) {
  const HWND late = sim::AddWindow("Late");
  sim::SetWindowVisible(late, false);
  sim::PostTaskAfter(300, [late] { sim::SetWindowVisible(late, true); });
  component.SetWaitForWindow(1000);
  EXPECT_EQ(component.Push("a"), late);
  EXPECT_GE(FirstKeyAt(), 300);
}

TEST_F(WindowWaitTest, WhenTheTimeIsUpNothingIsTypedAndNoWindowIsTheEnding) {
  component.SetWaitForWindow(1000);
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peNoWindow);
  EXPECT_EQ(FirstKeyAt(), -1);
  EXPECT_GE(sim::Clock(), 1000u);
  EXPECT_LT(sim::Clock(), 1010u);
}

TEST_F(WindowWaitTest, WithoutAWaitOneSearchDecides) {
  for (const int wait : {0, -5}) {
    SCOPED_TRACE(wait);
    sim::PostTaskAfter(1, [] { sim::AddWindow("Late"); });
    component.SetWaitForWindow(wait);
    EXPECT_EQ(component.Push("a"), nullptr);
    EXPECT_EQ(component.LastPush().Ending, peNoWindow);
    EXPECT_EQ(sim::Clock(), 0u);
  }
}

TEST_F(WindowWaitTest, AStopRequestEndsTheWait) {
  sim::PostTaskAfter(200, [] { Typomat::RequestStop(); });
  component.SetWaitForWindow(10000);
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_LT(sim::Clock(), 300u);
  EXPECT_EQ(FirstKeyAt(), -1);
}

TEST_F(WindowWaitTest, WithNoConditionTheWaitIsForAWindowInFront) {
  component.SetWindowTitle("");
  sim::SetForeground(nullptr);
  const HWND editor = sim::Windows().front();
  sim::PostTaskAfter(400, [editor] { sim::SetForeground(editor); });
  component.SetWaitForWindow(1000);
  EXPECT_EQ(component.Push("a"), editor);
  EXPECT_GE(FirstKeyAt(), 400);
}

}  // namespace
