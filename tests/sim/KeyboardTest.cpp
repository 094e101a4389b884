// The key-state table, injected key events and the keyboard-speed query.
#include <gtest/gtest.h>

#include <vector>

#include "winapi/sim/SimDesktop.h"

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
};

TEST_F(KeyboardTest, KeyEventsDriveTheKeyStateAndTheLog) {
  HWND editor = sim::AddWindow("Editor");
  sim::SetForeground(editor);
  keybd_event(VK_SHIFT, 0x2A, 0, 0);
  EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  keybd_event('A', 0x1E, 0, 0);
  EXPECT_EQ(sim::KeysDown(), (std::vector<int>{VK_SHIFT, 'A'}));
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_SHIFT, 0x2A, KEYEVENTF_KEYUP, 0);
  EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  EXPECT_TRUE(sim::KeysDown().empty());

  EXPECT_EQ(sim::KeyEvents(),
            (std::vector<std::string>{"down 10 2A", "down 41 1E", "up 41 1E", "up 10 2A"}));
  for (const auto& event : sim::Log()) EXPECT_EQ(event.window, editor);
  EXPECT_EQ(sim::Counts().keyDowns, 2u);
  EXPECT_EQ(sim::Counts().keyUps, 2u);
}

TEST_F(KeyboardTest, PhysicalKeysShareTheTable) {
  sim::SetPhysicalKey(VK_CONTROL, true);
  sim::SetPhysicalKey(VK_MENU, true);
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0x8000);
  EXPECT_EQ(sim::KeysDown(), (std::vector<int>{VK_CONTROL, VK_MENU}));
  keybd_event(VK_MENU, 0x38, KEYEVENTF_KEYUP, 0);  // a synthetic release lets go of it too
  EXPECT_FALSE(sim::IsKeyDown(VK_MENU));
  sim::SetPhysicalKey(VK_CONTROL, false);
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  EXPECT_TRUE(sim::Log().size() == 1) << "only the injected event is logged";
  EXPECT_THROW(sim::SetPhysicalKey(256, true), std::out_of_range);
}

TEST_F(KeyboardTest, KeyEventsWithNoForegroundWindow) {
  keybd_event(VK_F2, 0x3C, 0, 0);
  ASSERT_EQ(sim::Log().size(), 1u);
  EXPECT_EQ(sim::Log()[0].window, nullptr);
}

