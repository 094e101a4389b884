// What the layout services answer: MapVirtualKeyA, VkKeyScanA and OemKeyScan through the
// program thread's layout, their Ex forms through the layout named, and GetKeyboardLayout.
#include <cstdint>

#include "winapi/sim/CodePages.h"
#include "winapi/sim/DesktopState.h"
#include "winapi/sim/Layouts.h"

using namespace sim::detail;

namespace {

// The handles Windows gives the two layouts: the language in both halves.
constexpr std::uintptr_t kUsEnglishHandle = 0x04090409;
constexpr std::uintptr_t kGermanHandle = 0x04070407;

sim::Layout ProgramLayout() { return sim::CurrentLayout(); }

// A handle that names no layout of the desktop reads as the calling thread's, as Windows does.
sim::Layout LayoutOf(HKL handle) {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  if (value == kUsEnglishHandle) return sim::Layout::UsEnglish;
  if (value == kGermanHandle) return sim::Layout::German;
  return ProgramLayout();
}

SHORT KeyScanResult(BYTE vk, BYTE shiftBits) { return SHORT((shiftBits << 8) | vk); }

// Control characters: their own keys where they have one, Ctrl+Enter for the line feed, and
// Ctrl with the letter (or with the key the layout lists) for the rest.
SHORT ControlKeyScan(const LayoutData& layout, BYTE code) {
  switch (code) {
    case 0x08: return KeyScanResult(VK_BACK, 0);
    case 0x09: return KeyScanResult(VK_TAB, 0);
    case 0x0A: return KeyScanResult(VK_RETURN, kCtrlBit);
    case 0x0D: return KeyScanResult(VK_RETURN, 0);
    case 0x1B: return KeyScanResult(VK_ESCAPE, 0);
    default: break;
  }
  if (code >= 0x01 && code <= 0x1A) return KeyScanResult(BYTE('A' + code - 1), kCtrlBit);
  for (const auto& chord : layout.controlChords)
    if (chord.code == code) return KeyScanResult(chord.vk, chord.shiftBits);
  return -1;
}

UINT ScanCode(sim::Layout layout, UINT code, UINT mapType) {
  ++State().counters.scanCodeLookups;
  if (mapType != MAPVK_VK_TO_VSC || code > 0xFF) return 0;
  return ScanCodeOf(DataOf(layout), BYTE(code));
}

SHORT KeyScan(sim::Layout layout, CHAR ch) {
  ++State().counters.characterLookups;
  const BYTE byte = BYTE(ch);
  if (byte < 0x20 || byte == 0x7F) return ControlKeyScan(DataOf(layout), byte);
  auto stroke = FindCharacter(DataOf(layout), ToUnicode(AnsiCodePage(), byte));
  return stroke ? KeyScanResult(stroke->vk, stroke->shiftBits) : SHORT(-1);
}

}  // namespace

namespace sim {

HKL LayoutHandle(Layout layout) {
  return reinterpret_cast<HKL>(layout == Layout::German ? kGermanHandle : kUsEnglishHandle);
}

}  // namespace sim

HKL GetKeyboardLayout(DWORD idThread) {
  return sim::LayoutHandle(sim::ThreadLayout(idThread == 0 ? sim::ProgramThread() : idThread));
}

UINT MapVirtualKeyA(UINT uCode, UINT uMapType) { return ScanCode(ProgramLayout(), uCode, uMapType); }

UINT MapVirtualKeyExA(UINT uCode, UINT uMapType, HKL dwhkl) { return ScanCode(LayoutOf(dwhkl), uCode, uMapType); }

SHORT VkKeyScanA(CHAR ch) { return KeyScan(ProgramLayout(), ch); }

SHORT VkKeyScanExA(CHAR ch, HKL dwhkl) { return KeyScan(LayoutOf(dwhkl), ch); }

DWORD OemKeyScan(WORD wOemChar) {
  ++State().counters.characterLookups;
  if (wOemChar > 0xFF) return 0xFFFFFFFF;
  const LayoutData& layout = DataOf(ProgramLayout());
  if (wOemChar < 0x20 || wOemChar == 0x7F) {
    // Control characters are the same in every code page: the key that the key lookup finds
    // for them, with its scan code, as Windows answers (a tab is scan code 0F).
    const SHORT key = ControlKeyScan(layout, BYTE(wOemChar));
    const UINT scan = key == -1 ? 0 : ScanCodeOf(layout, BYTE(key & 0xFF));
    return scan ? (DWORD(BYTE(key >> 8)) << 16) | scan : 0xFFFFFFFF;
  }
  auto stroke = FindCharacter(layout, ToUnicode(OemCodePage(), BYTE(wOemChar)));
  return stroke ? (DWORD(stroke->shiftBits) << 16) | stroke->scan : 0xFFFFFFFF;
}
