#include "tests/wine-support/EditWindowProcess.h"

#include <stdexcept>
#include <vector>

EditWindowProcess::EditWindowProcess(const std::string& commandLine) : process_(commandLine) {
  window_ = process_.WaitForWindow(milliseconds(30000), [this](HWND window) {
    edit_ = FindWindowExA(window, nullptr, "Edit", nullptr);
    return edit_ != nullptr;
  });
  if (!window_) throw std::runtime_error("no window with an edit control from " + commandLine);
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
  return WaitUntil([&] { return Text() == expected; }, milliseconds(timeoutMs), milliseconds(100));
}
