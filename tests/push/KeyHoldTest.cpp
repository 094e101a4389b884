// Holding each tapped key down for KeyHoldTime: characters, named keys, keypad escapes and
// Unicode packets alike; modifiers are held over their keys as ever, and a push that stops
// during a hold still lets its key go.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class KeyHoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Target"));
  }
  void TearDown() override { EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down"; }

  // Each key's press and release as "VK:held-for", in the order of the releases.
  static std::vector<std::string> HeldTimes() {
    std::map<int, DWORD> pressedAt;
    std::vector<std::string> held;
    for (const sim::Event& event : sim::Log()) {
      const int key = event.vk == VK_PACKET ? 0x10000 + event.character : event.vk;
      if (event.kind == sim::EventKind::KeyDown) pressedAt[key] = event.clock;
      if (event.kind != sim::EventKind::KeyUp) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%X:%u", key, event.clock - pressedAt[key]);
      held.push_back(text);
    }
    return held;
  }

  TTypomat component{nullptr};
};

TEST_F(KeyHoldTest, EveryTapIsHeldForTheHoldTime) {
  component.SetKeyHoldTime(30);
  component.Push("a{F2}\xFC+b{\\065}");  // a, F2, a packet for u-umlaut, Shift+B, Alt+keypad 0 6 5
  // The keypad digits under Alt are taps too; Shift and Alt are held over their keys, so they
  // are down longer.
  EXPECT_EQ(HeldTimes(), (std::vector<std::string>{"41:30", "71:30", "100FC:30", "42:30", "10:30", "60:30",
                                                   "66:30", "65:30", "12:90"}));
}

TEST_F(KeyHoldTest, WithoutAHoldTimeAKeyGoesUpAtOnce) {
  for (const int hold : {0, -1}) {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Target"));
    component.SetKeyHoldTime(hold);
    component.Push("a\xFC");
    EXPECT_EQ(HeldTimes(), (std::vector<std::string>{"41:0", "100FC:0"})) << hold;
  }
}

TEST_F(KeyHoldTest, MessagesAreHandledDuringTheHold) {
  bool handled = false;
  sim::PostTaskAfter(10, [&handled] { handled = sim::IsKeyDown('A'); });
  component.SetKeyHoldTime(30);
  component.Push("a");
  EXPECT_TRUE(handled) << "the task ran while A was down";
}

TEST_F(KeyHoldTest, AStopDuringTheHoldLetsTheKeyGo) {
  sim::PostTaskAfter(10, [] { Typomat::RequestStop(); });
  component.SetKeyHoldTime(30);
  EXPECT_EQ(component.Push("+ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_EQ(component.LastPush().KeysSent, 0);
  // A went down, then up in the step of message handling that took the stop (the clock moves
  // one step past the task's time), and Shift after it; B never went down.
  EXPECT_EQ(HeldTimes(), (std::vector<std::string>{"41:11", "10:11"}));
}

}  // namespace
