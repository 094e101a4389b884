// A receiver that turns on the typist at its N-th character: a window with an edit control that
// the keys are typed into, which at the N-th character either opens a modal box on its own
// thread or sets a named event so that another program acts (takes the front, or opens a
// window of the same title), or quits at once: once it holds that character (quit), or as the
// press of its key arrives (quitatpress); or it is busy for 3 s with that character (busy), as a
// program that saves a file; or it opens an OK/Cancel box right in that character's handler
// (boxnow), as an editor opens its Open dialog in answer to Ctrl+O.
//
//   typomat-hostile-receiver TITLE okcancel|yesno|signal|quit|quitatpress|busy|boxnow N EVENT BOXLOG
//
// BOXLOG gets a line once the box is answered, so a test can tell whether typed keys answered it;
// quitting, the receiver writes its text there first.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "winapi/winapi.h"

namespace {

constexpr UINT kTurn = WM_APP + 1;

struct Settings {
  std::string title;
  std::string scenario;
  int turnAt = 0;
  std::string event;
  std::string boxLog;
};

Settings settings;
HWND mainWindow = nullptr;
WNDPROC editProcedure = nullptr;
int characters = 0;

void OpenBox() {
  const UINT kind = settings.scenario == "yesno" ? MB_YESNO : MB_OKCANCEL;  // boxnow: OK/Cancel
  const int answer = MessageBoxA(mainWindow, "Go on?", "Probe Box", kind);
  if (FILE* log = std::fopen(settings.boxLog.c_str(), "a")) {
    std::fprintf(log, "answered %d\n", answer);
    std::fclose(log);
  }
}

[[noreturn]] void QuitWithText(HWND edit) {
  char text[4096] = {};
  GetWindowTextA(edit, text, sizeof text);
  if (FILE* log = std::fopen(settings.boxLog.c_str(), "w")) {
    std::fputs(text, log);
    std::fclose(log);
  }
  ExitProcess(0);
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // As the N-th key's press arrives, before its character.
  if (message == WM_KEYDOWN && characters + 1 == settings.turnAt && settings.scenario == "quitatpress")
    QuitWithText(window);
  const bool turn = message == WM_CHAR && ++characters == settings.turnAt;
  if (turn && settings.scenario == "quit") {
    CallWindowProcA(editProcedure, window, message, wParam, lParam);
    QuitWithText(window);
  }
  if (turn && settings.scenario == "busy") Sleep(3000);
  if (turn && settings.scenario == "boxnow") {
    const LRESULT result = CallWindowProcA(editProcedure, window, message, wParam, lParam);
    OpenBox();
    return result;
  }
  if (turn && settings.scenario != "busy") PostMessageA(mainWindow, kTurn, 0, 0);
  return CallWindowProcA(editProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kTurn:
      if (settings.scenario == "signal") {
        if (HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, settings.event.c_str())) {
          SetEvent(event);
          CloseHandle(event);
        }
      } else {
        OpenBox();
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(GetWindow(window, GW_CHILD));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: typomat-hostile-receiver TITLE okcancel|yesno|signal|quit|quitatpress|busy|boxnow N EVENT BOXLOG\n");
    return 2;
  }
  settings = Settings{argv[1], argv[2], std::atoi(argv[3]), argv[4], argv[5]};
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MainProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TypomatHostileReceiver";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  mainWindow = CreateWindowExA(0, windowClass.lpszClassName, settings.title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40,
                               400, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 380, 160,
                              mainWindow, nullptr, windowClass.hInstance, nullptr);
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProcedure)));
  ShowWindow(mainWindow, SW_SHOW);
  SetForegroundWindow(mainWindow);
  SetFocus(edit);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
