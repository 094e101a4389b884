// Caps Lock on, as a user leaves it: typomat.exe's text arrives as written, and a letter the
// user types afterwards still arrives in capitals. typomat.exe is a program just started, whose
// own key state has seen none of the user's keys: the light must be read where the keys go.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/wine-support/ConsoleRun.h"
#include "tests/wine-support/OwnFolder.h"
#include "tests/wine-support/ReceiverProcess.h"

namespace {

// The user's keys.
void UserTaps(const std::string& keys) {
  for (const char key : keys) {
    const BYTE vk = static_cast<BYTE>(key);
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    keybd_event(vk, scan, 0, 0);
    keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
  }
}

const std::string CapsLock(1, static_cast<char>(VK_CAPITAL));

class CapsLockWine : public ::testing::Test {
 protected:
  void SetUp() override {
    title_ = "Typomat caps lock " + std::to_string(GetCurrentProcessId());
    receiver_ = std::make_unique<ReceiverProcess>(title_);
    SetForegroundWindow(receiver_->Window());
    for (int waited = 0; waited < 5000 && GetForegroundWindow() != receiver_->Window(); waited += 10) Sleep(10);
  }
  void TearDown() override {
    // The next test types on a keyboard without Caps Lock: the user turns it off, and a letter
    // shows that it is.
    const std::string text = receiver_->Text();
    UserTaps(CapsLock + "Z");
    receiver_->WaitForText(text + "z", 30000);
  }

  std::string title_;
  std::unique_ptr<ReceiverProcess> receiver_;
};

}  // namespace

TEST_F(CapsLockWine, TypomatExeTypesAsWrittenAndTheUserKeepsCapitals) {
  UserTaps(CapsLock + "Q");  // Caps Lock on, and a letter that shows it
  ASSERT_TRUE(receiver_->WaitForText("Q", 30000)) << "received: \"" << receiver_->Text() << '"';

  ConsoleRun typomat(OwnFolder() + "typomat.exe", "--title \"" + title_ + "\" \"Hello World 1!\"", 60000);
  const ConsoleResult result = typomat.Finish();
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver_->WaitForText("QHello World 1!", 60000)) << "received: \"" << receiver_->Text() << '"';

  UserTaps("X");  // unshifted
  EXPECT_TRUE(receiver_->WaitForText("QHello World 1!X", 60000)) << "received: \"" << receiver_->Text() << '"';
}
