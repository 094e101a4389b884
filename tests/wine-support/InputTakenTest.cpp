// InputTaken against Wine's notepad, which takes typed keys slowly: right after they were sent
// most are still queued, and once InputTaken says so the window holds every one.
#include <gtest/gtest.h>

#include <string>

#include "tests/wine-support/EditWindowProcess.h"
#include "tests/wine-support/InputTaken.h"

namespace {

void Tap(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, input, sizeof(INPUT)), 2u);
}

}  // namespace

TEST(InputTaken, ReturnsOnceTheWindowHasTakenEveryKeySentBefore) {
  EditWindowProcess notepad("notepad.exe");
  ASSERT_TRUE(BringToFront(notepad.Window()));
  std::wstring sent;
  for (int i = 0; i < 300; ++i) {
    Tap(static_cast<WORD>('A' + i % 26));
    sent += static_cast<wchar_t>(L'a' + i % 26);
  }
  ASSERT_TRUE(InputTaken({notepad.Edit()}, milliseconds(120000)));
  EXPECT_EQ(notepad.Text(), sent);
}
