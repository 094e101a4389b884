#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ReceiverProcess.h"
#include "TypingContract.h"
#include "component/KeystrokeOutput.h"

namespace {

// The hook reports the side of a modifier (left Shift A0, ...); keystroke output sends the
// side-neutral keys.
std::string SideNeutral(const std::string& line) {
  std::size_t blank = line.rfind(' ');
  unsigned vk = std::stoul(line.substr(blank + 1), nullptr, 16);
  if (vk == 0xA0 || vk == 0xA1) vk = VK_SHIFT;
  if (vk == 0xA2 || vk == 0xA3) vk = VK_CONTROL;
  if (vk == 0xA4 || vk == 0xA5) vk = VK_MENU;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", vk);
  return line.substr(0, blank + 1) + hex;
}

}  // namespace

TEST(TypingContract, RealWindowReceivesTheTextAndTheTablesKeys) {
  ReceiverProcess receiver("Typomat contract receiver");
  SetForegroundWindow(receiver.Window());
  Typomat::TrackedWindow = receiver.Window();
  Typomat::TrackingOn = true;

  Typomat::TypeText(contract::TypedText());
  Typomat::TrackingOn = false;

  // Wine hands injected keys to the window slowly; they keep arriving after TypeText returns.
  ASSERT_TRUE(receiver.WaitForText(contract::TypedText(), 30000)) << "received: \"" << receiver.Text() << '"';

  const std::vector<std::string> expected = contract::ExpectedKeys();
  std::vector<std::string> seen;
  for (int waited = 0; waited < 10000; waited += 100) {
    seen.clear();
    for (const std::string& line : receiver.KeyLog()) seen.push_back(SideNeutral(line));
    if (seen.size() >= expected.size()) break;
    Sleep(100);
  }
  EXPECT_EQ(seen, expected);
}
