// Run on a display whose keymap the test scripts set to US English (scripts/display.sh).
#include <gtest/gtest.h>

#include "KeyScanContract.h"
#include "tests/wine-support/ReceiverProcess.h"
#include "ReceiverTyping.h"
#include "winapi/winapi.h"

namespace {

constexpr unsigned UsEnglishId = 0x0409;

// The low word of a layout handle is its language identifier, so 0x04090409 gives 0x0409; thread 0
// means the calling thread.
unsigned KeyboardLanguage() { return LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))); }

}  // namespace

TEST(UsKeymap, VkKeyScanAnswersAsWindowsForEveryPrintableCharacter) {
  // Stops here on a wrong keymap, which would otherwise show up as many misleading mismatches
  // below.
  ASSERT_EQ(KeyboardLanguage(), UsEnglishId) << "the display's keymap is not US English";
  for (char character : contract::PrintableAscii())
    EXPECT_EQ(VkKeyScanA(character), contract::KeyScanAnswer(contract::UsEnglish(), character))
        << "character '" << character << "'";
}

TEST(UsKeymap, EveryPrintableCharacterArrivesWithItsKeys) {
  const std::string text = contract::PrintableAscii();
  std::vector<std::string> expected;
  for (char character : text) {
    // 'A' answers 0x141, which becomes down 10, down 41, up 41, up 10.
    std::vector<std::string> keys = contract::KeysOf(contract::KeyScanAnswer(contract::UsEnglish(), character));
    expected.insert(expected.end(), keys.begin(), keys.end());
  }

  ReceiverProcess receiver("Typomat US keymap receiver");
  // Not an ASSERT: when the text does not arrive, the key log is still compared and can show where
  // the keys went astray.
  EXPECT_TRUE(contract::TypeIntoReceiver(receiver, text, text)) << "received: \"" << receiver.Text() << '"';
  const std::string difference = contract::KeyLogDifference(contract::HookKeys(receiver, expected.size()), expected);
  EXPECT_TRUE(difference.empty()) << difference;
}
