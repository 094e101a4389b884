#include "bench/BareCalls.h"
#include "component/output/LayoutAnswers.h"

#include "winapi/winapi.h"

namespace bench {
namespace {

constexpr DWORD NoOemAnswer = 0xFFFFFFFFu;

// Before each key event: is the target still there, and in front?
void LookAtTarget(HWND target) {
  IsWindow(target);
  GetForegroundWindow();
}

void SendShift(HWND target, DWORD flags) {
  LookAtTarget(target);
  keybd_event(VK_SHIFT, static_cast<BYTE>(MapVirtualKeyA(VK_SHIFT, MAPVK_VK_TO_VSC)), flags, 0);
}

}  // namespace

void TypeWithBareCalls(const std::string& text, const TKeyEvent& onKey) {
  const HWND target = GetForegroundWindow();
  for (const char c : text) {
    AnsiString key(c);
    TShiftState state;
    if (onKey.Assigned()) onKey(nullptr, key, state);
    const SHORT keyResult = VkKeyScanA(c);
    const DWORD oemResult = OemKeyScan(static_cast<BYTE>(c));  // ASCII: the same byte
    if (keyResult == -1) continue;
    const bool oem = oemResult != NoOemAnswer;
    const bool shift = oem ? (oemResult >> 16) & 1 : (static_cast<unsigned short>(keyResult) >> 8) & 1;
    const BYTE vk = static_cast<BYTE>(keyResult & 0xFF);
    const BYTE scan = static_cast<BYTE>(oem ? oemResult & 0xFF : keyResult & 0xFF);
    if (shift) SendShift(target, 0);
    LookAtTarget(target);
    keybd_event(vk, scan, 0, 0);
    keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
    if (shift) SendShift(target, KEYEVENTF_KEYUP);
  }
}

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

std::string PlainText(std::size_t size) { return Repeated("The quick brown fox jumps over the lazy dog. ", size); }

// The groups never close, so every level runs to the end of the text.
std::string NestedGroups(std::size_t size) { return Repeated("+(ab^(cd%(ef", size); }

}  // namespace bench
