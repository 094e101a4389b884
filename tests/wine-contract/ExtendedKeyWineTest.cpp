// A push's named keys as the receiver's low-level keyboard hook sees them: the extended-key
// flag (LLKHF_EXTENDED) on exactly the keys that a keyboard sends with the E0 prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wine-support/ReceiverProcess.h"
#include "ReceiverTyping.h"
#include "component/Typomat.h"

namespace {

struct HookedKey {
  const char* name;
  const char* key;  // as the hook reports it: "25 ext", "64"
};

// Num Lock goes twice, so the keypad is as it was; Apps comes last (it opens the edit
// control's menu), and Esc closes what it opened.
const HookedKey hookedKeys[] = {
    {"INSERT", "2D ext"}, {"DELETE", "2E ext"}, {"HOME", "24 ext"},    {"END", "23 ext"},
    {"PGUP", "21 ext"},   {"PGDN", "22 ext"},   {"LEFT", "25 ext"},    {"UP", "26 ext"},
    {"RIGHT", "27 ext"},  {"DOWN", "28 ext"},   {"NUMLOCK", "90 ext"}, {"NUMLOCK", "90 ext"},
    {"NUMPAD/", "6F ext"}, {"PRTSC", "2C ext"}, {"BREAK", "03 ext"},  {"LEFTWIN", "5B ext"},
    {"RIGHTWIN", "5C ext"},
    {"NUMPAD0", "60"}, {"NUMPAD1", "61"}, {"NUMPAD2", "62"}, {"NUMPAD3", "63"}, {"NUMPAD4", "64"},
    {"NUMPAD5", "65"}, {"NUMPAD6", "66"}, {"NUMPAD7", "67"}, {"NUMPAD8", "68"}, {"NUMPAD9", "69"},
    {"NUMPAD.", "6E"}, {"NUMPAD*", "6A"}, {"NUMPAD-", "6D"}, {"NUMPAD+", "6B"}, {"PAUSE", "13"},
    {"ENTER", "0D"},   {"TAB", "09"},     {"BS", "08"},      {"F5", "74"},
    {"APPS", "5D ext"}, {"ESC", "1B"},
};

}  // namespace

TEST(ExtendedKeys, HookSeesTheFlagOnExactlyTheExtendedKeys) {
  const std::string title = "Typomat extended keys " + std::to_string(GetCurrentProcessId());
  ReceiverProcess receiver(title);
  std::string sequence;
  std::vector<std::string> expected;
  for (const HookedKey& key : hookedKeys) {
    sequence += std::string("{") + key.name + "}";
    expected.push_back(std::string("down ") + key.key);
    expected.push_back(std::string("up ") + key.key);
  }
  TTypomat typomat(nullptr);
  typomat.SetWindowTitle(title);
  ASSERT_EQ(typomat.Push(AnsiString(sequence)), receiver.Window());
  ASSERT_EQ(typomat.LastPush().Ending, peTyped);

  const std::string difference = contract::KeyLogDifference(contract::HookKeys(receiver, expected.size()), expected);
  EXPECT_TRUE(difference.empty()) << difference;
}
