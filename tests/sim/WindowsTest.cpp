// Windows: stacking order and enumeration, the foreground window, titles.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "winapi/sim/SimDesktop.h"

namespace {

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    a = sim::AddWindow("Alpha", 10);
    b = sim::AddWindow("Bravo", 20);
    c = sim::AddWindow("Charlie", 30);
  }
  HWND a = nullptr, b = nullptr, c = nullptr;
};

struct Walk {
  std::vector<HWND> visited;
  HWND stopAt = nullptr;
  HWND destroyOnVisit = nullptr;  // destroyed while the walk visits the first window
};

BOOL CALLBACK Visit(HWND window, LPARAM context) {
  auto& walk = *reinterpret_cast<Walk*>(context);
  walk.visited.push_back(window);
  if (walk.destroyOnVisit && IsWindow(walk.destroyOnVisit)) sim::DestroyWindow(walk.destroyOnVisit);
  return window == walk.stopAt ? FALSE : TRUE;
}

TEST_F(WindowsTest, EnumerationGoesFromTheTopDown) {
  Walk walk;
  EXPECT_TRUE(EnumWindows(Visit, reinterpret_cast<LPARAM>(&walk)));
  EXPECT_EQ(walk.visited, (std::vector<HWND>{a, b, c}));
  EXPECT_EQ(sim::Windows(), walk.visited);
}

TEST_F(WindowsTest, HiddenWindowsAreEnumeratedInTheirPlace) {
  sim::SetWindowVisible(b, false);
  EXPECT_FALSE(sim::WindowVisible(b));
  Walk walk;
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&walk));
  EXPECT_EQ(walk.visited, (std::vector<HWND>{a, b, c}));
}

TEST_F(WindowsTest, EnumerationStopsWhenTheCallbackSaysSo) {
  Walk walk;
  walk.stopAt = b;
  EXPECT_FALSE(EnumWindows(Visit, reinterpret_cast<LPARAM>(&walk)));
  EXPECT_EQ(walk.visited, (std::vector<HWND>{a, b}));
}

TEST_F(WindowsTest, WindowsDestroyedDuringTheWalkAreSkipped) {
  Walk walk;
  walk.destroyOnVisit = b;
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&walk));
  EXPECT_EQ(walk.visited, (std::vector<HWND>{a, c}));

  Walk self;  // a callback that destroys the window it is visiting
  self.destroyOnVisit = a;
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&self));
  EXPECT_EQ(self.visited, (std::vector<HWND>{a, c}));
}

TEST_F(WindowsTest, ForegroundChangesAreLoggedOnlyWhenTheyHappen) {
  EXPECT_TRUE(SetForegroundWindow(b));
  EXPECT_EQ(GetForegroundWindow(), b);
  EXPECT_TRUE(SetForegroundWindow(b));
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].kind, sim::EventKind::Foreground);
  EXPECT_EQ(sim::Log()[0].window, b);
  EXPECT_EQ(sim::FormatEvent(sim::Log()[0]), "foreground Bravo");
  EXPECT_EQ(sim::Windows(), (std::vector<HWND>{b, a, c})) << "the foreground window is raised";
}

TEST_F(WindowsTest, RefusedOrInvalidActivationChangesNothing) {
  sim::SetForeground(a);
  sim::RefuseForeground(true);
  EXPECT_FALSE(SetForegroundWindow(c));
  EXPECT_EQ(GetForegroundWindow(), a);
  sim::RefuseForeground(false);
  EXPECT_FALSE(SetForegroundWindow(nullptr));
  sim::DestroyWindow(b);
  EXPECT_FALSE(SetForegroundWindow(b));
  EXPECT_EQ(GetForegroundWindow(), a);
  EXPECT_TRUE(sim::Log().empty());
  EXPECT_EQ(sim::Windows(), (std::vector<HWND>{a, c}));
}

TEST_F(WindowsTest, DestroyedWindowsStayInvalid) {
  sim::SetForeground(c);
  sim::DestroyWindow(c);
  EXPECT_FALSE(IsWindow(c));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(sim::WindowTitle(c), "");
  HWND d = sim::AddWindow("Delta");
  EXPECT_NE(d, c);
  sim::Reset();
  EXPECT_FALSE(IsWindow(a));
  EXPECT_NE(sim::AddWindow("Echo"), a) << "handles are not reused after a reset either";
  EXPECT_THROW(sim::DestroyWindow(a), std::invalid_argument);
}

TEST_F(WindowsTest, TitlesAreCutToTheBuffer) {
  const std::string longTitle(300, 'x');
  sim::SetWindowTitle(a, longTitle);
  char buffer[256];
  EXPECT_EQ(GetWindowTextA(a, buffer, 255), 254);
  EXPECT_EQ(std::string(buffer), longTitle.substr(0, 254));
  EXPECT_EQ(lstrlenA(buffer), 254);

  EXPECT_EQ(GetWindowTextA(b, buffer, 3), 2);
  EXPECT_STREQ(buffer, "Br");
  EXPECT_EQ(GetWindowTextA(b, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");

  sim::DestroyWindow(c);
  buffer[0] = 'z';
  EXPECT_EQ(GetWindowTextA(c, buffer, 255), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(sim::WindowProcess(b), 20u);
}

TEST_F(WindowsTest, EachWindowHasAThreadOfItsOwnUnlessOneIsNamed) {
  HWND dialog = sim::AddWindow("Save As", 10, sim::WindowThread(a));
  DWORD process = 0;
  EXPECT_EQ(GetWindowThreadProcessId(dialog, &process), sim::WindowThread(a));
  EXPECT_EQ(process, 10u);
  EXPECT_NE(sim::WindowThread(a), 0u);
  EXPECT_NE(sim::WindowThread(a), sim::WindowThread(b));
  sim::DestroyWindow(dialog);
  EXPECT_EQ(GetWindowThreadProcessId(dialog, &process), 0u);
  EXPECT_EQ(process, 0u);
  EXPECT_EQ(GetWindowThreadProcessId(c, nullptr), sim::WindowThread(c));
}

// What happens between two key events: the action runs right after the one it counts to.
TEST_F(WindowsTest, ActionsRunBetweenKeyEvents) {
  sim::SetForeground(a);
  keybd_event('X', 0x2D, 0, 0);
  sim::AfterKeyEvents(2, [this] {
    sim::RefuseForeground(true);
    sim::DestroyWindow(a);
  });
  keybd_event('A', 0x1E, 0, 0);
  EXPECT_TRUE(IsWindow(a));
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(SetForegroundWindow(b));
  ASSERT_EQ(sim::Log().size(), 3u);
  EXPECT_EQ(sim::Log()[2].window, a) << "the event itself still went to the window in front";
}

// An action may set up a new desktop and schedule the next one: that one counts from the reset
// and waits for its own key event, as one scheduled after a reset outside an action does.
TEST_F(WindowsTest, AnActionScheduledAfterAResetCountsFromTheReset) {
  for (int i = 0; i < 3; ++i) keybd_event('X', 0x2D, 0, 0);
  std::vector<std::string> ran;
  sim::AfterKeyEvents(1, [&ran] {
    ran.push_back("first");
    sim::Reset();
    sim::AfterKeyEvents(2, [&ran] { ran.push_back("second"); });
  });
  keybd_event('A', 0x1E, 0, 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  keybd_event('B', 0x30, 0, 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
