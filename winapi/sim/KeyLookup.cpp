// What the layout services answer: MapVirtualKeyA, VkKeyScanA and OemKeyScan.
#include "winapi/sim/CodePages.h"
#include "winapi/sim/DesktopState.h"
#include "winapi/sim/Layouts.h"

using namespace sim::detail;

namespace {

const LayoutData& CurrentLayoutData() { return DataOf(State().layout); }

SHORT KeyScanResult(BYTE vk, BYTE shiftBits) { return SHORT((shiftBits << 8) | vk); }

// Control characters: their own keys where they have one, Ctrl+Enter for the line feed, and
// Ctrl with the letter (or with the key the layout lists) for the rest.
SHORT ControlKeyScan(BYTE code) {
  switch (code) {
    case 0x08: return KeyScanResult(VK_BACK, 0);
    case 0x09: return KeyScanResult(VK_TAB, 0);
    case 0x0A: return KeyScanResult(VK_RETURN, kCtrlBit);
    case 0x0D: return KeyScanResult(VK_RETURN, 0);
    case 0x1B: return KeyScanResult(VK_ESCAPE, 0);
    default: break;
  }
  if (code >= 0x01 && code <= 0x1A) return KeyScanResult(BYTE('A' + code - 1), kCtrlBit);
  for (const auto& chord : CurrentLayoutData().controlChords)
    if (chord.code == code) return KeyScanResult(chord.vk, chord.shiftBits);
  return -1;
}

}  // namespace

UINT MapVirtualKeyA(UINT uCode, UINT uMapType) {
  if (uMapType != MAPVK_VK_TO_VSC || uCode > 0xFF) return 0;
  return ScanCodeOf(CurrentLayoutData(), BYTE(uCode));
}

SHORT VkKeyScanA(CHAR ch) {
  const BYTE byte = BYTE(ch);
  if (byte < 0x20 || byte == 0x7F) return ControlKeyScan(byte);
  auto stroke = FindCharacter(CurrentLayoutData(), ToUnicode(AnsiCodePage(), byte));
  return stroke ? KeyScanResult(stroke->vk, stroke->shiftBits) : SHORT(-1);
}

DWORD OemKeyScan(WORD wOemChar) {
  if (wOemChar > 0xFF) return 0xFFFFFFFF;
  if (wOemChar < 0x20 || wOemChar == 0x7F) {
    // Control characters are the same in every code page: the key that the key lookup finds
    // for them, with its scan code, as Windows answers (a tab is scan code 0F).
    const SHORT key = ControlKeyScan(BYTE(wOemChar));
    const UINT scan = key == -1 ? 0 : ScanCodeOf(CurrentLayoutData(), BYTE(key & 0xFF));
    return scan ? (DWORD(BYTE(key >> 8)) << 16) | scan : 0xFFFFFFFF;
  }
  auto stroke = FindCharacter(CurrentLayoutData(), ToUnicode(OemCodePage(), BYTE(wOemChar)));
  return stroke ? (DWORD(stroke->shiftBits) << 16) | stroke->scan : 0xFFFFFFFF;
}
