// A program started in a process of its own whose top-level window holds an edit control
// (notepad, the typing benchmark's bare receiver), and that control read; terminated with the
// object, so that notepad asks no "save changes" question. For the Wine tests and the typing
// benchmark.
#pragma once

#include <string>

#include "tests/wine-support/ChildProcess.h"

class EditWindowProcess {
 public:
  // commandLine as ChildProcess takes it; throws when no such window comes up.
  explicit EditWindowProcess(const std::string& commandLine);
  EditWindowProcess(const EditWindowProcess&) = delete;
  EditWindowProcess& operator=(const EditWindowProcess&) = delete;

  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }
  std::string Title() const;  // ANSI
  int TextLength() const;
  std::wstring Text() const;  // the edit control's whole text
  // Waits until the text equals expected or the time is up; true when it arrived.
  bool WaitForText(const std::wstring& expected, DWORD timeoutMs) const;

 private:
  ChildProcess process_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};
