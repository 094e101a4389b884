// The log: its modes and counters, and the text decoded from its key events.
#include <gtest/gtest.h>

#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

// Presses keys through Down, Up and Tap, then checks what the simulated desktop recorded:
// counters, event lines and decoded text. Each test begins with sim::Reset, so no entry or held
// key carries over from the test before.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
};

void Down(BYTE vk) { keybd_event(vk, BYTE(MapVirtualKeyA(vk, 0)), 0, 0); }
void Up(BYTE vk) { keybd_event(vk, BYTE(MapVirtualKeyA(vk, 0)), KEYEVENTF_KEYUP, 0); }
void Tap(BYTE vk) { Down(vk); Up(vk); }

TEST_F(LogTest, CountOnlyModeCountsWithoutStoring) {
  sim::SetLogMode(sim::LogMode::CountOnly);
  HWND w = sim::AddWindow("W");
  SetForegroundWindow(w);
  Tap('A');
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
  EXPECT_TRUE(sim::Log().empty());
  const sim::Counters counts = sim::Counts();
  EXPECT_EQ(counts.keyDowns, 1u);
  EXPECT_EQ(counts.keyUps, 1u);
  EXPECT_EQ(counts.foregroundChanges, 1u);
  EXPECT_EQ(counts.messageSteps, 1u);
  // Clearing the log also sets the counters back to zero, even in the mode that stores no entries.
  sim::ClearLog();
  EXPECT_EQ(sim::Counts().keyDowns, 0u);
}

TEST_F(LogTest, KeyEventLines) {
  // A line gives the virtual key, then the scan code, each as two hex digits: VK_F1 is 0x70, hence
  // "up 70 3B".
  keybd_event(0x0A, 0, 0, 0);
  keybd_event(VK_F1, 0x3B, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 0A 00", "up 70 3B"}));
}

TEST_F(LogTest, TypedTextFollowsShiftAndSkipsChords) {
  Tap('H');
  Down(VK_SHIFT);
  Tap('I');
  Tap('1');
  Up(VK_SHIFT);
  Tap(VK_SPACE);
  Tap(VK_RETURN);
  Tap(VK_TAB);
  Down(VK_CONTROL);
  Tap('C');  // a chord types nothing
  Up(VK_CONTROL);
  Down(VK_MENU);
  // Digits tapped while Alt is held add nothing to the text, whereas the keypad 7 tapped after its
  // release does.
  Tap(VK_NUMPAD0 + 6);
  Tap(VK_NUMPAD0 + 5);
  Up(VK_MENU);
  Tap(VK_F2);
  Tap(0x0A);
  Tap(VK_NUMPAD0 + 7);
  Tap(0xBF);
  EXPECT_EQ(sim::TypedText(), "hI! \n\t7/");
}

}  // namespace
