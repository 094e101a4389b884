/*
 * Types into the receiver through the component's own output code and turns the hook's log into
 * lines that compare with the expected keys. TypeIntoReceiver comes first, since it waits for the
 * text to arrive; HookKeys then polls the log until enough lines are there. KeyLogDifference and
 * Printable only shape failure messages.
 */
#include "ReceiverTyping.h"

#include <algorithm>
#include <cstdio>

#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"
#include "tests/support/TestEntries.h"
#include "tests/support/TestPush.h"

namespace contract {
namespace {

// "down A0" becomes "down 10"; what follows the key (" ext") stays. The receiver writes its log
// in text mode: the CR of a line end goes.
std::string SideNeutral(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // In "down A0 ext" the key spans positions 5 to 7. Without a suffix the second find gives npos,
  // which min turns into the line's length. std::stoul throws if no hex digits stand there.
  const std::size_t start = line.find(' ') + 1;
  const std::size_t end = std::min(line.find(' ', start), line.size());
  unsigned vk = std::stoul(line.substr(start, end - start), nullptr, 16);
  if (vk == 0xA0 || vk == 0xA1) vk = VK_SHIFT;
  if (vk == 0xA2 || vk == 0xA3) vk = VK_CONTROL;
  if (vk == 0xA4 || vk == 0xA5) vk = VK_MENU;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", vk);
  return line.substr(0, start) + hex + line.substr(end);
}

}  // namespace

bool TypeIntoReceiver(const ReceiverProcess& receiver, const std::string& text, const std::string& expectedText) {
  BringToFront(receiver.Window());
  // The guard's look before each key, with no watch of each key taken.
  TestPush push;
  Typomat::PushState& state = push->state;
  // Both fields name the receiver's window, so typing stops with PushStopped once it is no longer
  // in front.
  state.target = state.window = receiver.Window();
  state.tracking = true;
  try {
    Typomat::TypeText(push, text);
  } catch (const Typomat::PushStopped&) {
    Typomat::ReleaseAllModifiers(push);  // the receiver lost the front: the guard withheld a key
    return false;
  }
  push.End();
  return receiver.WaitForText(expectedText, 60000);
}

std::vector<std::string> HookKeys(const ReceiverProcess& receiver, std::size_t count) {
  std::vector<std::string> seen;
  WaitUntil(
      [&] {
        // Each poll reads the whole log again, so lines kept from the last round would be doubled.
        // Surplus lines are returned too, and after a timeout whatever was seen, so the caller's
        // comparison shows either.
        seen.clear();
        for (const std::string& line : receiver.KeyLog()) seen.push_back(SideNeutral(line));
        return seen.size() >= count;
      },
      milliseconds(10000), milliseconds(100));
  return seen;
}

std::string KeyLogDifference(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
  if (seen == expected) return {};
  // If one log is the beginning of the other, this stops at the shorter one's length, and only the
  // longer one shows a marked line.
  std::size_t at = 0;
  while (at < seen.size() && at < expected.size() && seen[at] == expected[at]) ++at;
  auto around = [at](const std::vector<std::string>& log) {
    std::string lines;
    for (std::size_t i = at >= 4 ? at - 4 : 0; i < log.size() && i < at + 8; ++i)
      lines += (i == at ? "  > " : "    ") + log[i] + '\n';
    return lines;
  };
  return "the key logs part at line " + std::to_string(at + 1) + " (of " + std::to_string(seen.size()) + " seen, " +
         std::to_string(expected.size()) + " expected)\nseen:\n" + around(seen) + "expected:\n" + around(expected);
}

std::string Printable(const std::string& text) {
  std::string shown;
  // Reading bytes as unsigned keeps those from 0x80 up at two hex digits, which is all that hex
  // has room for.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      shown += char(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown;
}

}  // namespace contract
