// typomat-receiver --title TITLE --log FILE
//
// Opens a top-level window titled TITLE whose multi-line edit control holds the keyboard
// focus. A low-level keyboard hook appends one line per key event to FILE ("down VK" or
// "up VK", VK as the hook reports it, two upper-case hex digits, then " ext" when the hook
// reports the extended-key flag, LLKHF_EXTENDED), and the same lines with the scan code the hook
// reports after VK to FILE.scan ("down VK SCAN", "down VK SCAN ext"); after every change of
// the edit control FILE.text holds its whole text as bytes (line breaks as CR LF). Ends on
// WM_CLOSE.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

HWND mainWindow = nullptr;
HWND editControl = nullptr;
std::FILE* keyLog = nullptr;
std::FILE* scanLog = nullptr;
std::string textPath;
constexpr int EditId = 1;

void Fail(const char* message) {
  std::fprintf(stderr, "typomat-receiver: %s\n", message);
  std::exit(2);
}

// Rewritten in place: a reader that polls may catch it half written and simply reads again,
// while a move into place could fail under a reader that holds the file open and so lose
// the last change.
void WriteText() {
  int length = GetWindowTextLengthA(editControl);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  int got = GetWindowTextA(editControl, text.data(), length + 1);
  std::FILE* file = std::fopen(textPath.c_str(), "wb");
  if (!file) Fail("cannot write the text file");
  std::fwrite(text.data(), 1, static_cast<std::size_t>(got), file);
  std::fclose(file);
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && keyLog) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const char* extended = (event->flags & LLKHF_EXTENDED) ? " ext" : "";
    std::fprintf(keyLog, "%s %02X%s\n", down ? "down" : "up", static_cast<unsigned>(event->vkCode & 0xFF), extended);
    std::fflush(keyLog);
    std::fprintf(scanLog, "%s %02X %02X%s\n", down ? "down" : "up", static_cast<unsigned>(event->vkCode & 0xFF),
                 static_cast<unsigned>(event->scanCode & 0xFF), extended);
    std::fflush(scanLog);
  }
  return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      editControl = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                        ES_WANTRETURN,
                                    0, 0, 0, 0, window, reinterpret_cast<HMENU>(EditId),
                                    GetModuleHandleA(nullptr), nullptr);
      return editControl ? 0 : -1;
    case WM_SIZE:
      MoveWindow(editControl, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(editControl);
      return 0;
    case WM_SETFOCUS:
      SetFocus(editControl);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == EditId && HIWORD(wParam) == EN_CHANGE) {
        try {
          WriteText();
        } catch (...) {  // nothing may leave a window procedure
          Fail("cannot write the text file");
        }
      }
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  const char* title = nullptr;
  const char* logPath = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--title") == 0) title = argv[i + 1];
    else if (std::strcmp(argv[i], "--log") == 0) logPath = argv[i + 1];
    else Fail("usage: typomat-receiver --title TITLE --log FILE");
  }
  if (!title || !logPath) Fail("usage: typomat-receiver --title TITLE --log FILE");

  keyLog = std::fopen(logPath, "w");
  if (!keyLog) Fail("cannot write the key log");
  scanLog = std::fopen((std::string(logPath) + ".scan").c_str(), "w");
  if (!scanLog) Fail("cannot write the scan-code log");
  textPath = std::string(logPath) + ".text";

  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "TypomatReceiver";
  if (!RegisterClassA(&windowClass)) Fail("cannot register the window class");

  // The hook comes first: a program that finds the window may type at once.
  HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, instance, 0);
  if (!hook) Fail("cannot install the keyboard hook");

  mainWindow = CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 50, 50, 480, 320,
                               nullptr, nullptr, instance, nullptr);
  if (!mainWindow) Fail("cannot create the window");
  WriteText();  // an empty text until something arrives

  ShowWindow(mainWindow, SW_SHOWNORMAL);
  SetForegroundWindow(mainWindow);
  SetFocus(editControl);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  UnhookWindowsHookEx(hook);
  std::fclose(keyLog);
  return 0;
}
