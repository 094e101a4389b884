// Wine's notepad, started for a test and ended without its "save changes" question.
#pragma once

#include <string>

#include "winapi/winapi.h"

class NotepadProcess {
 public:
  NotepadProcess();  // throws when its window does not come up
  ~NotepadProcess();
  NotepadProcess(const NotepadProcess&) = delete;
  NotepadProcess& operator=(const NotepadProcess&) = delete;

  HWND Window() const { return window_; }
  std::string Title() const;  // ANSI
  std::wstring Text() const;  // its edit control's whole text
  // Polls until the text equals expected or the time is up; true when it arrived.
  bool WaitForText(const std::wstring& expected, DWORD timeoutMs) const;

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};
