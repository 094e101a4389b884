// The demo's help where no help viewer answers (as on current Windows): Wine's viewer is
// disabled in the prefix while the suite runs, and .html files open in page-opener, which
// notes the page asked for. "Typomat Help" must then ask for the HTML contents page; when that fails
// too, a message box says so.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "DemoWindows.h"

using namespace demo_windows;
using namespace std::chrono_literals;

namespace {

constexpr auto WindowBound = 30s;
constexpr const char* PageClass = "TypomatTest.HelpPage";
constexpr const char* Overrides = "Software\\Wine\\DllOverrides";
constexpr const char* Viewer = "winhlp32.exe";

// Keeps the trailing separator: "a/b/c.exe" gives "a/b/". Without a separator npos + 1 wraps to 0
// and the result is empty.
std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of("/\\") + 1); }

const std::string OpenedLog = WindowsPath(Folder(PAGE_OPENER) + "opened-pages.txt");

// Creates the key with any missing parents. The null value name addresses the key's default value,
// and the size counts the terminator, as REG_SZ requires.
bool SetDefaultValue(HKEY root, const std::string& key, const std::string& value) {
  HKEY opened;
  if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG set = RegSetValueExA(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>(value.size() + 1));
  RegCloseKey(opened);
  return set == ERROR_SUCCESS;
}

// A key that is missing or cannot be read gives an empty string.
std::string DefaultValueOf(const std::string& key) {
  char value[512] = {};
  LONG size = sizeof value;
  return RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) == ERROR_SUCCESS ? value : "";
}

bool KeyExists(HKEY root, const std::string& key) {
  HKEY opened;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// An empty string in the prefix's overrides disables the program: it does not start.
bool DisableTheViewer(bool disable) {
  HKEY opened;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, Overrides, 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  // Turning the viewer back on removes the value, which reports false when there was none.
  const LONG done = disable ? RegSetValueExA(opened, Viewer, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1)
                            : RegDeleteValueA(opened, Viewer);
  RegCloseKey(opened);
  return done == ERROR_SUCCESS;
}

// .html files open with the command given, until the suite ends.
bool OpenPagesWith(const std::string& command) {
  // The association has two links: .html names the class, and the class holds the command. Calling
  // this again replaces the command, so each test can set its own.
  return SetDefaultValue(HKEY_CLASSES_ROOT, ".html", PageClass) &&
         SetDefaultValue(HKEY_CLASSES_ROOT, std::string(PageClass) + "\\shell\\open\\command", command);
}

// Empty while the log does not exist yet, which lets a test poll it until the first page is noted.
std::string OpenedPages() {
  std::ifstream log(OpenedLog);
  return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

bool AnyViewer() {
  for (HWND window : TopLevelWindows()) {
    if (ClassName(window) == "MS_WINHELP") return true;
  }
  return false;
}

// One demo serves the whole suite. The registry is prepared before it starts and put back after it
// has closed, while each test chooses for itself what opens .html pages.
class HelpFallbackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The prefix has no .html key of its own; one left by a run that did not end is replaced.
    htmlKeyWasThere_ = KeyExists(HKEY_CLASSES_ROOT, ".html") &&
                       DefaultValueOf(".html") != PageClass;
    // On an early return demo_ stays null, and SetUp then fails every test with a message.
    if (!DisableTheViewer(true)) return;
    // A log from an earlier run would otherwise count as a page asked for.
    DeleteFileA(OpenedLog.c_str());
    demo_ = StartProgram(DEMO_PROGRAM);
    if (!demo_) return;
    // Each poll looks the window up again and stores it in sender_, since it may be created, or
    // shown, only after StartProgram returns.
    WaitUntil([] { return (sender_ = FindTopLevel(SenderCaption, demo_->Id())) && IsWindowVisible(sender_); },
              WindowBound);
  }

  static void TearDownTestSuite() {
    if (demo_) demo_->Close(sender_, WindowBound);
    demo_.reset();
    // RegDeleteKeyA refuses a key that has subkeys, so the branch is removed from its innermost
    // key outwards.
    RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(PageClass) + "\\shell\\open\\command").c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(PageClass) + "\\shell\\open").c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(PageClass) + "\\shell").c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, PageClass);
    // Removed only if the suite brought it in.
    if (!htmlKeyWasThere_) RegDeleteKeyA(HKEY_CLASSES_ROOT, ".html");
    DisableTheViewer(false);
  }

  void SetUp() override {
    ASSERT_NE(demo_, nullptr) << "TypomatDemo.exe did not start: " << DEMO_PROGRAM;
    ASSERT_NE(sender_, nullptr) << "no visible sender window";
  }

  // A failed ASSERT leaves only this function, not the calling test, which goes on to its own
  // waits.
  static void PressHelp() {
    HWND button = FindChild(sender_, "BUTTON", "Typomat Help");
    ASSERT_NE(button, nullptr);
    SetForegroundWindow(sender_);
    ASSERT_TRUE(ClickCentreOnceUncovered(button, WindowBound)) << "the button stays covered";
  }

  // The demo's message box, once it shows.
  static HWND MessageBoxShown() {
    HWND box = nullptr;
    WaitUntil([&] {
      box = FindTopLevel("Typomat Help", demo_->Id());
      return box && IsWindowVisible(box) && ClassName(box) == "#32770";
    }, WindowBound);
    // After a time-out box holds the last window looked up, which may be null or of a class other
    // than the dialog class #32770.
    return box && ClassName(box) == "#32770" ? box : nullptr;
  }

  static std::unique_ptr<ChildProcess> demo_;
  static HWND sender_;
  static bool htmlKeyWasThere_;
};

