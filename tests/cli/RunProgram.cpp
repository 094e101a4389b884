#include "tests/cli/RunProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

std::string TempPath(const char* role) {
  std::string path = "/tmp/typomat-cli-test-" + std::to_string(getpid()) + "-" + role;
  return path;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

ProgramResult RunTypomat(const std::vector<std::string>& arguments, const std::string& input) {
  const std::string in = TempPath("in"), out = TempPath("out"), err = TempPath("err");
  std::ofstream(in, std::ios::binary) << input;
  std::string command = ShellQuoted(TYPOMAT_PROGRAM);
  for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
  command += " <" + in + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  if (raw == -1 || !WIFEXITED(raw)) throw std::runtime_error("typomat did not exit normally: " + command);
  ProgramResult result{ReadWhole(out), ReadWhole(err), WEXITSTATUS(raw)};
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}
