/*
 * Starts notepad, finds its main window and edit control, and reads their text for the tests. The
 * constructor returns once the edit control exists or else throws, so the other methods can rely
 * on both handles. The destructor ends the process by force, which avoids the question about
 * unsaved text.
 */
#include "tests/wine-cli/NotepadProcess.h"

#include <stdexcept>
#include <vector>

namespace {

struct Search {
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindowOf(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<Search*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // TRUE goes on to the next window; FALSE below ends the enumeration with the first match.
  if (owner != s.processId || !IsWindowVisible(window)) return TRUE;
  s.found = window;
  return FALSE;
}

}  // namespace

NotepadProcess::NotepadProcess() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // CreateProcessA takes a writable buffer, so a string literal will not do.
  char commandLine[] = "notepad.exe";
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
    throw std::runtime_error("cannot start notepad.exe");
  WaitForInputIdle(process_.hProcess, 30000);
  // Looks every 50 ms, at most 600 times, and searches for the window afresh each round, as an
  // earlier one may have had no edit control yet.
  for (int waited = 0; waited < 30000 && !edit_; waited += 50) {
    Search search{process_.dwProcessId};
    EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    if (window_) edit_ = FindWindowExA(window_, nullptr, "Edit", nullptr);
    if (!edit_) Sleep(50);
  }
  // A constructor that throws gets no destructor call, so the process and its handles are released
  // here.
  if (!edit_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("notepad's window did not appear");
  }
}

NotepadProcess::~NotepadProcess() {
  TerminateProcess(process_.hProcess, 0);
  WaitForSingleObject(process_.hProcess, 10000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::string NotepadProcess::Title() const {
  char title[256] = {};
  GetWindowTextA(window_, title, sizeof title);
  return title;
}

// WM_GETTEXT crosses processes; GetWindowText would not ask another process's control.
std::wstring NotepadProcess::Text() const {
  const auto length = static_cast<std::size_t>(SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0));
  // One more than the length, for the terminating null that WM_GETTEXT counts in the buffer size
  // but not in its result.
  std::vector<wchar_t> text(length + 1);
  const auto got = static_cast<std::size_t>(
      SendMessageW(edit_, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data())));
  return std::wstring(text.data(), got);
}

bool NotepadProcess::WaitForText(const std::wstring& expected, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  for (;;) {
    if (Text() == expected) return true;
    // Unsigned subtraction stays right when the tick count wraps around to 0.
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(100);
  }
}
