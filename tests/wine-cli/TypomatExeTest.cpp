// typomat.exe against real windows under Wine. Injected keys arrive slowly and keep arriving
// after typomat has exited, so every check polls with a generous bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wine-contract/ReceiverProcess.h"
#include "winapi/winapi.h"

namespace {

constexpr DWORD ArrivalBound = 120000;

std::string OwnFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) throw std::runtime_error("cannot locate the test program");
  const std::string full(path, length);
  return full.substr(0, full.find_last_of("\\/") + 1);
}

struct ExeResult {
  DWORD status = 0;
  std::string err;
};

// Runs typomat.exe with the given arguments (already quoted for the command line) and waits
// for it, collecting its standard error.
ExeResult RunTypomat(const std::string& arguments) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string errPath = std::string(temp) + "typomat-cli-err-" + std::to_string(GetCurrentProcessId());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE errFile = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (errFile == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + errPath);

  const std::string exe = OwnFolder() + "typomat.exe";
  std::string commandLine = "\"" + exe + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = errFile;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    CloseHandle(errFile);
    throw std::runtime_error("cannot start " + exe);
  }
  CloseHandle(errFile);
  ExeResult result;
  if (WaitForSingleObject(process.hProcess, ArrivalBound) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, 5000);
  }
  GetExitCodeProcess(process.hProcess, &result.status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  HANDLE read = CreateFileA(errPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (read != INVALID_HANDLE_VALUE) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) result.err.append(buffer, got);
    CloseHandle(read);
  }
  DeleteFileA(errPath.c_str());
  return result;
}

std::string UniqueTitle(const char* name) {
  return std::string("Typomat CLI ") + name + " " + std::to_string(GetCurrentProcessId());
}

// True once the hook has seen every line of wanted, in that order (other lines between).
bool KeyLogContainsInOrder(const ReceiverProcess& receiver, const std::vector<std::string>& wanted) {
  const DWORD start = GetTickCount();
  for (;;) {
    std::vector<std::string> log = receiver.KeyLog();
    // The receiver writes its log in text mode (CR LF); Wine may report Alt as the left-hand key.
    for (auto& line : log) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "down A4" || line == "down A5") line = "down 12";
      if (line == "up A4" || line == "up A5") line = "up 12";
    }
    auto at = log.begin();
    bool all = true;
    for (const auto& line : wanted) {
      at = std::find(at, log.end(), line);
      if (at == log.end()) {
        all = false;
        break;
      }
      ++at;
    }
    if (all) return true;
    if (GetTickCount() - start >= ArrivalBound) return false;
    Sleep(200);
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(TypomatExe, TypesTheDemoSequenceIntoTheWindowFoundByTitle) {
  const std::string title = UniqueTitle("Receiver");
  ReceiverProcess receiver(title);
  const ExeResult result = RunTypomat("--title \"" + title + "\" \"{Hello World~ 5}{F2}{SLEEP 1000}%{F3}\"");
  EXPECT_EQ(result.status, 0u);
  EXPECT_EQ(result.err, "");

  std::string expected;
  for (int i = 0; i < 5; ++i) expected += "Hello World\r\n";
  EXPECT_TRUE(receiver.WaitForText(expected, ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
  // F2 tapped, then F3 pressed while Alt is down.
  EXPECT_TRUE(KeyLogContainsInOrder(receiver, {"down 71", "up 71", "down 12", "down 72", "up 72", "up 12"}))
      << Joined(receiver.KeyLog());
}

TEST(TypomatExe, TitleSearchByStartAndByPartialMatchIgnoresCase) {
  const std::string title = UniqueTitle("Search");  // "Typomat CLI Search <pid>"
  ReceiverProcess receiver(title);
  ExeResult result = RunTypomat("--title \"TYPOMAT cli s\" --match start ab");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver.WaitForText("ab", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";

  result = RunTypomat("--title \"cli search " + std::to_string(GetCurrentProcessId()) + "\" --match partial cd");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver.WaitForText("abcd", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
}

TEST(TypomatExe, NoMatchingWindowExits1WithTheMessage) {
  const ExeResult result = RunTypomat("--title \"No Such Window Anywhere 4711\" abc");
  EXPECT_EQ(result.status, 1u);
  std::string err = result.err;
  err.erase(std::remove(err.begin(), err.end(), '\r'), err.end());
  EXPECT_EQ(err, "Could Not Find Target Window\n");
}

TEST(TypomatExe, BadOptionExits2) {
  const ExeResult result = RunTypomat("--simulate a");
  EXPECT_EQ(result.status, 2u);
  EXPECT_NE(result.err.find("--simulate"), std::string::npos) << result.err;
}

}  // namespace
