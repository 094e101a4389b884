// A program started in a process of its own whose top-level window holds an edit control
// (notepad, the benchmark's bare receiver); terminated with the object, so that notepad asks
// no "save changes" question.
#pragma once

#include <string>

#include "winapi/winapi.h"

class EditWindowProcess {
 public:
  explicit EditWindowProcess(std::string commandLine);  // throws when no such window comes up
  ~EditWindowProcess();
  EditWindowProcess(const EditWindowProcess&) = delete;
  EditWindowProcess& operator=(const EditWindowProcess&) = delete;

  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }
  std::string Title() const;  // ANSI
  int TextLength() const;
  std::wstring Text() const;  // the edit control's whole text
  // Polls until the text equals expected or the time is up; true when it arrived.
  bool WaitForText(const std::wstring& expected, DWORD timeoutMs) const;

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};
