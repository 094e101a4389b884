// The designer host run as a user would: typomat-designer --list PACKAGE, and its errors.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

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

struct ChildWindows {
  std::vector<HWND> tabs;
  std::vector<HWND> buttons;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM context) {
  auto* children = reinterpret_cast<ChildWindows*>(context);
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, WC_TABCONTROLA) == 0) children->tabs.push_back(child);
  if (lstrcmpiA(className, "BUTTON") == 0) children->buttons.push_back(child);
  return TRUE;
}

// A designer started with its palette; ended by force if a test leaves it running.
class DesignerProcess {
 public:
  explicit DesignerProcess(const std::string& arguments) {
    std::string folder = Folder();
    std::string command = "\"" + folder + "typomat-designer.exe\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                              &process_);
  }
  ~DesignerProcess() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  bool Started() const { return started_; }
  // The exit code once the process has ended, 99 when it does not end in time.
  DWORD WaitForExit() {
    DWORD exitCode = 99;
    if (WaitForSingleObject(process_.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process_.hProcess, &exitCode);
    return exitCode;
  }

 private:
  PROCESS_INFORMATION process_ = {};
  BOOL started_ = FALSE;
};

TEST(Designer, PaletteShowsOnePageWithTheTTypomatBitmapButton) {
  DesignerProcess designer("TTypomat.bpl");
  ASSERT_TRUE(designer.Started());
  // The window is shown once its tab and buttons exist.
  HWND palette = nullptr;
  for (int i = 0; i < 600; ++i) {
    palette = FindWindowA(nullptr, "Component palette - TTypomat.bpl");
    if (palette && IsWindowVisible(palette)) break;
    Sleep(100);
  }
  ASSERT_TRUE(palette && IsWindowVisible(palette)) << "no palette window";

  ChildWindows children;
  EnumChildWindows(palette, CollectChild, reinterpret_cast<LPARAM>(&children));
  ASSERT_EQ(children.tabs.size(), 1u);
  // One page; its name cannot be read from another process (--list shows it is "Samples").
  EXPECT_EQ(SendMessageA(children.tabs[0], TCM_GETITEMCOUNT, 0, 0), 1);
  ASSERT_EQ(children.buttons.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(children.buttons[0]));
  EXPECT_NE(SendMessageA(children.buttons[0], BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "the button shows a bitmap";
  char caption[64] = {};
  GetWindowTextA(children.buttons[0], caption, sizeof caption);
  EXPECT_STREQ(caption, "TTypomat");

  PostMessageA(palette, WM_CLOSE, 0, 0);
  EXPECT_EQ(designer.WaitForExit(), 0u);
}

}  // namespace