INPUT KeyInput(WORD vk, WORD scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

// A Unicode packet arrives as VK_PACKET with its character, and holds VK_PACKET down in the key
// state from its press to a packet's release, as under Wine; other keyboard inputs are key events
// as keybd_event sends them.
TEST_F(KeyboardTest, SendInputLogsPacketsAsTheirCharacters) {
  HWND editor = sim::AddWindow("Editor");
  sim::SetForeground(editor);
  INPUT inputs[] = {
      KeyInput(0, 0x00E9, KEYEVENTF_UNICODE), KeyInput(0, 0x20AC, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP),
      KeyInput('A', 0x1E, 0), KeyInput('A', 0x1E, KEYEVENTF_KEYUP),
  };
  EXPECT_EQ(SendInput(4, inputs, sizeof(INPUT)), 4u);
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down E7 U+00E9", "up E7 U+20AC", "down 41 1E", "up 41 1E"}));
  EXPECT_EQ(sim::Log()[0].character, u'\u00E9');
  EXPECT_EQ(sim::Log()[0].window, editor);
  EXPECT_EQ(sim::Counts().keyDowns, 2u);
  EXPECT_EQ(sim::TypedText(), "\u00E9a") << "a packet's press types its character, in UTF-8";

  sim::ClearLog();
  SendInput(1, inputs, sizeof(INPUT));
  EXPECT_EQ(sim::KeysDown(), std::vector<int>{VK_PACKET});
  EXPECT_NE(GetKeyState(VK_PACKET) & 0x8000, 0);
  EXPECT_EQ(SendInput(1, &inputs[1], sizeof(INPUT) - 1), 0u) << "a wrong size is refused";
  EXPECT_EQ(sim::Log().size(), 1u);
  SendInput(1, &inputs[1], sizeof(INPUT));
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(KeyboardTest, KeyboardSpeedQuery) {
  DWORD speed = 99;
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  EXPECT_EQ(speed, 31u);
  sim::SetKeyboardSpeed(15);
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  EXPECT_EQ(speed, 15u);
  sim::SetKeyboardSpeed(0, false);
  speed = 99;
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  EXPECT_EQ(speed, 99u) << "a failed query leaves the variable alone";
}

}  // namespace

// Caps Lock's light flips with each press of its key (not with the release, nor with a press
// while it is down), and GetKeyState shows it in bit 1 beside the down bit.
TEST_F(KeyboardTest, CapsLockTogglesOnEachPress) {
  sim::SetCapsLock(true);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
  EXPECT_TRUE(sim::Log().empty()) << "the user's state is set without a log entry";
  keybd_event(VK_CAPITAL, 0x3A, 0, 0);
  EXPECT_EQ(static_cast<unsigned short>(GetKeyState(VK_CAPITAL)), 0x8000u);
  keybd_event(VK_CAPITAL, 0x3A, 0, 0);  // a repeat
  keybd_event(VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP, 0);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
  EXPECT_FALSE(sim::CapsLockOn());
  keybd_event(VK_CAPITAL, 0x3A, 0, 0);
  keybd_event(VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(sim::CapsLockOn());
}

void Tap(BYTE vk, bool shift = false) {
  if (shift) keybd_event(VK_SHIFT, 0x2A, 0, 0);
  keybd_event(vk, 0, 0, 0);
  keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
  if (shift) keybd_event(VK_SHIFT, 0x2A, KEYEVENTF_KEYUP, 0);
}

// Caps Lock turns the case of letters, umlauts too, and Shift turns it back; digits and the
// sharp s keep theirs.
TEST_F(KeyboardTest, TypedTextAppliesCapsLockToLetters) {
  HWND editor = sim::AddWindow("Editor");
  sim::SetForeground(editor);
  sim::SetLayout(sim::Layout::German);
  sim::SetCapsLock(true);
  Tap('A');
  Tap('A', true);
  Tap('1');
  Tap(0xDE);  // a umlaut
  Tap(0xDB);  // sharp s
  Tap(VK_CAPITAL);
  Tap('A');
  EXPECT_EQ(sim::TypedText(), "Aa1\u00C4\u00DF" "a");
}

// Each thread has a layout; the Ex lookups answer through the one named, the others through the
// program thread's, and a window's keys are read with its own thread's.
TEST_F(KeyboardTest, LayoutsPerThread) {
  const HWND german = sim::AddWindow("Editor");
  const DWORD thread = sim::WindowThread(german);
  sim::SetThreadLayout(thread, sim::Layout::German);
  const HKL de = GetKeyboardLayout(thread);
  EXPECT_EQ(de, sim::LayoutHandle(sim::Layout::German));
  EXPECT_EQ(GetKeyboardLayout(0), sim::LayoutHandle(sim::Layout::UsEnglish));
  EXPECT_EQ(GetKeyboardLayout(sim::ProgramThread()), GetKeyboardLayout(0));
  EXPECT_EQ(VkKeyScanExA('@', de), 0x0651);
  EXPECT_EQ(VkKeyScanA('@'), 0x0132);
  EXPECT_EQ(MapVirtualKeyExA('Z', MAPVK_VK_TO_VSC, de), 0x15u);
  EXPECT_EQ(MapVirtualKeyA('Z', MAPVK_VK_TO_VSC), 0x2Cu);

  sim::SetForeground(german);
  Tap('2', true);  // US "@", German '"'
  keybd_event(VK_CONTROL, 0x1D, 0, 0);
  keybd_event(VK_MENU, 0x38, 0, 0);
  Tap('Q');  // AltGr+Q
  keybd_event(VK_CONTROL, 0x1D, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_MENU, 0x38, KEYEVENTF_KEYUP, 0);
  sim::SetForeground(sim::AddWindow("Other"));
  Tap('2', true);
  EXPECT_EQ(sim::TypedText(), "\"@@");

  sim::SetLayout(sim::Layout::German);
  EXPECT_EQ(GetKeyboardLayout(0), de) << "SetLayout gives every thread the one layout";
}
