// The background sender: key events and characters as window messages to the focused control
// of the push's target.
#include "component/background/BackgroundKeys.h"

#include <utility>

#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

// How long one look at whether the target has handled its messages may take: a target that
// does not answer in this time is busy or hung, and the key state is set without waiting more.
constexpr UINT kHandledTimeout = 1000;

// A target that is still there but takes no message refuses it (the system keeps a program of
// higher rights from being posted to): peBlocked, as for input the system does not take.
[[noreturn]] void CannotPost(RunningPush& push, HWND target) {
  StopPush(push, IsWindow(target) ? peBlocked : peTargetLost);
  throw PushStopped{};
}

struct ChildSearch {
  HWND tabStop = nullptr;
  HWND first = nullptr;
};

BOOL CALLBACK LookAtChild(HWND child, LPARAM searchPointer) {
  auto& search = *reinterpret_cast<ChildSearch*>(searchPointer);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if ((style & WS_VISIBLE) == 0 || (style & WS_DISABLED) != 0) return TRUE;
  if (search.first == nullptr) search.first = child;
  if ((style & WS_TABSTOP) != 0) search.tabStop = child;
  return search.tabStop == nullptr;
}

// A thread that is not in front may have no focus (under Wine it has none): then the control
// its window would give the focus when activated, as a dialog does: the first visible, enabled
// tab stop, else the first visible, enabled control (the edit of an editor), else the window.
// Looked for at every message, like the focus: a key may change the controls.
HWND FocusWithout(HWND target) {
  ChildSearch search;
  EnumChildWindows(target, LookAtChild, reinterpret_cast<LPARAM>(&search));
  return search.tabStop ? search.tabStop : search.first ? search.first : target;
}

HWND FocusOf(HWND target) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  if (thread != 0 && GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr) return info.hwndFocus;
  return FocusWithout(target);
}

// A thread takes the messages sent to it before its next posted one, so an answer to a sent
// message means one more posted message has been handled, provided the thread has come back for
// its next message in between: the pause after each answer gives it the time (right after
// answering, a thread may take the next sent message within the same wait). So one answer
// more than the messages waiting, the characters of the key presses among them included, tells
// that every one has been handled.
void WaitUntilHandled(BackgroundPosts& posts, HWND target) {
  const unsigned answers = posts.unhandled + posts.pressesUnhandled + 1;
  posts.unhandled = 0;
  posts.pressesUnhandled = 0;
  posts.lastWasPress = false;
  for (unsigned i = 0; i < answers; ++i) {
    ULONG_PTR result = 0;
    if (!SendMessageTimeoutW(FocusOf(target), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHandledTimeout, &result)) return;
    Sleep(1);
  }
}

bool IsModifier(BYTE virtualKey);

bool Post(BackgroundPosts& posts, HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (posts.lastWasPress) WaitUntilHandled(posts, target);
  if (!PostMessageW(FocusOf(target), message, wParam, lParam)) return false;
  ++posts.unhandled;
  // A modifier's own press types nothing.
  posts.lastWasPress =
      (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && !IsModifier(static_cast<BYTE>(wParam));
  if (posts.lastWasPress) ++posts.pressesUnhandled;
  return true;
}

bool IsModifier(BYTE virtualKey) {
  return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

// The side-neutral key and its left-hand key as a keyboard's left modifier sets them; the
// right-hand key up, whatever the user holds.
void SetModifierState(BYTE* keys, BYTE virtualKey, bool down) {
  const bool shift = virtualKey == VK_SHIFT, ctrl = virtualKey == VK_CONTROL;
  const BYTE left = shift ? VK_LSHIFT : ctrl ? VK_LCONTROL : VK_LMENU;
  const BYTE right = shift ? VK_RSHIFT : ctrl ? VK_RCONTROL : VK_RMENU;
  for (const BYTE key : {virtualKey, left}) keys[key] = down ? static_cast<BYTE>(keys[key] | 0x80) : static_cast<BYTE>(keys[key] & ~0x80);
  keys[right] = static_cast<BYTE>(keys[right] & ~0x80);
}

// The target thread's Shift, Ctrl and Alt as the push holds them, the modifier of this event
// (if it is one) as the event leaves it. The target reads them as it handles a key, and a key
// the user presses reaches every thread's key state (under Wine), so they are set for every key
// press, not only for the push's own modifiers: under the user's Shift, {LEFT} would select.
// The state is reached by attaching to the thread's input for as long as it takes to set it.
// Where the system refuses that (another desktop, a program of higher integrity), the messages
// go without it.
void SetTargetModifiers(BackgroundPosts& posts, HWND target, TShiftState held, BYTE virtualKey, bool down) {
  // The messages posted before a modifier changes are handled with the state they were posted
  // under.
  if (IsModifier(virtualKey) && posts.unhandled != 0) WaitUntilHandled(posts, target);
  const DWORD own = GetCurrentThreadId();
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  const bool attach = thread != own;
  if (thread == 0 || (attach && !AttachThreadInput(own, thread, TRUE))) return;
  BYTE keys[256] = {};
  if (GetKeyboardState(keys)) {
    for (const auto& [modifier, element] : {std::pair<BYTE, TShiftStateElement>{VK_SHIFT, ssShift}, {VK_CONTROL, ssCtrl},
                                            {VK_MENU, ssAlt}})
      SetModifierState(keys, modifier, modifier == virtualKey ? down : held.Contains(element));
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
  return static_cast<LPARAM>(value);
}

}  // namespace

void PostKeyEvent(RunningPush& push, TShiftState held, BYTE virtualKey, BYTE scanCode, DWORD flags) {
  const HWND target = push.state.target;
  const bool release = (flags & KEYEVENTF_KEYUP) != 0;
  if (!IsWindow(target)) {
    if (release) return;
    CannotPost(push, target);
  }
  if (IsModifier(virtualKey) || !release) SetTargetModifiers(push.posts, target, held, virtualKey, !release);
  // The latches change after the event: Alt's own press and release are system keys too.
  const bool alt = held.Contains(ssAlt) || virtualKey == VK_MENU;
  const bool system = alt && !held.Contains(ssCtrl) && virtualKey != VK_CONTROL;
  const UINT message = system ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
  if (!Post(push.posts, target, message, virtualKey, KeyParameter(scanCode, flags, system)) && !release)
    CannotPost(push, target);
}

void PostCharacter(RunningPush& push, WCHAR unit) {
  const HWND target = push.state.target;
  if (!IsWindow(target) || !Post(push.posts, target, WM_CHAR, static_cast<WPARAM>(unit), 1)) CannotPost(push, target);
}

}  // namespace Typomat
