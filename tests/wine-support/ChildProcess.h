// A program that a test starts in a process of its own and waits for: started at once, ended by
// force if the test leaves it running, and every wait bounded (WaitUntil).
#pragma once

#include <functional>
#include <string>

#include "tests/wine-support/WaitUntil.h"
#include "winapi/winapi.h"

// A Unix path as Wine names it (drive Z:); a Windows path as it is.
std::string WindowsPath(const std::string& path);
// A program's path in quotes, as a command line begins with it.
std::string Quoted(const std::string& path);

// The visible top-level window of that title; null when there is none.
HWND VisibleWindow(const std::string& title);

// Brings window to the front and waits until the system says it is there: the change takes a
// moment under Wine, and keys sent before it land elsewhere. True once it is in front.
bool BringToFront(HWND window, milliseconds bound = milliseconds(5000));

class ChildProcess {
 public:
  // What the child's standard input, output and error are; null handles: none given.
  struct StandardHandles {
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = nullptr;
  };
  static constexpr DWORD EndedByForce = 99;

  // commandLine in UTF-8, the program first (Quoted, or a name the system looks up: notepad.exe);
  // folder: its working folder (empty: the test's). Throws std::runtime_error when it does not
  // start.
  explicit ChildProcess(const std::string& commandLine, const std::string& folder = "");
  ChildProcess(const std::string& commandLine, const StandardHandles& handles, const std::string& folder = "");
  ~ChildProcess();  // ends it (status EndedByForce) when it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  HANDLE Handle() const { return process_.hProcess; }
  DWORD Id() const { return process_.dwProcessId; }
  bool Ended() const;
  // Its exit status once it has ended; after the bound it is ended by force: EndedByForce.
  DWORD Finish(milliseconds bound);
  // Asks window to close (WM_CLOSE) and waits as Finish does.
  DWORD Close(HWND window, milliseconds bound);
  // Its first visible top-level window that has passes (any, without one), once its message
  // loop is idle; null when none came within the bound.
  HWND WaitForWindow(milliseconds bound, const std::function<bool(HWND)>& has = nullptr) const;

 private:
  void Start(const std::string& commandLine, const StandardHandles* handles, const std::string& folder);

  PROCESS_INFORMATION process_{};
};
