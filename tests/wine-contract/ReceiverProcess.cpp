/*
 * Runs the receiver program as a child process and learns what it recorded from two files: the log
 * with the hook's keys, and the same path plus ".text" with the edit control's text. The
 * constructor returns only once the window is visible, or else throws. Each read opens its file
 * afresh, which is what lets WaitForText poll while the receiver is still writing.
 */
#include "ReceiverProcess.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/wine-support/OwnFolder.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that is not there yet reads as an empty string, so polling can begin before the
  // receiver has written anything.
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

ReceiverProcess::ReceiverProcess(const std::string& title) {
  char temp[MAX_PATH];
  if (GetTempPathA(MAX_PATH, temp) == 0) throw std::runtime_error("no temporary folder");
  logPath_ = std::string(temp) + "typomat-receiver-" + std::to_string(GetCurrentProcessId()) + ".log";
  // Leftovers under the same process id would otherwise be read as this receiver's output.
  DeleteFileA(logPath_.c_str());
  DeleteFileA((logPath_ + ".text").c_str());

  std::string exe = OwnFolder() + "typomat-receiver.exe";
  std::string commandLine = "\"" + exe + "\" --title \"" + title + "\" --log \"" + logPath_ + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_))
    throw std::runtime_error("cannot start " + exe);

  // The window exists before it is shown, and the receiver is ready once its message loop runs.
  for (int waited = 0; waited < 30000 && !window_; waited += 50) {
    // The search goes by caption alone, so no other top-level window may carry this title.
    const HWND found = FindWindowA(nullptr, title.c_str());
    if (found && IsWindowVisible(found))
      window_ = found;
    else
      Sleep(50);
  }
  if (window_) WaitForInputIdle(process_.hProcess, 10000);
  // A constructor that throws gets no destructor call, so the process and both handles must be
  // released here.
  if (!window_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("the receiver window \"" + title + "\" did not appear");
  }
}

ReceiverProcess::~ReceiverProcess() {
  // The receiver gets ten seconds to close by itself before it is ended by force; the files are
  // deleted last, when it should no longer write them.
  PostMessageA(window_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  DeleteFileA(logPath_.c_str());
  DeleteFileA((logPath_ + ".text").c_str());
}

std::string ReceiverProcess::Text() const { return ReadFile(logPath_ + ".text"); }

std::vector<std::string> ReceiverProcess::KeyLog() const {
  std::vector<std::string> lines;
  std::istringstream log(ReadFile(logPath_));
  for (std::string line; std::getline(log, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

bool ReceiverProcess::WaitForText(const std::string& expected, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    if (Text() == expected) return true;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(100);
  }
}
