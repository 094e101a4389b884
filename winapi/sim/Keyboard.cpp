// The key-state table and the injected key events, the layout in use and the keyboard speed.
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

using sim::detail::State;

namespace sim {

void SetLayout(Layout layout) { State().layout = layout; }
Layout CurrentLayout() { return State().layout; }

void SetPhysicalKey(int vk, bool down) {
  if (vk < 0 || vk > 255) throw std::out_of_range("sim::SetPhysicalKey: virtual key out of range");
  State().keyDown[vk] = down;
}

bool IsKeyDown(int vk) { return vk >= 0 && vk <= 255 && State().keyDown[vk]; }

std::vector<int> KeysDown() {
  std::vector<int> down;
  for (int vk = 0; vk < 256; ++vk)
    if (State().keyDown[vk]) down.push_back(vk);
  return down;
}

void SetKeyboardSpeed(DWORD speed, bool queryWorks) {
  State().keyboardSpeed = speed;
  State().keyboardSpeedQueryWorks = queryWorks;
}

}  // namespace sim

namespace {

void RecordKeyEvent(BYTE vk, BYTE scan, WCHAR character, bool release, bool extended) {
  sim::Event event{};
  event.kind = release ? sim::EventKind::KeyUp : sim::EventKind::KeyDown;
  event.vk = vk;
  event.scan = scan;
  event.extended = extended;
  event.character = character;
  event.window = State().foreground;
  sim::detail::Record(std::move(event));
}

}  // namespace

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR) {
  const bool release = (dwFlags & KEYEVENTF_KEYUP) != 0;
  State().keyDown[bVk] = !release;
  RecordKeyEvent(bVk, bScan, 0, release, (dwFlags & KEYEVENTF_EXTENDEDKEY) != 0);
}

// A Unicode packet is no key: it reaches the window as VK_PACKET with its character and
// leaves the key state alone. Other keyboard inputs act as keybd_event does.
UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize) {
  if (pInputs == nullptr || cbSize != int(sizeof(INPUT))) return 0;
  UINT sent = 0;
  for (UINT i = 0; i < cInputs; ++i) {
    const INPUT& input = pInputs[i];
    if (input.type != INPUT_KEYBOARD) continue;
    const KEYBDINPUT& key = input.ki;
    const bool release = (key.dwFlags & KEYEVENTF_KEYUP) != 0;
    if (key.dwFlags & KEYEVENTF_UNICODE)
      RecordKeyEvent(VK_PACKET, 0, key.wScan, release, false);
    else
      keybd_event(BYTE(key.wVk), BYTE(key.wScan), key.dwFlags, key.dwExtraInfo);
    ++sent;
  }
  return sent;
}

SHORT GetAsyncKeyState(int vKey) {
  return sim::IsKeyDown(vKey) ? SHORT(0x8000) : SHORT(0);
}

BOOL SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
  auto& s = State();
  if (uiAction != SPI_GETKEYBOARDSPEED || pvParam == nullptr || !s.keyboardSpeedQueryWorks)
    return FALSE;
  *static_cast<DWORD*>(pvParam) = s.keyboardSpeed;
  return TRUE;
}
