#include "Bench.h"

namespace bench {

namespace {

HWND edit = nullptr;

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 0, 0,
                             window, nullptr, GetModuleHandleA(nullptr), nullptr);
      if (!edit) return -1;
      SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);  // no 30,000-character limit
      return 0;
    case WM_SIZE:
      MoveWindow(edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
      SetFocus(edit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int RunBareReceiver(const char* title) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = ReceiverProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TypomatBenchReceiver";
  if (!RegisterClassA(&windowClass)) return 2;
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 480,
                                320, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 2;
  SetForegroundWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

namespace {

INPUT KeyInput(BYTE vk, BYTE scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

INPUT PacketInput(char c, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = static_cast<unsigned char>(c);  // the texts are ASCII
  input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
  return input;
}

// The events of one character as the layout types it: Shift around the key when it needs it.
int KeyEvents(char c, INPUT (&events)[4]) {
  const SHORT answer = VkKeyScanA(c);
  const BYTE vk = LOBYTE(answer);
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  const bool shift = (HIBYTE(answer) & 1) != 0;
  const BYTE shiftScan = static_cast<BYTE>(MapVirtualKeyA(VK_SHIFT, MAPVK_VK_TO_VSC));
  int n = 0;
  if (shift) events[n++] = KeyInput(VK_SHIFT, shiftScan, 0);
  events[n++] = KeyInput(vk, scan, 0);
  events[n++] = KeyInput(vk, scan, KEYEVENTF_KEYUP);
  if (shift) events[n++] = KeyInput(VK_SHIFT, shiftScan, KEYEVENTF_KEYUP);
  return n;
}

}  // namespace

int RunBareLoop(BareLoop loop, TextKind kind, int count) {
  for (const char c : TypedText(kind, count)) {
    INPUT events[4];
    int n = 0;
    if (loop == BareLoop::Unicode) {
      events[n++] = PacketInput(c, 0);
      events[n++] = PacketInput(c, KEYEVENTF_KEYUP);
    } else {
      n = KeyEvents(c, events);
    }
    if (loop == BareLoop::KeybdEvent) {
      for (int e = 0; e < n; ++e) {
        const KEYBDINPUT& key = events[e].ki;
        keybd_event(static_cast<BYTE>(key.wVk), static_cast<BYTE>(key.wScan), key.dwFlags, 0);
      }
    } else if (SendInput(static_cast<UINT>(n), events, sizeof(INPUT)) != static_cast<UINT>(n)) {
      return 1;
    }
  }
  return 0;
}

}  // namespace bench
