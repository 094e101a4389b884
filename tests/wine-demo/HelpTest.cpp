// The demo's help under Wine: "Typomat Help" opens the help viewer on our contents topic with
// the file's title as caption, a jump in it shows its topic (in either of the help file's topic
// blocks), the viewer's index lists the keywords and opens their topics, and closing the demo
// closes the viewer. The viewer's text is read from its rich-edit control; a jump is clicked
// with the mouse where that control draws it, once the control's layout has settled.
#include <gtest/gtest.h>
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "DemoWindows.h"

using namespace demo_windows;
using namespace std::chrono_literals;

namespace {

constexpr auto WindowBound = 30s;
constexpr const char* ViewerClass = "MS_WINHELP";

std::vector<HWND> VisibleViewers() {
  std::vector<HWND> viewers;
  for (HWND window : TopLevelWindows()) {
    if (ClassName(window) == ViewerClass && IsWindowVisible(window)) viewers.push_back(window);
  }
  return viewers;
}

bool AnyViewer() {
  for (HWND window : TopLevelWindows()) {
    if (ClassName(window) == ViewerClass) return true;
  }
  return false;
}

// The viewer's rich-edit control that shows the topic (its class name varies with the version).
// Walked with GetWindow: no callback for an exception to cross.
HWND TopicText(HWND parent) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    std::string name = ClassName(child);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.find("RICHEDIT") != std::string::npos && IsWindowVisible(child)) return child;
    if (HWND inner = TopicText(child)) return inner;
  }
  return nullptr;
}

std::string ViewerText() {
  const std::vector<HWND> viewers = VisibleViewers();
  if (viewers.size() != 1) return "<" + std::to_string(viewers.size()) + " visible help viewers>";
  HWND text = TopicText(viewers[0]);
  return text ? WindowText(text) : "<no topic text in the help viewer>";
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = StartProgram(DEMO_PROGRAM);
    if (!demo_) return;
    WaitUntil([] { return (sender_ = FindTopLevel(SenderCaption, demo_->Id())) && IsWindowVisible(sender_); },
              WindowBound);
  }

  static void TearDownTestSuite() {
    if (!demo_) return;
    demo_->Close(sender_, WindowBound);
    demo_.reset();
    for (HWND viewer : VisibleViewers()) PostMessageA(viewer, WM_CLOSE, 0, 0);
  }

  void SetUp() override {
    ASSERT_NE(demo_, nullptr) << "TypomatDemo.exe did not start: " << DEMO_PROGRAM;
    ASSERT_NE(sender_, nullptr) << "no visible sender window";
  }

  // Moves the viewer off the sender, so that both can be clicked.
  static void PlaceViewerBesideTheSender() {
    const std::vector<HWND> viewers = VisibleViewers();
    ASSERT_EQ(viewers.size(), 1u);
    RECT sender;
    GetWindowRect(sender_, &sender);
    const int width = GetSystemMetrics(SM_CXSCREEN) - sender.right;
    ASSERT_GE(width, 400) << "no room beside the sender";
    SetWindowPos(viewers[0], nullptr, sender.right, 0, width, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Clicks "Typomat Help" with the mouse, once the viewer no longer covers it.
  static void PressHelp() {
    HWND button = FindChild(sender_, "BUTTON", "Typomat Help");
    ASSERT_NE(button, nullptr);
    // The sender in front first: a click that must also activate its window can be lost while
    // the viewer, in front since the last jump, still holds the focus.
    SetForegroundWindow(sender_);
    ASSERT_TRUE(WaitUntil([] { return GetForegroundWindow() == sender_; }, WindowBound)) << "the sender stays behind";
    ASSERT_TRUE(ClickCentreOnceUncovered(button, WindowBound)) << "the button stays covered";
  }

  // Where the control draws the character at index, in its client area; (-1, -1) for none.
  static POINT CharacterPlace(HWND text, LRESULT index) {
    // A character index in wParam (not a pointer): the position comes back packed, so this
    // works across processes.
    DWORD_PTR packed = 0;
    if (!SendMessageTimeoutA(text, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG, 2000, &packed)) {
      return {-1, -1};
    }
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
  }

  // Clicks the jump jumpText where it first follows the text before in the topic shown.
  static void ClickJump(const std::string& before, const std::string& jumpText) {
    const std::vector<HWND> viewers = VisibleViewers();
    ASSERT_EQ(viewers.size(), 1u);
    HWND text = TopicText(viewers[0]);
    ASSERT_NE(text, nullptr);
    const std::string shown = WindowText(text);
    const std::size_t context = shown.find(before);
    const std::size_t at = context == std::string::npos ? context : shown.find(jumpText, context);
    ASSERT_NE(at, std::string::npos) << "no \"" << jumpText << "\" after \"" << before << "\" in: " << shown;
    // The control counts a paragraph end as one character; its text comes with CR LF.
    LRESULT index = 0;
    for (std::size_t i = 0; i < at; ++i) index += shown[i] == '\n' ? 0 : 1;
    index += 2;  // inside the jump's text, not on its edge
    // The viewer fills the control first and lays the topic out after: a place read too early
    // moves when the layout settles. The place counts once three readings 200 ms apart agree.
    POINT point = CharacterPlace(text, index);
    int agreeing = 0;
    ASSERT_TRUE(WaitUntil([&] {
      const POINT now = CharacterPlace(text, index);
      agreeing = now.x == point.x && now.y == point.y && now.y > 0 ? agreeing + 1 : 0;
      point = now;
      if (agreeing < 2) Sleep(100);
      return agreeing >= 2;
    }, WindowBound)) << "the place of \"" << jumpText << "\" does not settle";
    point.y += 5;  // inside the line, below its top
    ClientToScreen(text, &point);
    SetForegroundWindow(viewers[0]);
    ASSERT_TRUE(WaitUntil([&] { return WindowFromPoint(point) == text; }, WindowBound)) << "the topic is covered";
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  }

  static std::unique_ptr<ChildProcess> demo_;
  static HWND sender_;
};

std::unique_ptr<ChildProcess> HelpTest::demo_;
HWND HelpTest::sender_ = nullptr;

TEST_F(HelpTest, TypomatHelpOpensTheViewerOnTheContentsTopic) {
  ASSERT_FALSE(AnyViewer()) << "a help viewer is open before the button is pressed";
  PressHelp();
  EXPECT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Typomat Help\r\n"); }, WindowBound))
      << ViewerText();
  PlaceViewerBesideTheSender();
  EXPECT_EQ(WindowText(VisibleViewers()[0]), "Typomat Help") << "the help file's title is the caption";
  const std::string text = ViewerText();
  for (const char* entry : {"The key-sequence notation", "Properties", "Events", "Push and how a push ends",
                            "Stopping a push", "Using it from C++", "The command line: typomat", "The demo"}) {
    EXPECT_NE(text.find(entry), std::string::npos) << entry << " is not listed in: " << text;
  }
}

TEST_F(HelpTest, JumpsShowTheirTopicsAndTheButtonShowsTheContentsAgain) {
  ClickJump("", "Properties");
  EXPECT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Properties\r\n"); }, WindowBound)) << ViewerText();
  EXPECT_NE(ViewerText().find("WindowTitle"), std::string::npos) << ViewerText();

  PressHelp();
  EXPECT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Typomat Help\r\n"); }, WindowBound))
      << ViewerText();
  EXPECT_EQ(VisibleViewers().size(), 1u) << "the button opens no second viewer";

  // A jump in a topic other than the contents.
  ClickJump("", "Events");
  ASSERT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Events\r\n"); }, WindowBound)) << ViewerText();
  ClickJump("See ", "Push");
  ASSERT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Push and how a push ends\r\n"); }, WindowBound))
      << ViewerText();
  EXPECT_NE(ViewerText().find("peTooDeep"), std::string::npos) << ViewerText();

  // Into a later topic block of the file, and from there back into the first ("Events" lies in
  // the first, "Stopping a push" in a later one: winhelp_writer_tests hold the help to that).
  ClickJump("See ", "Stopping a push");
  ASSERT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Stopping a push, pacing by the target\r\n"); },
                        WindowBound))
      << ViewerText();
  EXPECT_NE(ViewerText().find("safe from any thread"), std::string::npos) << ViewerText();
  ClickJump("See Push and ", "Events");
  EXPECT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Events\r\n"); }, WindowBound)) << ViewerText();
}

