// Key events as scan codes (TTypomat::ScanCodes): a program that reads scan codes (a game, a
// remote-desktop client) tells keys apart by them alone, so each event carries the code a
// keyboard sends for its key. The layout's answer serves for the keys that type characters; the
// modifiers, the keypad and the E0 keys have fixed codes, which the layout may not answer (under
// Wine the keypad's digits have none) or answers for their look-alikes. A key with no scan code
// at all (the line feed of a new line, the bell) goes by its virtual key alone: sent as scan code
// 0 it would be no key, since the system reads the key from the scan code then.
#include "component/output/LayoutAnswers.h"
#include "component/output/NamedKeys.h"
#include "component/output/ScanCodes.h"

#include <array>


namespace Typomat {
namespace {

struct FixedScan {
  BYTE code;  // virtual key
  BYTE scan;
  bool extended;
};

constexpr std::array<FixedScan, 24> FixedScanTable = {{
    {0x60, 0x52, false}, {0x61, 0x4F, false}, {0x62, 0x50, false}, {0x63, 0x51, false},
    {0x64, 0x4B, false}, {0x65, 0x4C, false}, {0x66, 0x4D, false}, {0x67, 0x47, false},
    {0x68, 0x48, false}, {0x69, 0x49, false},
    {VK_MULTIPLY, 0x37, false}, {VK_ADD, 0x4E, false}, {VK_SUBTRACT, 0x4A, false}, {VK_DECIMAL, 0x53, false},
    {VK_SHIFT, 0x2A, false}, {VK_LSHIFT, 0x2A, false}, {VK_RSHIFT, 0x36, false},
    {VK_CONTROL, 0x1D, false}, {VK_LCONTROL, 0x1D, false}, {VK_RCONTROL, 0x1D, true},
    {VK_MENU, 0x38, false}, {VK_LMENU, 0x38, false}, {VK_RMENU, 0x38, true},
    {VK_SPACE, 0x39, false},
}};

}  // namespace

BYTE KeyboardScanCode(const RunningPush& push, BYTE virtualKey, BYTE scanCode, DWORD& flags) {
  // The sender named the E0 key already (the extended-key table, the extended names).
  if (flags & KEYEVENTF_EXTENDEDKEY) return scanCode;
  BYTE extendedScan = 0;
  // Print Screen under Alt is SysRq, which its sender gave the layout's plain code.
  if (virtualKey != VK_SNAPSHOT && ExtendedKeyScan(virtualKey, extendedScan)) {
    flags |= KEYEVENTF_EXTENDEDKEY;
    return extendedScan;
  }
  for (const FixedScan& key : FixedScanTable) {
    if (key.code != virtualKey) continue;
    if (key.extended) flags |= KEYEVENTF_EXTENDEDKEY;
    return key.scan;
  }
  // Not the sender's code: where the layout has none, a character's sender put its virtual key
  // there.
  (void)scanCode;
  return NamedKeyScanCode(push, virtualKey);
}

}  // namespace Typomat
