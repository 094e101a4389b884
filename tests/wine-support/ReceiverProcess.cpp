#include "tests/wine-support/ReceiverProcess.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/wine-support/OwnFolder.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// A key log path of its own for every receiver of this test program; any files left by an
// earlier run of that name are removed.
std::string NewLogPath() {
  char temp[MAX_PATH];
  if (GetTempPathA(MAX_PATH, temp) == 0) throw std::runtime_error("no temporary folder");
  static int receivers = 0;
  const std::string path = std::string(temp) + "typomat-receiver-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++receivers) + ".log";
  DeleteFileA(path.c_str());
  DeleteFileA((path + ".text").c_str());
  DeleteFileA((path + ".scan").c_str());
  return path;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream log(text);
  for (std::string line; std::getline(log, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

ReceiverProcess::ReceiverProcess(const std::string& title)
    : logPath_(NewLogPath()),
      process_(Quoted(OwnFolder() + "typomat-receiver.exe") + " --title \"" + title + "\" --log \"" + logPath_ +
               "\"") {
  // The window exists before it is shown, and the receiver is ready once its message loop runs.
  window_ = process_.WaitForWindow(milliseconds(30000), [&](HWND window) { return WindowText(window) == title; });
  if (!window_) throw std::runtime_error("the receiver window \"" + title + "\" did not appear");
}

DWORD ReceiverProcess::Close(milliseconds bound) { return process_.Close(window_, bound); }

ReceiverProcess::~ReceiverProcess() {
  Close(milliseconds(10000));
  DeleteFileA(logPath_.c_str());
  DeleteFileA((logPath_ + ".text").c_str());
  DeleteFileA((logPath_ + ".scan").c_str());
}

std::string ReceiverProcess::Text() const { return ReadFile(logPath_ + ".text"); }

std::vector<std::string> ReceiverProcess::KeyLog() const { return Lines(ReadFile(logPath_)); }

std::vector<std::string> ReceiverProcess::ScanLog() const {
  std::vector<std::string> lines = Lines(ReadFile(logPath_ + ".scan"));
  for (std::string& line : lines)
    if (line.back() == '\r') line.pop_back();
  return lines;
}

bool ReceiverProcess::WaitForText(const std::string& expected, DWORD timeoutMs) const {
  return WaitUntil([&] { return Text() == expected; }, milliseconds(timeoutMs), milliseconds(100));
}
