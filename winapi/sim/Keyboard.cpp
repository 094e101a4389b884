// The key-state table and the injected key events, the layouts of the threads, Caps Lock and
// the keyboard speed.
#include <algorithm>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

using sim::detail::State;

namespace sim {

void SetLayout(Layout layout) {
  State().layout = layout;
  State().threadLayouts.clear();
}

void SetThreadLayout(DWORD threadId, Layout layout) { State().threadLayouts[threadId] = layout; }

Layout ThreadLayout(DWORD threadId) {
  const auto& own = State().threadLayouts;
  const auto found = own.find(threadId);
  return found == own.end() ? State().layout : found->second;
}

DWORD ProgramThread() { return 1; }

Layout CurrentLayout() { return ThreadLayout(ProgramThread()); }

void SetCapsLock(bool on) { State().keyToggled[VK_CAPITAL] = on; }
bool CapsLockOn() { return State().keyToggled[VK_CAPITAL]; }

void StartProgramAfresh() {
  auto& s = State();
  s.programAfresh = true;
  s.programKeysMade = false;
  s.toggleTaken = {};
}

void detail::KeyChanged(int vk, bool down) {
  auto& s = State();
  if (down) s.pressedSinceAsked[vk] = true;
  if (s.programKeysMade) s.toggleTaken[vk] = true;
}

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

void RecordKeyEvent(BYTE vk, BYTE scan, WCHAR character, bool release, bool extended, bool scanCode = false) {
  sim::Event event{};
  event.kind = release ? sim::EventKind::KeyUp : sim::EventKind::KeyDown;
  event.vk = vk;
  event.scan = scan;
  event.character = character;
  event.extended = extended;
  event.scanCode = scanCode;
  event.capsLock = sim::CapsLockOn();
  event.window = State().foreground;
  if (State().inSendInput) event.inputCall = State().counters.inputCalls;
  event.layout = event.window ? sim::ThreadLayout(sim::WindowThread(event.window)) : State().layout;
  sim::detail::QueueIfLate(event);
  sim::detail::Record(std::move(event));
}

}  // namespace

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR) {
  const bool release = (dwFlags & KEYEVENTF_KEYUP) != 0;
  if (!sim::detail::PassHooks(bVk, bScan, release, true)) return;
  auto& s = State();
  if (!release && !s.keyDown[bVk]) s.keyToggled[bVk] = !s.keyToggled[bVk];
  s.keyDown[bVk] = !release;
  sim::detail::KeyChanged(bVk, !release);
  RecordKeyEvent(bVk, bScan, 0, release, (dwFlags & KEYEVENTF_EXTENDEDKEY) != 0,
                 (dwFlags & KEYEVENTF_SCANCODE) != 0);
}

// A Unicode packet is no key of the layout: it reaches the window as VK_PACKET with its character,
// and VK_PACKET goes down and up in the key state as it does under Wine (the toggle bit is not
// modelled). Other keyboard inputs act as keybd_event does.
UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize) {
  auto& s = State();
  ++s.counters.inputCalls;
  if (pInputs == nullptr || cbSize != int(sizeof(INPUT)) || s.refuseInput) return 0;
  sim::detail::RunInputActions();
  // Input to a program above this one's integrity level is dropped, and the call says nothing.
  if (const HWND front = s.foreground;
      front != nullptr && sim::detail::IntegrityOfProcess(sim::WindowProcess(front)) > s.ownIntegrity)
    return cInputs;
  // The events of one call are one unit: nothing else happens between them, so each is logged
  // with the same window in front, and what a test set to happen after one of them happens after
  // the last.
  UINT sent = 0;
  UINT taken = cInputs;
  if (s.nextInputInserted) {
    taken = static_cast<UINT>(std::min<std::size_t>(cInputs, *s.nextInputInserted));
    s.nextInputInserted.reset();
  }
  s.inSendInput = true;
  for (UINT i = 0; i < taken; ++i) {
    const INPUT& input = pInputs[i];
    if (input.type != INPUT_KEYBOARD) continue;
    const KEYBDINPUT& key = input.ki;
    const bool release = (key.dwFlags & KEYEVENTF_KEYUP) != 0;
    if (key.dwFlags & KEYEVENTF_UNICODE) {
      if (sim::detail::PassHooks(VK_PACKET, 0, release, true)) {
        s.keyDown[VK_PACKET] = !release;
        RecordKeyEvent(VK_PACKET, 0, key.wScan, release, false);
      }
    }
    else
      keybd_event(BYTE(key.wVk), BYTE(key.wScan), key.dwFlags, key.dwExtraInfo);
    ++sent;
  }
  s.inSendInput = false;
  sim::detail::RunDueActions();
  return sent;
}

// The answer holds the down bit only; asking clears the pressed-since bit.
SHORT GetAsyncKeyState(int vKey) {
  if (vKey < 0 || vKey > 255) return 0;
  auto& s = State();
  if (s.pressedSinceAsked[vKey]) {
    s.pressedSinceAsked[vKey] = false;
    if (s.programKeysMade) s.toggleTaken[vKey] = true;
  }
  return sim::IsKeyDown(vKey) ? SHORT(0x8000) : SHORT(0);
}

SHORT GetKeyState(int nVirtKey) {
  if (nVirtKey < 0 || nVirtKey > 255) return 0;
  auto& s = State();
  if (s.programAfresh) s.programKeysMade = true;
  // Attached to a thread that takes its keys later, the key state is that thread's as it took them.
  const bool down = sim::detail::LateKeyDown(nVirtKey).value_or(s.keyDown[nVirtKey]);
  const bool toggled = s.keyToggled[nVirtKey] && (!s.programAfresh || s.toggleTaken[nVirtKey]);
  return SHORT((down ? 0x8000 : 0) | (toggled ? 1 : 0));
}

BOOL SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
  auto& s = State();
  if (uiAction != SPI_GETKEYBOARDSPEED || pvParam == nullptr || !s.keyboardSpeedQueryWorks)
    return FALSE;
  *static_cast<DWORD*>(pvParam) = s.keyboardSpeed;
  return TRUE;
}
