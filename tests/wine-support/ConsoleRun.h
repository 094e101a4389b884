// A console program started with its standard output and error going to files, waited for,
// and what it printed read back.
#pragma once

#include <memory>
#include <string>

#include "tests/wine-support/ChildProcess.h"

struct ConsoleResult {
  DWORD status = 0;
  std::string out;
  std::string err;  // empty when the errors went into out
};

class ConsoleRun {
 public:
  enum class Errors { Apart, IntoOutput };

  // program and arguments in UTF-8, the arguments already quoted for the command line; bound:
  // how long it may run once it is waited for; folder: its working folder (empty: the test's).
  // Throws when the files cannot be made or the program does not start.
  ConsoleRun(const std::string& program, const std::string& arguments, DWORD boundMs,
             Errors errors = Errors::Apart, const std::string& folder = "");
  ~ConsoleRun();
  ConsoleRun(const ConsoleRun&) = delete;
  ConsoleRun& operator=(const ConsoleRun&) = delete;

  bool Ended() const;
  // Waits for the end (ending it after the bound: status 99) and collects what it printed.
  ConsoleResult Finish();
  // Ends it by force at once, as a killed program ends (status 99), and collects the same.
  ConsoleResult Kill();

 private:
  std::string outPath_;
  std::string errPath_;  // empty with Errors::IntoOutput
  DWORD boundMs_;
  std::unique_ptr<ChildProcess> process_;  // null once finished
};

std::wstring Widened(const std::string& utf8);
std::string WithoutCarriageReturns(std::string text);
