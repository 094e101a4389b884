/*
 * Runs the program at TYPOMAT_PROGRAM as a separate process and returns its output and exit
 * status, passing data through temporary files. RunTypomat goes through the shell, which does the
 * redirections and sets the memory limit. RunTypomatAndSignal forks and executes directly, so that
 * the process id it signals is the program's own. Both read the files before they remove them.
 */
#include "tests/cli/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Single quotes keep the shell from reading anything inside; a quote in the text closes, escapes
// and reopens them, so it's becomes 'it'\''s'. Empty text gives '', which still counts as an
// argument.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

// The process id keeps test processes apart; runs within one process share the names, so they must
// not overlap.
std::string TempPath(const char* role) {
  std::string path = "/tmp/typomat-cli-test-" + std::to_string(getpid()) + "-" + role;
  return path;
}

// A file that cannot be opened reads as empty, which the polling below needs before the child has
// created its output.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

ProgramResult RunTypomat(const std::vector<std::string>& arguments, const std::string& input) {
  RunSettings settings;
  settings.input = input;
  return RunTypomat(arguments, settings);
}

ProgramResult RunTypomat(const std::vector<std::string>& arguments, const RunSettings& settings) {
  const std::string in = TempPath("in"), out = TempPath("out"), err = TempPath("err");
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // shell opens it.
  std::ofstream(in, std::ios::binary) << settings.input;
  std::string command;
  if (settings.memoryLimitKiB != 0) command = "ulimit -v " + std::to_string(settings.memoryLimitKiB) + "; exec ";
  command += ShellQuoted(TYPOMAT_PROGRAM);
  for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
  const std::string outPath = settings.outputPath.empty() ? out : settings.outputPath;
  command += " <" + in + " >" + ShellQuoted(outPath) + " 2>" + err;
  const int raw = std::system(command.c_str());
  if (raw == -1 || !WIFEXITED(raw)) throw std::runtime_error("typomat did not exit normally: " + command);
  ProgramResult result{settings.outputPath.empty() ? ReadWhole(out) : "", ReadWhole(err), WEXITSTATUS(raw)};
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}

ProgramResult RunTypomatAndSignal(const std::vector<std::string>& arguments, const std::string& marker,
                                  int signal) {
  const std::string out = TempPath("out"), err = TempPath("err");
  std::vector<std::string> argv{TYPOMAT_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || o < 0 || e < 0) _exit(126);
    dup2(in, 0), dup2(o, 1), dup2(e, 2);
    execv(pointers[0], pointers.data());
    // _exit skips the exit handlers and stdio buffers the child inherited from the test process.
    _exit(127);
  }

  using Clock = std::chrono::steady_clock;
  const auto bound = std::chrono::seconds(20);
  const auto start = Clock::now();
  int raw = 0;
  bool ended = false, signalled = false;
  while (!ended && Clock::now() - start < bound) {
    // The child has not been waited for yet, so its process id cannot have passed to another
    // process.
    if (!signalled && ReadWhole(out).find(marker) != std::string::npos) {
      kill(child, signal);
      signalled = true;
    }
    ended = waitpid(child, &raw, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &raw, 0);
  }
  ProgramResult result{ReadWhole(out), ReadWhole(err), ended && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return result;
}
