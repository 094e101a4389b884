// Run on a display whose keymap is German, with Wine in a German UTF-8 locale: the stage
// "windows-german" of scripts/test sets both up.
#include <gtest/gtest.h>

#include <map>

#include "KeyScanContract.h"
#include "tests/wine-support/ReceiverProcess.h"
#include "ReceiverTyping.h"
#include "winapi/winapi.h"

namespace {

constexpr unsigned GermanId = 0x0407;

unsigned KeyboardLanguage() { return LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))); }

// What Wine answers: the German layout's answer, or the named difference.
short WineAnswer(char character) {
  for (const contract::WineDifference& d : contract::WineGermanDifferences())
    if (d.character == character) return d.wine;
  return contract::KeyScanAnswer(contract::German(), character);
}

std::string Characters() { return contract::PrintableAscii() + contract::GermanBeyondAscii(); }

class GermanKeymap : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(KeyboardLanguage(), GermanId) << "the display's keymap is not German";
    ASSERT_EQ(GetOEMCP(), 850u) << "Wine does not run in a German locale";
  }
};

}  // namespace

TEST_F(GermanKeymap, VkKeyScanAnswersAsWindowsWhereNoDifferenceIsNamed) {
  for (char character : Characters())
    EXPECT_EQ(VkKeyScanA(character), WineAnswer(character)) << "character " << contract::Printable({character});
}

TEST_F(GermanKeymap, AtIsAltGrQAndZAndYSwapKeys) {
  ReceiverProcess receiver("Typomat German receiver");
  // "@" is one of the characters Wine does not deliver; z and y are.
  ASSERT_NE(contract::WineGermanUndelivered().find('@'), std::string::npos);
  ASSERT_TRUE(contract::TypeIntoReceiver(receiver, "@zy", "zy")) << "received: \"" << receiver.Text() << '"';
  const std::vector<std::string> expected = {"down 11", "down 12", "down 51", "up 51", "up 11", "up 12",
                                             "down 5A", "up 5A", "down 59", "up 59"};
  EXPECT_EQ(contract::HookKeys(receiver, expected.size()), expected);
  // The key right of T types z, the one left of X types y: US English has them the other way.
  EXPECT_EQ(MapVirtualKeyA('Z', MAPVK_VK_TO_VSC), 0x15u);
  EXPECT_EQ(MapVirtualKeyA('Y', MAPVK_VK_TO_VSC), 0x2Cu);
}

// Every character is typed with the keys of the German layout where Wine agrees with Windows,
// and with Wine's own keys where the table names a difference; a character without a key (a
// dead key's, or one that Wine cannot look up) as a Unicode packet. Every character arrives
// but those that Wine does not deliver.
TEST_F(GermanKeymap, EveryCharacterArrivesWithTheLayoutsKeys) {
  const std::string text = Characters();
  std::vector<std::string> expected;
  std::string arriving;
  for (char character : text) {
    const short answer = WineAnswer(character);
    std::vector<std::string> keys = contract::KeysOf(answer);
    expected.insert(expected.end(), keys.begin(), keys.end());
    if (contract::WineGermanUndelivered().find(character) == std::string::npos) arriving += character;
  }

  ReceiverProcess receiver("Typomat German receiver");
  EXPECT_TRUE(contract::TypeIntoReceiver(receiver, text, arriving))
      << "received: \"" << contract::Printable(receiver.Text()) << "\"\nexpected: \"" << contract::Printable(arriving)
      << '"';
  const std::string difference = contract::KeyLogDifference(contract::HookKeys(receiver, expected.size()), expected);
  EXPECT_TRUE(difference.empty()) << difference;
}
