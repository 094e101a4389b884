// Runs the built typomat program with arguments and standard input, and collects what it
// printed and its exit status.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
  std::string out;
  std::string err;
  int status = -1;
};

struct RunSettings {
  std::string input;
  std::string outputPath;          // standard output goes there instead (out stays empty)
  unsigned long memoryLimitKiB = 0;  // the shell's ulimit -v; 0 none
};

ProgramResult RunTypomat(const std::vector<std::string>& arguments, const std::string& input = "");
ProgramResult RunTypomat(const std::vector<std::string>& arguments, const RunSettings& settings);

// Starts typomat, waits until its standard output holds marker, sends it the signal and waits
// for it to end (killing it after a bound, which the status -1 then shows).
ProgramResult RunTypomatAndSignal(const std::vector<std::string>& arguments, const std::string& marker,
                                  int signal);
