// Window messages posted to windows and their controls, the focus of each thread, and the key
// state of other threads that a program reaches by attaching to their input: what typing in
// the background needs of the desktop.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

using sim::detail::FindWindow;
using sim::detail::State;

namespace {

const sim::detail::DesktopState::Control* FindControl(HWND window) {
  for (const auto& control : State().controls)
    if (control.handle == window) return &control;
  return nullptr;
}

// A control lives as long as its window.
HWND TopLevelOf(HWND window) {
  if (FindWindow(window) != nullptr) return window;
  const auto* control = FindControl(window);
  if (control == nullptr || FindWindow(control->parent) == nullptr) return nullptr;
  return control->parent;
}

std::array<BYTE, 256>& KeysOf(DWORD thread) { return State().threadKeys[thread]; }

const char* MessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "KEYDOWN";
    case WM_KEYUP: return "KEYUP";
    case WM_CHAR: return "CHAR";
    case WM_SYSKEYDOWN: return "SYSKEYDOWN";
    case WM_SYSKEYUP: return "SYSKEYUP";
    case WM_NULL: return "NULL";
  }
  return "MESSAGE";
}

}  // namespace

namespace sim {

HWND AddControl(HWND parent, bool tabStop) {
  if (FindWindow(parent) == nullptr) throw std::invalid_argument("sim::AddControl: no such window");
  // Beside the windows' handles, never reused either.
  static std::uintptr_t nextHandle = 0x80008;
  const HWND control = reinterpret_cast<HWND>(nextHandle);
  nextHandle += 0x10;
  State().controls.push_back({control, parent, WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0)});
  return control;
}

void SetFocusedControl(DWORD thread, HWND control) { State().threadFocus[thread] = control; }

bool ThreadKeyDown(DWORD thread, int vk) { return vk >= 0 && vk < 256 && (KeysOf(thread)[vk] & 0x80) != 0; }

void SetThreadKey(DWORD thread, int vk, bool down) {
  if (vk < 0 || vk > 255) throw std::invalid_argument("sim::SetThreadKey: no such key");
  BYTE& key = KeysOf(thread)[static_cast<std::size_t>(vk)];
  key = down ? static_cast<BYTE>(key | 0x80) : static_cast<BYTE>(key & ~0x80);
}

void SetControlEnabled(HWND control, bool enabled) {
  for (auto& entry : State().controls) {
    if (entry.handle != control) continue;
    entry.style = enabled ? entry.style & ~static_cast<LONG>(WS_DISABLED) : entry.style | static_cast<LONG>(WS_DISABLED);
    return;
  }
  throw std::invalid_argument("sim::SetControlEnabled: no such control");
}

void RefuseAttach(bool refuse) { State().refuseAttach = refuse; }

void RefusePosting(bool refuse) { State().refusePosting = refuse; }

std::vector<PostedMessage> PostedMessages() {
  std::vector<PostedMessage> posted;
  for (const Event& event : Log())
    if (event.kind == EventKind::Posted) posted.push_back({event.window, PostedLine(event)});
  return posted;
}

std::string PostedLine(const Event& event) {
  char line[64];
  std::snprintf(line, sizeof line, "%s %02llX %08llX", MessageName(event.message),
                static_cast<unsigned long long>(event.wParam),
                static_cast<unsigned long long>(static_cast<std::uint32_t>(event.lParam)));
  std::string text = line;
  std::string held;
  if (event.threadShift) held += "+shift";
  if (event.threadCtrl) held += "+ctrl";
  if (event.threadAlt) held += "+alt";
  if (!held.empty()) text += " " + held.substr(1);
  return text;
}

}  // namespace sim

DWORD GetCurrentThreadId() { return sim::ProgramThread(); }

BOOL GetGUIThreadInfo(DWORD idThread, GUITHREADINFO* pgui) {
  if (pgui == nullptr || pgui->cbSize != sizeof(GUITHREADINFO)) return FALSE;
  const auto& focus = State().threadFocus;
  const auto it = focus.find(idThread);
  *pgui = GUITHREADINFO{};
  pgui->cbSize = sizeof(GUITHREADINFO);
  pgui->hwndFocus = it == focus.end() ? nullptr : it->second;
  // A thread's active window is the foreground while that is one of its own; none otherwise.
  const HWND foreground = State().foreground;
  const auto* window = FindWindow(foreground);
  pgui->hwndActive = window != nullptr && window->threadId == idThread ? foreground : nullptr;
  return TRUE;
}

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (FindWindow(hWndParent) == nullptr) return FALSE;
  std::vector<HWND> children;
  for (const auto& control : State().controls)
    if (control.parent == hWndParent) children.push_back(control.handle);
  for (HWND child : children)
    if (!lpEnumFunc(child, lParam)) break;
  return TRUE;
}

LONG GetWindowLongW(HWND hWnd, int nIndex) {
  if (nIndex != GWL_STYLE) return 0;
  if (const auto* control = FindControl(hWnd)) return control->style;
  // A top-level window's style says whether it is shown and whether it takes input.
  const auto* window = sim::detail::FindWindow(hWnd);
  if (window == nullptr) return 0;
  return static_cast<LONG>((window->visible ? WS_VISIBLE : 0) | (window->enabled ? 0 : WS_DISABLED));
}

BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const HWND window = TopLevelOf(hWnd);
  if (window == nullptr || State().refusePosting) return FALSE;
  const DWORD thread = FindWindow(window)->threadId;
  sim::Event event{};
  event.kind = sim::EventKind::Posted;
  event.window = hWnd;
  event.message = Msg;
  event.wParam = wParam;
  event.lParam = lParam;
  event.threadShift = sim::ThreadKeyDown(thread, VK_SHIFT);
  event.threadCtrl = sim::ThreadKeyDown(thread, VK_CONTROL);
  event.threadAlt = sim::ThreadKeyDown(thread, VK_MENU);
  sim::detail::Record(std::move(event));
  return TRUE;
}

// The receiving threads handle what they are sent at once: nothing of theirs is modelled.
LRESULT SendMessageTimeoutW(HWND hWnd, UINT, WPARAM, LPARAM, UINT, UINT, ULONG_PTR* lpdwResult) {
  if (lpdwResult) *lpdwResult = 0;
  return TopLevelOf(hWnd) != nullptr ? 1 : 0;
}

BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach) {
  auto& s = State();
  if (idAttach != sim::ProgramThread() || idAttachTo == idAttach || s.refuseAttach) return FALSE;
  if (fAttach) {
    s.attachedTo = idAttachTo;
  } else {
    if (s.attachedTo != idAttachTo) return FALSE;
    s.attachedTo = 0;
  }
  return TRUE;
}

BOOL GetKeyboardState(BYTE* lpKeyState) {
  if (lpKeyState == nullptr) return FALSE;
  const auto& s = State();
  const auto& keys = KeysOf(s.attachedTo != 0 ? s.attachedTo : sim::ProgramThread());
  std::copy(keys.begin(), keys.end(), lpKeyState);
  return TRUE;
}

BOOL SetKeyboardState(BYTE* lpKeyState) {
  if (lpKeyState == nullptr) return FALSE;
  const auto& s = State();
  auto& keys = KeysOf(s.attachedTo != 0 ? s.attachedTo : sim::ProgramThread());
  std::copy(lpKeyState, lpKeyState + 256, keys.begin());
  return TRUE;
}
