#include "tools/edit-window-process/EditWindowProcess.h"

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
  if (owner != s.processId || !IsWindowVisible(window)) return TRUE;
  s.found = window;
  return FALSE;
}

}  // namespace

EditWindowProcess::EditWindowProcess(std::string commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_))
    throw std::runtime_error("cannot start " + commandLine);
  WaitForInputIdle(process_.hProcess, 30000);
  for (int waited = 0; waited < 30000 && !edit_; waited += 50) {
    Search search{process_.dwProcessId};
    EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    if (window_) edit_ = FindWindowExA(window_, nullptr, "Edit", nullptr);
    if (!edit_) Sleep(50);
  }
  if (!edit_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("no window with an edit control from " + commandLine);
  }
}

EditWindowProcess::~EditWindowProcess() {
  TerminateProcess(process_.hProcess, 0);
  WaitForSingleObject(process_.hProcess, 10000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::string EditWindowProcess::Title() const {
  char title[256] = {};
  GetWindowTextA(window_, title, sizeof title);
  return title;
}

int EditWindowProcess::TextLength() const { return static_cast<int>(SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0)); }

// WM_GETTEXT crosses processes; GetWindowText would not ask another process's control.
std::wstring EditWindowProcess::Text() const {
  std::vector<wchar_t> text(static_cast<std::size_t>(TextLength()) + 1);
  const auto got = SendMessageW(edit_, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                reinterpret_cast<LPARAM>(text.data()));
  return std::wstring(text.data(), static_cast<std::size_t>(got));
}

bool EditWindowProcess::WaitForText(const std::wstring& expected, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  for (;;) {
    if (Text() == expected) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(100);
  }
}
