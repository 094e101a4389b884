#include "Bench.h"

namespace bench {

std::string TypedText(int count) {
  static const char pattern[] = "the quick brown fox jumps over the lazy dog 0123456789 ";
  std::string text;
  for (int i = 0; i < count; ++i) text += pattern[i % (sizeof pattern - 1)];
  return text;
}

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

int RunBareInjector(int count) {
  for (const char c : TypedText(count)) {
    const BYTE vk = LOBYTE(VkKeyScanA(c));
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    keybd_event(vk, scan, 0, 0);
    keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
  }
  return 0;
}

}  // namespace bench