std::unique_ptr<ChildProcess> HelpFallbackTest::demo_;
HWND HelpFallbackTest::sender_ = nullptr;
bool HelpFallbackTest::htmlKeyWasThere_ = false;

TEST_F(HelpFallbackTest, WithoutAViewerTheHtmlContentsPageIsAskedFor) {
  // The shell puts the page's path in place of %1; the quotes keep paths with spaces together as
  // one argument each.
  ASSERT_TRUE(OpenPagesWith("\"" + WindowsPath(PAGE_OPENER) + "\" \"" + OpenedLog + "\" \"%1\""));
  PressHelp();
  ASSERT_TRUE(WaitUntil([] { return !OpenedPages().empty(); }, WindowBound)) << "no page was asked for";
  const std::string expected = WindowsPath(Folder(DEMO_PROGRAM)) + "TTypomat-help\\contents.html\n";
  // Compares the whole log, so a second request would fail the test too.
  EXPECT_EQ(OpenedPages(), expected);
  EXPECT_FALSE(AnyViewer());
  EXPECT_EQ(FindTopLevel("Typomat Help", demo_->Id()), nullptr) << "a message box with the page opened";
  const std::string page = Folder(DEMO_PROGRAM) + "TTypomat-help/contents.html";
  // The log proves only that the page was asked for, not that it exists, so the file is checked
  // separately.
  EXPECT_NE(GetFileAttributesA(WindowsPath(page).c_str()), INVALID_FILE_ATTRIBUTES) << "the build wrote no " << page;
}

TEST_F(HelpFallbackTest, WhenNoBrowserOpensEitherAMessageBoxSaysWhereTheHelpIs) {
  // The command names a program that does not exist, so opening the page fails after the viewer
  // has already failed.
  ASSERT_TRUE(OpenPagesWith("\"Z:\\nowhere\\no-such-browser.exe\" \"%1\""));
  PressHelp();
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr) << "no message box";
  HWND text = FindChildContaining(box, "Static", "Neither the help viewer nor a web browser");
  ASSERT_NE(text, nullptr) << "the box does not say what failed";
  EXPECT_NE(WindowText(text).find("TTypomat-help\\contents.html"), std::string::npos) << WindowText(text);
  // Answers the box as its OK button would. Waiting until it is gone keeps the modal box from
  // standing in the way when the suite closes the demo.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WindowBound));
}

}  // namespace