// The viewer's index dialog, once it shows: a dialog of the viewer's process.
HWND IndexDialog(DWORD viewerProcess) {
  for (HWND window : TopLevelWindows()) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == viewerProcess && ClassName(window) == "#32770" && IsWindowVisible(window) &&
        FindChild(window, "ListBox")) {
      return window;
    }
  }
  return nullptr;
}

// The entries of a list box in another process. Read with the wide messages: the viewer's list
// box keeps wide text, and the ANSI message would hand it over unconverted.
std::vector<std::string> ListBoxEntries(HWND list) {
  std::vector<std::string> entries;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring wide(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide.data()))));
    std::string entry(wide.size() * 2 + 1, '\0');
    entry.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                                              entry.data(), static_cast<int>(entry.size()), nullptr,
                                                              nullptr)));
    entries.push_back(entry);
  }
  return entries;
}

TEST_F(HelpTest, TheIndexListsTheKeywordsAndOpensTheirTopic) {
  const std::vector<HWND> viewers = VisibleViewers();
  ASSERT_EQ(viewers.size(), 1u);
  DWORD viewerProcess = 0;
  GetWindowThreadProcessId(viewers[0], &viewerProcess);
  HWND button = FindChildContaining(viewers[0], "BUTTON", "ndex");
  ASSERT_NE(button, nullptr) << "no Index button";
  PostMessageA(button, BM_CLICK, 0, 0);  // posted: the dialog it opens is modal
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = IndexDialog(viewerProcess)) != nullptr; }, WindowBound))
      << "no index dialog";
  HWND list = FindChild(dialog, "ListBox");
  std::vector<std::string> entries;
  ASSERT_TRUE(WaitUntil([&] { return !(entries = ListBoxEntries(list)).empty(); }, WindowBound));
  std::size_t stop = entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == "RequestStop") stop = i;
  }
  for (const char* keyword : {"OnKey", "command line", "CMake", "Push"}) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), keyword), entries.end()) << keyword << " is not listed";
  }
  ASSERT_LT(stop, entries.size()) << "RequestStop is not listed";
  SendMessageA(list, LB_SETCURSEL, stop, 0);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([] { return StartsWith(ViewerText(), "Stopping a push, pacing by the target\r\n"); },
                        WindowBound))
      << ViewerText();
}

// Last: it ends the demo.
TEST_F(HelpTest, ClosingTheDemoClosesTheViewer) {
  ASSERT_EQ(VisibleViewers().size(), 1u);
  PostMessageA(sender_, WM_CLOSE, 0, 0);
  ASSERT_NE(demo_->Finish(WindowBound), ChildProcess::EndedByForce) << "the demo did not end";
  EXPECT_TRUE(WaitUntil([] { return !AnyViewer(); }, WindowBound)) << "an MS_WINHELP window is left";
}

}  // namespace
