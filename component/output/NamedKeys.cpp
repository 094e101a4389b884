// Named keys as a keyboard sends them. The cursor and editing block, Num Lock, the keypad's
// divide, Print Screen, Break, the Windows keys and Apps come from the keyboard with the E0
// prefix: a program that reads scan codes (a remote-desktop client, a virtual-machine console,
// a game) tells them from the keypad's keys with the same codes by that flag alone, and takes
// an arrow sent without it for the keypad's 4, which types a digit with Num Lock on.
#include "component/output/CapsLock.h"
#include "component/output/KeyTaps.h"
#include "component/output/LayoutAnswers.h"
#include "component/output/ModifierLatch.h"
#include "component/output/NamedKeys.h"

#include <array>
#include <cstdint>


namespace Typomat {
namespace {

struct ExtendedKey {
  std::uint8_t code;  // virtual key
  std::uint8_t scan;  // set-1 make code after the E0 prefix
};

// The same on every layout: these keys type no character.
constexpr std::array<ExtendedKey, 17> ExtendedKeyTable = {{
    {VK_INSERT, 0x52}, {VK_DELETE, 0x53}, {VK_HOME, 0x47}, {VK_END, 0x4F},
    {VK_PRIOR, 0x49}, {VK_NEXT, 0x51},
    {VK_LEFT, 0x4B}, {VK_UP, 0x48}, {VK_RIGHT, 0x4D}, {VK_DOWN, 0x50},
    {VK_NUMLOCK, 0x45}, {VK_DIVIDE, 0x35},
    {VK_SNAPSHOT, 0x37}, {VK_CANCEL, 0x46},
    {VK_LWIN, 0x5B}, {VK_RWIN, 0x5C}, {VK_APPS, 0x5D},
}};

const ExtendedKey* FindExtendedKey(int virtualKey) {
  for (const ExtendedKey& key : ExtendedKeyTable)
    if (key.code == virtualKey) return &key;
  return nullptr;
}

}  // namespace

bool ExtendedKeyScan(int virtualKey, BYTE& scan) {
  const ExtendedKey* key = FindExtendedKey(virtualKey);
  if (key != nullptr) scan = key->scan;
  return key != nullptr;
}

void StrikeNamedKey(RunningPush& push, int virtualKey) {
  // Under Alt, Print Screen is the SysRq key: a plain key with a scan code of its own.
  const bool sysRq = virtualKey == VK_SNAPSHOT && AltHeld;
  if (const ExtendedKey* key = FindExtendedKey(virtualKey); key != nullptr && !sysRq) {
    StrikeKey(push, virtualKey, key->scan, KEYEVENTF_EXTENDEDKEY);
    return;
  }
  StrikeKey(push, virtualKey, NamedKeyScanCode(push, virtualKey));
  if (virtualKey == VK_CAPITAL) CapsLockTapped();
}

}  // namespace Typomat
