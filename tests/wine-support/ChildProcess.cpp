#include "tests/wine-support/ChildProcess.h"

#include <exception>
#include <stdexcept>

#include "tests/wine-support/ConsoleRun.h"

std::string WindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string result = "Z:" + path;
  for (char& c : result)
    if (c == '/') c = '\\';
  return result;
}

HWND VisibleWindow(const std::string& title) {
  const HWND window = FindWindowW(nullptr, Widened(title).c_str());
  return window && IsWindowVisible(window) ? window : nullptr;
}

std::string Quoted(const std::string& path) { return "\"" + WindowsPath(path) + "\""; }

bool BringToFront(HWND window, milliseconds bound) {
  SetForegroundWindow(window);
  return WaitUntil([window] { return GetForegroundWindow() == window; }, bound, milliseconds(10));
}

ChildProcess::ChildProcess(const std::string& commandLine, const std::string& folder) {
  Start(commandLine, nullptr, folder);
}

ChildProcess::ChildProcess(const std::string& commandLine, const StandardHandles& handles, const std::string& folder) {
  Start(commandLine, &handles, folder);
}

void ChildProcess::Start(const std::string& commandLine, const StandardHandles* handles, const std::string& folder) {
  std::wstring line = Widened(commandLine);
  // A quoted program is named to the system as well: 64-bit Wine, left to find the program in
  // the command line, failed to start one whose arguments held U+0081 (error 1359).
  std::wstring program;
  if (!line.empty() && line[0] == L'"') program = line.substr(1, line.find(L'"', 1) - 1);
  const std::wstring workingFolder = Widened(WindowsPath(folder));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (handles) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles->input;
    startup.hStdOutput = handles->output;
    startup.hStdError = handles->error;
  }
  // Wine says ERROR_INTERNAL_ERROR when the new process ended before it was set up, before any
  // of its own code ran. Seen once in a whole test run (the 64-bit tree, typomat.exe --list
  // --long), and the same start went through 45 times after it: such a start is tried again.
  constexpr int kStarts = 3;
  for (int start = 1;; ++start) {
    if (CreateProcessW(program.empty() ? nullptr : program.c_str(), line.data(), nullptr, nullptr, handles != nullptr, 0,
                       nullptr, folder.empty() ? nullptr : workingFolder.c_str(), &startup, &process_))
      return;
    const DWORD error = GetLastError();
    process_ = {};
    if (error != ERROR_INTERNAL_ERROR || start == kStarts)
      throw std::runtime_error("cannot start " + commandLine + " (error " + std::to_string(error) + ")");
    Sleep(200);
  }
}

ChildProcess::~ChildProcess() {
  Finish(milliseconds(0));
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool ChildProcess::Ended() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

DWORD ChildProcess::Finish(milliseconds bound) {
  if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(bound.count())) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, EndedByForce);
    WaitForSingleObject(process_.hProcess, 10000);
  }
  DWORD status = EndedByForce;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

DWORD ChildProcess::Close(HWND window, milliseconds bound) {
  if (window && !Ended()) PostMessageA(window, WM_CLOSE, 0, 0);
  return Finish(bound);
}

namespace {

struct WindowSearch {
  DWORD processId;
  const std::function<bool(HWND)>* has;
  HWND found = nullptr;
  std::exception_ptr failure;  // from has, passed on once the walk is over
};

BOOL CALLBACK TakeWindowOf(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  try {
    if (*search.has && !(*search.has)(window)) return TRUE;
  } catch (...) {
    search.failure = std::current_exception();
    return FALSE;
  }
  search.found = window;
  return FALSE;
}

}  // namespace

HWND ChildProcess::WaitForWindow(milliseconds bound, const std::function<bool(HWND)>& has) const {
  WindowSearch search{process_.dwProcessId, &has, nullptr, nullptr};
  WaitUntil(
      [&] {
        EnumWindows(TakeWindowOf, reinterpret_cast<LPARAM>(&search));
        if (search.failure) std::rethrow_exception(search.failure);
        return search.found != nullptr || Ended();
      },
      bound);
  if (search.found) WaitForInputIdle(process_.hProcess, 10000);
  return search.found;
}
