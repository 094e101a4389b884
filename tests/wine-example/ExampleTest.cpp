// The example program, built against the installed package, under Wine: what it types arrives
// in a real window, it prints every key that OnKey reports and tells how the push ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/wine-contract/ReceiverProcess.h"
#include "winapi/winapi.h"

namespace {

constexpr DWORD ArrivalBound = 120000;

struct ExampleRun {
  DWORD status = 0;
  std::string out;  // standard output, line ends as LF
};

// Runs the example with the two arguments and collects its standard output.
ExampleRun RunExample(const std::string& title, const std::string& sequence) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string outPath = std::string(temp) + "typomat-example-out-" + std::to_string(GetCurrentProcessId());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE outFile = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (outFile == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + outPath);

  std::string commandLine = "\"" EXAMPLE_PROGRAM "\" \"" + title + "\" \"" + sequence + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outFile;
  startup.hStdError = outFile;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(EXAMPLE_PROGRAM, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    CloseHandle(outFile);
    throw std::runtime_error("cannot start " EXAMPLE_PROGRAM);
  }
  CloseHandle(outFile);
  ExampleRun run;
  if (WaitForSingleObject(process.hProcess, ArrivalBound) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, 5000);
  }
  GetExitCodeProcess(process.hProcess, &run.status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  HANDLE read = CreateFileA(outPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (read != INVALID_HANDLE_VALUE) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) run.out.append(buffer, got);
    CloseHandle(read);
  }
  DeleteFileA(outPath.c_str());
  run.out.erase(std::remove(run.out.begin(), run.out.end(), '\r'), run.out.end());
  return run;
}

TEST(Example, TypesIntoTheWindowFoundByTitleAndPrintsEveryKey) {
  const std::string title = "Typomat Example " + std::to_string(GetCurrentProcessId());
  ReceiverProcess receiver(title);
  const ExampleRun run = RunExample(title, "Hi +there~");
  EXPECT_EQ(run.status, 0u) << run.out;
  EXPECT_EQ(run.out,
            "key H\n"
            "key i\n"
            "key  \n"
            "key t +shift\n"
            "key h\n"
            "key e\n"
            "key r\n"
            "key e\n"
            "key {ENTER}\n"
            "push ended: typed, 9 keys sent\n");
  EXPECT_TRUE(receiver.WaitForText("Hi There\r\n", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
}

TEST(Example, SaysSoWhenNoWindowHasTheTitle) {
  const ExampleRun run = RunExample("No Such Window Anywhere 4711", "abc");
  EXPECT_EQ(run.status, 1u);
  EXPECT_EQ(run.out, "push ended: no window has that title, 0 keys sent\n");
}

}  // namespace
