// The background sender: key events and characters as window messages to the focused control
// of the push's target.
#include "component/BackgroundKeys.h"

#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {
namespace {

// Messages posted since the target last handled everything it had been posted.
unsigned unhandled = 0;

// How long one look at whether the target has handled its messages may take: a target that
// does not answer in this time is busy or hung, and the key state is set without waiting more.
constexpr UINT kHandledTimeout = 1000;

[[noreturn]] void TargetGone() {
  if (RunningPush* push = CurrentPush()) StopPush(*push, peTargetLost);
  throw PushStopped{};
}

HWND FocusOf(HWND target) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  if (thread != 0 && GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr) return info.hwndFocus;
  return target;
}

bool Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PostMessageW(FocusOf(target), message, wParam, lParam)) return false;
  ++unhandled;
  return true;
}

// A thread takes the messages sent to it before the next posted one, so once a sent message
// has been answered, one more posted message has been handled; its TranslateMessage may post a
// character for each key press. So twice the count and one more answers tell that every
// message posted so far has been handled.
void WaitUntilHandled(HWND target) {
  const unsigned answers = 2 * unhandled + 1;
  unhandled = 0;
  for (unsigned i = 0; i < answers; ++i) {
    ULONG_PTR result = 0;
    if (!SendMessageTimeoutW(FocusOf(target), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHandledTimeout, &result)) return;
  }
}

bool IsModifier(BYTE virtualKey) {
  return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

// The side-neutral key and its left-hand key, as a keyboard's left modifier sets them.
void SetModifierState(BYTE* keys, BYTE virtualKey, bool down) {
  const BYTE left = virtualKey == VK_SHIFT ? VK_LSHIFT : virtualKey == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
  for (const BYTE key : {virtualKey, left}) keys[key] = down ? static_cast<BYTE>(keys[key] | 0x80) : static_cast<BYTE>(keys[key] & ~0x80);
}

// The target thread's key state, reached by attaching to its input for as long as it takes to
// set it. Where the system refuses that (another desktop, a program of higher integrity), the
// messages go without it.
void SetTargetModifier(HWND target, BYTE virtualKey, bool down) {
  if (unhandled != 0) WaitUntilHandled(target);
  const DWORD own = GetCurrentThreadId();
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  const bool attach = thread != own;
  if (thread == 0 || (attach && !AttachThreadInput(own, thread, TRUE))) return;
  BYTE keys[256] = {};
  if (GetKeyboardState(keys)) {
    SetModifierState(keys, virtualKey, down);
    SetKeyboardState(keys);
  }
  if (attach) AttachThreadInput(own, thread, FALSE);
}

// What a keyboard gives: repeat count 1, the scan code, the extended flag, the context bit (Alt
// down, for the system keys), and for a release the previous-state and transition bits.
LPARAM KeyParameter(BYTE scanCode, DWORD flags, bool system) {
  DWORD value = 1u | (static_cast<DWORD>(scanCode) << 16);
  if (flags & KEYEVENTF_EXTENDEDKEY) value |= 1u << 24;
  if (system) value |= 1u << 29;
  if (flags & KEYEVENTF_KEYUP) value |= (1u << 30) | (1u << 31);
  return static_cast<LPARAM>(static_cast<LONG>(value));
}

}  // namespace

void PostKeyEvent(BYTE virtualKey, BYTE scanCode, DWORD flags) {
  const HWND target = CurrentState().target;
  const bool release = (flags & KEYEVENTF_KEYUP) != 0;
  if (!IsWindow(target)) {
    if (release) return;
    TargetGone();
  }
  if (IsModifier(virtualKey)) SetTargetModifier(target, virtualKey, !release);
  // The latches change after the event: Alt's own press and release are system keys too.
  const bool alt = AltHeld || virtualKey == VK_MENU;
  const bool system = alt && !CtrlHeld && virtualKey != VK_CONTROL;
  const UINT message = system ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
  if (!Post(target, message, virtualKey, KeyParameter(scanCode, flags, system)) && !release) TargetGone();
}

void PostCharacter(WCHAR unit) {
  const HWND target = CurrentState().target;
  if (!IsWindow(target) || !Post(target, WM_CHAR, static_cast<WPARAM>(unit), 1)) TargetGone();
}

}  // namespace Typomat
