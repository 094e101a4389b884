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

ProgramResult RunTypomat(const std::vector<std::string>& arguments, const std::string& input = "");
