// Low-level keyboard hooks: the procedures that see every key event before it takes effect,
// the user's (UserKey) and the program's own (marked injected).
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"
#include "winapi/sim/Layouts.h"

using sim::detail::State;

namespace sim::detail {

// Each procedure in turn, the latest first, as long as each hands the event on; a procedure
// that calls CallNextHookEx hands it on, one that answers non-zero swallows it.
bool PassHooks(BYTE vk, BYTE scan, bool release, bool injected) {
  if (State().keyboardHooks.empty()) return true;
  KBDLLHOOKSTRUCT event{};
  event.vkCode = vk;
  event.scanCode = scan;
  event.flags = (release ? LLKHF_UP : 0u) | (injected ? LLKHF_INJECTED : 0u);
  event.time = State().clock;
  // With Alt down (or Alt itself) the system reports the "system" key messages.
  const bool alt = State().keyDown[VK_MENU] || vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
  const WPARAM message = alt ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
  // A copy: a procedure may unhook itself.
  const std::vector<KeyboardHook> hooks = State().keyboardHooks;
  for (const KeyboardHook& hook : hooks)
    if (hook.procedure(HC_ACTION, message, reinterpret_cast<LPARAM>(&event)) != 0) return false;
  return true;
}

}  // namespace sim::detail

namespace sim {

namespace {

// Pressing a side's key presses the side-neutral one too, as GetAsyncKeyState reports both.
int NeutralOf(int vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

}  // namespace

void UserKey(int vk, bool down) {
  if (vk < 1 || vk > 254) throw std::out_of_range("sim::UserKey: virtual key out of range");
  const BYTE scan = detail::ScanCodeOf(detail::DataOf(State().layout), BYTE(vk));
  if (!detail::PassHooks(BYTE(vk), scan, !down, false)) return;
  if (down && !State().keyDown[vk]) State().keyToggled[vk] = !State().keyToggled[vk];
  State().keyDown[vk] = down;
  State().keyDown[NeutralOf(vk)] = down;
  detail::KeyChanged(vk, down);
}

void UserTap(int vk) {
  UserKey(vk, true);
  UserKey(vk, false);
}

}  // namespace sim

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
  if (idHook != WH_KEYBOARD_LL || lpfn == nullptr || dwThreadId != 0) return nullptr;
  static std::uintptr_t next = 0x5000;
  const HHOOK handle = reinterpret_cast<HHOOK>(next += 4);
  auto& hooks = State().keyboardHooks;
  hooks.insert(hooks.begin(), sim::detail::KeyboardHook{handle, lpfn});
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
  auto& hooks = State().keyboardHooks;
  const auto found =
      std::find_if(hooks.begin(), hooks.end(), [hhk](const sim::detail::KeyboardHook& h) { return h.handle == hhk; });
  if (found == hooks.end()) return FALSE;
  hooks.erase(found);
  return TRUE;
}

// Every procedure is called in turn by PassHooks, so handing on is answering 0.
LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM) { return 0; }

HINSTANCE GetModuleHandleA(LPCSTR) { return reinterpret_cast<HINSTANCE>(0x400000); }
