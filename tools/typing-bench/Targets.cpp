#include <stdexcept>
#include <vector>

#include "Bench.h"

namespace bench {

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

Target::Target(const std::string& name, std::string commandLine) : name_(name) {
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
    throw std::runtime_error("no window with an edit control from " + commandLine);
  }
}

Target::~Target() {
  TerminateProcess(process_.hProcess, 0);  // notepad would ask whether to save
  WaitForSingleObject(process_.hProcess, 10000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::string Target::Title() const {
  char title[256] = {};
  GetWindowTextA(window_, title, sizeof title);
  return title;
}

void Target::Clear() const { SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

void Target::BringToFront() const {
  SetForegroundWindow(window_);
  for (int waited = 0; waited < 5000 && GetForegroundWindow() != window_; waited += 10) Sleep(10);
}

int Target::TextLength() const { return static_cast<int>(SendMessageW(edit_, WM_GETTEXTLENGTH, 0, 0)); }

std::wstring Target::Text() const {
  std::vector<wchar_t> text(static_cast<std::size_t>(TextLength()) + 1);
  const auto got = SendMessageW(edit_, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                reinterpret_cast<LPARAM>(text.data()));
  return std::wstring(text.data(), static_cast<std::size_t>(got));
}

}  // namespace bench
