// The extended notation and scan codes as the receiver's low-level keyboard hook sees them under
// Wine: a Win chord is Win held over the key, a key held by DOWN that the sequence never releases
// is released at the end, and keys sent as scan codes arrive with the keyboard's codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wine-support/ReceiverProcess.h"
#include "tests/wine-support/WaitUntil.h"
#include "ReceiverTyping.h"
#include "component/Typomat.h"

namespace {

std::string Title(const char* what) { return std::string("Typomat ") + what + " " + std::to_string(GetCurrentProcessId()); }

bool KeyDown(int virtualKey) { return (static_cast<unsigned short>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0; }

void Push(const ReceiverProcess& receiver, const std::string& title, const std::string& sequence, bool scanCodes) {
  TTypomat typomat(nullptr);
  typomat.SetWindowTitle(AnsiString(title));
  typomat.SetExtendedNotation(true);
  typomat.SetScanCodes(scanCodes);
  ASSERT_EQ(typomat.Push(AnsiString(sequence)), receiver.Window());
  ASSERT_EQ(typomat.LastPush().Ending, peTyped);
}

}  // namespace

TEST(ExtendedNotationUnderWine, AWinChordArrivesAsWinHeldOverTheKey) {
  const std::string title = Title("Win chord");
  ReceiverProcess receiver(title);
  Push(receiver, title, "{LWIN DOWN}r{LWIN UP}", false);
  const std::vector<std::string> expected = {"down 5B ext", "down 52", "up 52", "up 5B ext"};
  const std::string difference = contract::KeyLogDifference(contract::HookKeys(receiver, expected.size()), expected);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_FALSE(KeyDown(VK_LWIN));
}

TEST(ExtendedNotationUnderWine, AKeyHeldByDownIsReleasedAtTheEnd) {
  const std::string title = Title("held Ctrl");
  ReceiverProcess receiver(title);
  Push(receiver, title, "{CTRL DOWN}{HOME}", false);
  const std::vector<std::string> expected = {"down 11", "down 24 ext", "up 24 ext", "up 11"};
  const std::string difference = contract::KeyLogDifference(contract::HookKeys(receiver, expected.size()), expected);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_FALSE(KeyDown(VK_CONTROL));
  EXPECT_FALSE(KeyDown(VK_LCONTROL));
}

// The scan codes of a set-1 keyboard, the E0 keys with the flag, and the virtual keys sent with
// them; the letter and the digit arrive as text. (What the keypad types there follows Wine's Num
// Lock, which the test leaves alone.)
TEST(ExtendedNotationUnderWine, ScanCodesArriveForLettersDigitsArrowsAndTheKeypad) {
  const std::string title = Title("scan codes");
  ReceiverProcess receiver(title);
  Push(receiver, title, "a7{NUMPAD5}{NUMPAD.}{NUMPAD/}{LEFT}", true);
  const std::vector<std::string> expected = {
      "down 41 1E", "up 41 1E", "down 37 08", "up 37 08", "down 65 4C", "up 65 4C",
      "down 6E 53", "up 6E 53", "down 6F 35 ext", "up 6F 35 ext", "down 25 4B ext", "up 25 4B ext",
  };
  std::vector<std::string> seen;
  WaitUntil(
      [&] {
        seen = receiver.ScanLog();
        return seen.size() >= expected.size();
      },
      milliseconds(10000), milliseconds(100));
  const std::string difference = contract::KeyLogDifference(seen, expected);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_TRUE(WaitUntil([&] { return receiver.Text().rfind("a7", 0) == 0; }, milliseconds(10000)))
      << contract::Printable(receiver.Text());
}
