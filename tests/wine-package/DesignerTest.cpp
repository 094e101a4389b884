// The designer host run as a user would: typomat-designer --list PACKAGE, and its errors.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/wine-support/ChildProcess.h"
#include "tests/wine-support/ConsoleRun.h"
#include "tests/wine-support/OwnFolder.h"

namespace {

const milliseconds DesignerBound(60000);

// Runs the designer found in folder (the test's own by default), from that folder.
ConsoleResult RunDesigner(const std::string& arguments, const std::string& folder = OwnFolder()) {
  ConsoleResult outcome = ConsoleRun(folder + "typomat-designer.exe", arguments,
                                     static_cast<DWORD>(DesignerBound.count()), ConsoleRun::Errors::Apart, folder)
                              .Finish();
  outcome.out = WithoutCarriageReturns(outcome.out);
  outcome.err = WithoutCarriageReturns(outcome.err);
  return outcome;
}

TEST(Designer, ListShowsTTypomatOnSamplesAndThePackageLists) {
  ConsoleResult outcome = RunDesigner("--list TTypomat.bpl");
  EXPECT_EQ(outcome.status, 0u) << outcome.err;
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
    ConsoleResult outcome = RunDesigner(c.arguments);
    EXPECT_EQ(outcome.status, 1u) << c.arguments;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << ": " << outcome.err;
    EXPECT_EQ(outcome.out, "") << c.arguments;
  }
}

std::string FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own with a copy of the designer, TTypomat.bpl and the runtime DLLs, and a
// VCL40.bpl of the given content; removed again with the object.
class FolderWithFramework {
 public:
  explicit FolderWithFramework(const std::string& framework) : path_(OwnFolder() + "designer-framework\\") {
    Remove();
    CreateDirectoryA(path_.c_str(), nullptr);
    std::vector<std::string> names = {"typomat-designer.exe", "TTypomat.bpl"};
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((OwnFolder() + "*.dll").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
      names.push_back(found.cFileName);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    for (const std::string& name : names) {
      if (!CopyFileA((OwnFolder() + name).c_str(), (path_ + name).c_str(), FALSE)) ADD_FAILURE() << "cannot copy " << name;
      copied_.push_back(name);
    }
    std::ofstream(path_ + "VCL40.bpl", std::ios::binary) << framework;
    copied_.push_back("VCL40.bpl");
  }
  ~FolderWithFramework() { Remove(); }
  const std::string& Path() const { return path_; }

 private:
  void Remove() {
    for (const std::string& name : copied_) DeleteFileA((path_ + name).c_str());
    RemoveDirectoryA(path_.c_str());
  }

  std::string path_;
  std::vector<std::string> copied_;
};

// The designer loads the framework's package itself, so that a broken one is refused with a
// message instead of ending the program before it starts.
TEST(Designer, RefusesABrokenFrameworkPackageWithAMessage) {
  const std::string framework = FileContent(OwnFolder() + "VCL40.bpl");
  ASSERT_GT(framework.size(), 100000u);
  struct Case {
    const char* what;
    std::string content;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "typomat-designer: cannot load package VCL40.bpl (error "},
      {"its headers only", framework.substr(0, 1024), "typomat-designer: cannot load package VCL40.bpl (error "},
      {"cut in half", framework.substr(0, framework.size() / 2),
       "typomat-designer: cannot load package VCL40.bpl (error "},
      {"another module", FileContent(OwnFolder() + "NoRegister.bpl"),
       "typomat-designer: VCL40.bpl is not the framework's package: it does not export SetRegisterComponentsProc"},
  };
  for (const Case& c : cases) {
    FolderWithFramework folder(c.content);
    ConsoleResult outcome = RunDesigner("--list TTypomat.bpl", folder.Path());
    EXPECT_EQ(outcome.status, 1u) << c.what;
    EXPECT_EQ(outcome.err.rfind(c.message, 0), 0u) << c.what << ": " << outcome.err;
    EXPECT_EQ(outcome.out, "") << c.what;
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

TEST(Designer, PaletteShowsOnePageWithTheTTypomatBitmapButton) {
  ChildProcess designer(Quoted(OwnFolder() + "typomat-designer.exe") + " TTypomat.bpl", OwnFolder());
  // The window is shown once its tab and buttons exist.
  HWND palette = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (palette = VisibleWindow("Component palette - TTypomat.bpl")) != nullptr; },
                        DesignerBound))
      << "no palette window";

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

  EXPECT_EQ(designer.Close(palette, milliseconds(30000)), 0u);
}

}  // namespace
