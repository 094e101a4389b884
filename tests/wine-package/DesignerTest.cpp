// The designer host run as a user would: typomat-designer --list PACKAGE, and its errors.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct Outcome {
  DWORD exitCode = 0;
  std::string out;
  std::string err;
};

std::string Folder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string text(path, length);
  return text.substr(0, text.find_last_of('\\') + 1);
}

std::string WithoutCarriageReturns(std::string text) {
  std::string result;
  for (char c : text) {
    if (c != '\r') result += c;
  }
  return result;
}

std::string ReadAll(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return text;
}

// Runs the designer from the test's folder with the given arguments.
Outcome RunDesigner(const std::string& arguments) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE outRead, outWrite, errRead, errWrite;
  CreatePipe(&outRead, &outWrite, &inherit, 0);
  CreatePipe(&errRead, &errWrite, &inherit, 0);
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  std::string folder = Folder();
  std::string command = "\"" + folder + "typomat-designer.exe\" " + arguments;
  PROCESS_INFORMATION process = {};
  Outcome outcome;
  BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                                &process);
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  if (!started) {
    ADD_FAILURE() << "cannot start " << command;
    return outcome;
  }
  // The designer writes little; reading one pipe after the other cannot block it.
  outcome.out = WithoutCarriageReturns(ReadAll(outRead));
  outcome.err = WithoutCarriageReturns(ReadAll(errRead));
  if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    ADD_FAILURE() << "the designer did not end: " << command;
  }
  GetExitCodeProcess(process.hProcess, &outcome.exitCode);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(outRead);
  CloseHandle(errRead);
  return outcome;
}

TEST(Designer, ListShowsTTypomatOnSamplesAndThePackageLists) {
  Outcome outcome = RunDesigner("--list TTypomat.bpl");
  EXPECT_EQ(outcome.exitCode, 0u) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Samples TTypomat\n"
            "requires: VCL40\n"
            "contains: Sysinit,Windows,messages,Commctrl,Imm,Winspool,TTypomat,Typomat\n");
  EXPECT_EQ(outcome.err, "");
}

TEST(Designer, RefusesWhatIsNotALoadablePackageWithRegister) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--list Missing.bpl", "cannot load package Missing.bpl"},
      {"--list VCL40.bpl", "VCL40.bpl is not a package: it has no PACKAGEINFO resource"},
      {"--list NoRegister.bpl", "NoRegister.bpl has no Register routine"},
      {"NoRegister.bpl", "NoRegister.bpl has no Register routine"},
      {"", "usage: typomat-designer [--list] PACKAGE"},
      {"--list", "usage: typomat-designer [--list] PACKAGE"},
      {"--list TTypomat.bpl extra", "usage: typomat-designer [--list] PACKAGE"},
  };
  for (const Case& c : cases) {
    Outcome outcome = RunDesigner(c.arguments);
    EXPECT_EQ(outcome.exitCode, 1u) << c.arguments;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << ": " << outcome.err;
    EXPECT_EQ(outcome.out, "") << c.arguments;
  }
}

}  // namespace
