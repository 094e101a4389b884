// Caps Lock on, as a user leaves it: a push's text arrives as written, and a letter the user
// types afterwards still arrives in capitals.
#include <gtest/gtest.h>

#include <string>

#include "tests/wine-support/ReceiverProcess.h"
#include "component/Typomat.h"

namespace {

void TapKey(BYTE vk) {
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  keybd_event(vk, scan, 0, 0);
  keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
}

bool CapsLockOn() { return (GetKeyState(VK_CAPITAL) & 1) != 0; }

// Waits until the system shows the light as wanted (a key event takes a moment to be taken).
bool WaitForCapsLock(bool on) {
  for (int waited = 0; waited < 5000; waited += 10) {
    if (CapsLockOn() == on) return true;
    Sleep(10);
  }
  return false;
}

class CapsLockOn_ : public ::testing::Test {
 protected:
  void TearDown() override {
    // The next test types on a keyboard without Caps Lock.
    if (CapsLockOn()) TapKey(VK_CAPITAL);
    WaitForCapsLock(false);
  }
};

}  // namespace

TEST_F(CapsLockOn_, PushTypesAsWrittenAndTheUserKeepsCapitals) {
  const std::string title = "Typomat caps lock " + std::to_string(GetCurrentProcessId());
  ReceiverProcess receiver(title);
  ASSERT_FALSE(CapsLockOn()) << "Caps Lock was on before the test";
  TapKey(VK_CAPITAL);  // the user's
  ASSERT_TRUE(WaitForCapsLock(true));

  TTypomat typomat(nullptr);
  typomat.SetWindowTitle(title);
  ASSERT_EQ(typomat.Push("Hello World 1!"), receiver.Window());
  EXPECT_TRUE(receiver.WaitForText("Hello World 1!", 60000)) << "received: \"" << receiver.Text() << '"';
  EXPECT_TRUE(WaitForCapsLock(true)) << "the push did not give Caps Lock back";

  TapKey('X');  // the user goes on typing, unshifted
  EXPECT_TRUE(receiver.WaitForText("Hello World 1!X", 60000)) << "received: \"" << receiver.Text() << '"';
}
