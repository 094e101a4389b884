#include "tests/wine-support/ConsoleRun.h"

#include <algorithm>
#include <stdexcept>

namespace {

HANDLE InheritedFile(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path);
  return file;
}

std::string ReadAndDelete(const std::string& path) {
  std::string text;
  HANDLE read = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (read != INVALID_HANDLE_VALUE) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(read);
  }
  DeleteFileA(path.c_str());
  return text;
}

}  // namespace

std::wstring Widened(const std::string& utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

ConsoleRun::ConsoleRun(const std::string& program, const std::string& arguments, DWORD boundMs, Errors errors,
                       const std::string& folder)
    : boundMs_(boundMs) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  static int runs = 0;  // several runs of one test program may be under way at once
  const std::string stem =
      std::string(temp) + "typomat-run-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
  outPath_ = stem + ".out";
  HANDLE out = InheritedFile(outPath_);
  HANDLE err = out;
  if (errors == Errors::Apart) {
    errPath_ = stem + ".err";
    try {
      err = InheritedFile(errPath_);
    } catch (...) {
      CloseHandle(out);
      throw;
    }
  }
  try {
    process_ = std::make_unique<ChildProcess>(Quoted(program) + (arguments.empty() ? "" : " " + arguments),
                                              ChildProcess::StandardHandles{GetStdHandle(STD_INPUT_HANDLE), out, err},
                                              folder);
  } catch (...) {
    CloseHandle(out);
    if (err != out) CloseHandle(err);
    throw;
  }
  CloseHandle(out);
  if (err != out) CloseHandle(err);
}

ConsoleRun::~ConsoleRun() {
  if (process_) Finish();
}

bool ConsoleRun::Ended() const { return !process_ || process_->Ended(); }

ConsoleResult ConsoleRun::Kill() {
  boundMs_ = 0;
  return Finish();
}

ConsoleResult ConsoleRun::Finish() {
  ConsoleResult result;
  result.status = process_->Finish(milliseconds(boundMs_));
  process_.reset();
  result.out = ReadAndDelete(outPath_);
  if (!errPath_.empty()) result.err = ReadAndDelete(errPath_);
  return result;
}
