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

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR) {
  auto& s = State();
  const bool release = (dwFlags & KEYEVENTF_KEYUP) != 0;
  s.keyDown[bVk] = !release;
  sim::Event event{};
  event.kind = release ? sim::EventKind::KeyUp : sim::EventKind::KeyDown;
  event.vk = bVk;
  event.scan = bScan;
  event.window = s.foreground;
  sim::detail::Record(std::move(event));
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
