// typomat-receiver, started from the test program's own folder with a window of the given
// title, and what it recorded read back; closed again with the object. Each instance has files
// of its own (its key log and its text), so two receivers in one test tell apart which one got
// the keys.
#pragma once

#include <string>
#include <vector>

#include "tests/wine-support/ChildProcess.h"

class ReceiverProcess {
 public:
  explicit ReceiverProcess(const std::string& title);  // throws when it does not come up
  ~ReceiverProcess();
  ReceiverProcess(const ReceiverProcess&) = delete;
  ReceiverProcess& operator=(const ReceiverProcess&) = delete;

  HWND Window() const { return window_; }
  std::string Text() const;                // the edit control's whole text
  std::vector<std::string> KeyLog() const;  // "down VK" / "up VK" lines of the hook
  // The same with the scan code: "down VK SCAN", "down VK SCAN ext"; without line ends.
  std::vector<std::string> ScanLog() const;
  // Waits until the text equals expected or the time is up; true when it arrived.
  bool WaitForText(const std::string& expected, DWORD timeoutMs) const;
  // Asks the window to close and waits for the end (by force after the bound); its status.
  DWORD Close(milliseconds bound);

 private:
  std::string logPath_;  // the key log; the text beside it, with ".text" added
  ChildProcess process_;
  HWND window_ = nullptr;
};
