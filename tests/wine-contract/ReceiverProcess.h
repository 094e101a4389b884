// Starts typomat-receiver (from the test program's own folder) with a window of the given
// title and reads back what it recorded; closes it again on destruction.
#pragma once

#include <string>
#include <vector>

#include "winapi/winapi.h"

class ReceiverProcess {
 public:
  explicit ReceiverProcess(const std::string& title);  // throws when it does not come up
  ~ReceiverProcess();
  ReceiverProcess(const ReceiverProcess&) = delete;
  ReceiverProcess& operator=(const ReceiverProcess&) = delete;

  HWND Window() const { return window_; }
  std::string Text() const;                   // the edit control's whole text
  std::vector<std::string> KeyLog() const;     // "down VK" / "up VK" lines of the hook, " ext" after an extended key
  // Polls until the text equals expected or the time is up; true when it arrived.
  bool WaitForText(const std::string& expected, DWORD timeoutMs) const;

 private:
  std::string logPath_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};
