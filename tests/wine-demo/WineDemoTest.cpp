// TypomatDemo.exe under Wine, driven from outside through Win32 as a user would: real mouse
// clicks on its buttons, its windows and texts read back through window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DemoWindows.h"
#include "demo/CaptionColour.h"
#include "tests/wine-support/Clipboard.h"
#include "tests/wine-support/ReceiverProcess.h"

using namespace demo_windows;
using namespace std::chrono_literals;

namespace {

// Wine on a virtual display consumes typed keys slowly: bounds are generous, never waited out
// when things go right.
constexpr auto TypingBound = 120s;
constexpr auto WindowBound = 30s;

// A top-level helper window of its own process (tools/receiver), closed when it goes.
class HelperWindow {
 public:
  explicit HelperWindow(const std::string& title) : receiver_(title) {
    // Out of the way of the demo's windows, so that it takes none of the clicks meant for them.
    SetWindowPos(Window(), HWND_BOTTOM, 960, 600, 300, 200, SWP_NOACTIVATE);
  }

  HWND Window() const { return receiver_.Window(); }

  // Closes the window and waits until the process has ended.
  bool Close() {
    receiver_.Close(milliseconds(20000));
    return !IsWindow(Window());
  }

 private:
  ReceiverProcess receiver_;
};

// The rows that the default sequence "{Hello World~ 5}{F2}{SLEEP 1000}%{F3}" reports:
// Key, Shift, Ctrl, Alt. Characters are reported without the Shift that typing them needs.
std::vector<std::vector<std::string>> DefaultSequenceRows() {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> line = {"H", "e", "l", "l", "o", " ", "W", "o", "r", "l", "d", "{ENTER}"};
  for (int i = 0; i < 5; ++i) {
    for (const std::string& key : line) rows.push_back({key, "False", "False", "False"});
  }
  rows.push_back({"{F2}", "False", "False", "False"});
  rows.push_back({"{SLEEP 1000}", "False", "False", "False"});
  rows.push_back({"{F3}", "False", "False", "True"});
  return rows;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

class DemoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = StartProgram(DEMO_PROGRAM);
    if (!demo_) return;
    WaitUntil(
        [] {
          sender_ = FindTopLevel(SenderCaption, demo_->Id());
          receiver_ = FindTopLevel(ReceiverCaption, demo_->Id());
          return sender_ && receiver_ && IsWindowVisible(sender_) && IsWindowVisible(receiver_);
        },
        WindowBound);
  }

  static void TearDownTestSuite() {
    if (!demo_) return;
    CloseMessageBoxes();
    demo_->Close(sender_, WindowBound);
    demo_.reset();
  }

  void SetUp() override {
    ASSERT_NE(demo_, nullptr) << "TypomatDemo.exe did not start: " << DEMO_PROGRAM;
    ASSERT_NE(sender_, nullptr) << "no visible sender window";
    ASSERT_NE(receiver_, nullptr) << "no visible receiver window";
    ASSERT_EQ(demo_->Ended(), false) << "the demo has ended";
  }

  static HWND SenderChild(const std::string& className, const std::string& text = "") {
    return FindChild(sender_, className, text);
  }
  static HWND ReceiverChild(const std::string& className, const std::string& text = "") {
    return FindChild(receiver_, className, text);
  }
  static HWND WindowList() { return SenderChild("LISTBOX"); }
  static HWND ReportList() { return SenderChild(WC_LISTVIEWA); }
  static HWND Memo() { return ReceiverChild("EDIT"); }

  static std::vector<std::string> ListedTitles() {
    std::vector<std::string> titles;
    HWND list = WindowList();
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // Wide texts: Wine hands another process's list-box entries over as UTF-16 even to
    // LB_GETTEXT of the ANSI kind, which overruns a buffer sized in bytes.
    for (int i = 0; i < count; ++i) {
      const int length = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, i, 0));
      std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
      const int got = static_cast<int>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide.data())));
      wide.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
      std::string text(wide.size() * 4 + 1, '\0');
      const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                                            static_cast<int>(text.size()), nullptr, nullptr);
      text.resize(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
      titles.push_back(text);
    }
    return titles;
  }
  static int Selected() { return static_cast<int>(SendMessageA(WindowList(), LB_GETCURSEL, 0, 0)); }
  static std::string SelectedTitle() {
    const std::vector<std::string> titles = ListedTitles();
    const int selected = Selected();
    return selected >= 0 && selected < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(selected)]
                                                                      : "<none>";
  }

  // The label that counts the listed windows.
  static std::string CountLabelText() {
    const std::string expected = std::to_string(ListedTitles().size()) + " Windows";
    return FindChild(sender_, "", expected) ? expected : "<no label \"" + expected + "\">";
  }

  // Clicks a sender button with the mouse, as a user would. No second way of pressing it:
  // a click that arrives late would then press it twice.
  static void PressButton(const std::string& caption) {
    HWND button = SenderChild("BUTTON", caption);
    ASSERT_NE(button, nullptr) << "no button " << caption;
    ClickCentre(button);
  }

  static HWND FindMessageBox(const std::string& caption) {
    return FindTopLevel(caption, demo_->Id());
  }

  static void CloseMessageBoxes() {
    for (const char* caption : {"Window Error", "TypomatDemo", "TTypomat Demo"}) {
      for (HWND box; (box = FindTopLevel(caption, demo_->Id())) && ClassName(box) == "#32770";) {
        SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        WaitUntil([&] { return !IsWindow(box); }, 5s);
        if (IsWindow(box)) break;
      }
    }
  }

  static std::unique_ptr<ChildProcess> demo_;
  static HWND sender_;
  static HWND receiver_;
};

std::unique_ptr<ChildProcess> DemoTest::demo_;
HWND DemoTest::sender_ = nullptr;
HWND DemoTest::receiver_ = nullptr;

TEST_F(DemoTest, StartsWithTheReceiverBesideTheSenderAndSelected) {
  RECT sender, receiver;
  GetWindowRect(sender_, &sender);
  GetWindowRect(receiver_, &receiver);
  EXPECT_EQ(receiver.left, sender.right) << "the receiver's frame starts where the sender's ends";

  const std::vector<std::string> titles = ListedTitles();
  EXPECT_NE(std::find(titles.begin(), titles.end(), SenderCaption), titles.end());
  EXPECT_EQ(SelectedTitle(), ReceiverCaption);
  EXPECT_EQ(CountLabelText(), std::to_string(titles.size()) + " Windows");
  EXPECT_EQ(WindowText(SenderChild("EDIT")), "{Hello World~ 5}{F2}{SLEEP 1000}%{F3}");
}

struct ControlPlace {
  const char* className;
  const char* text;  // empty: the only one of its class
  RECT place;        // left, top, width, height in the client area
};

// Before any test moves a window: the places as designed.
TEST_F(DemoTest, WindowsAndControlsSitAsDesignedWithTheirTabOrder) {
  RECT frame, client;
  GetWindowRect(sender_, &frame);
  GetClientRect(sender_, &client);
  EXPECT_EQ(frame.left, 237);
  EXPECT_EQ(frame.top, 107);
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 395);
  GetWindowRect(receiver_, &frame);
  GetClientRect(receiver_, &client);
  EXPECT_EQ(frame.top, 159);
  EXPECT_EQ(client.right, 278);
  EXPECT_EQ(client.bottom, 343);
  for (HWND window : {sender_, receiver_}) {
    // A fixed single frame with the system menu as the only border icon.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) << std::hex << style;
  }

  const std::string windowCount = CountLabelText();
  const ControlPlace senderControls[] = {
      {"STATIC", "TTypomat Component Demo", {10, 7, 387, 25}},
      {"STATIC", "Keystrokes To Send", {14, 36, 395, 14}},
      {"EDIT", "", {16, 56, 392, 21}},
      {"STATIC", "Select Window Which Will Receive Keystrokes", {15, 83, 270, 19}},
      {"LISTBOX", "", {13, 103, 276, 96}},
      {"BUTTON", "Typomat", {296, 103, 118, 33}},
      {"STATIC", windowCount.c_str(), {296, 153, 120, 18}},
      {"BUTTON", "Refresh Window List", {295, 171, 120, 29}},
      {"STATIC", "Data Received By OnKey Event", {14, 208, 273, 14}},
      {WC_LISTVIEWA, "", {13, 225, 276, 159}},
      {"BUTTON", "Use ANSI", {293, 223, 115, 18}},
      {"BUTTON", "Return Focus", {293, 246, 115, 19}},
      {"BUTTON", "Use Keyboard Speed", {293, 269, 121, 19}},
      {"BUTTON", "Track Target Window", {293, 292, 123, 19}},
      {"BUTTON", "Typomat Help", {305, 326, 94, 28}},
      {"BUTTON", "E&xit", {309, 360, 89, 27}},
  };
  const ControlPlace receiverControls[] = {
      {"STATIC", "Text Received", {16, 9, 250, 13}},
      {"EDIT", "", {17, 31, 252, 197}},
      {"BUTTON", "Clear Text", {17, 234, 90, 30}},
      {"", "F2 To Change Colour", {5, 273, 133, 61}},
      {"", "Alt F3 To Change Colour", {140, 273, 133, 61}},
  };
  auto checkPlaces = [](HWND form, const auto& controls) {
    for (const ControlPlace& c : controls) {
      SCOPED_TRACE(std::string(c.className) + " " + c.text);
      HWND control = FindChild(form, c.className, c.text);
      ASSERT_NE(control, nullptr);
      const RECT place = PlaceInParent(control);
      EXPECT_EQ(place.left, c.place.left);
      EXPECT_EQ(place.top, c.place.top);
      EXPECT_EQ(place.right, c.place.right) << "width";
      EXPECT_EQ(place.bottom, c.place.bottom) << "height";
      if (std::string(c.className) == "STATIC") {
        EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK, SS_CENTER);
      }
    }
  };
  checkPlaces(sender_, senderControls);
  checkPlaces(receiver_, receiverControls);

  // Tab walks the sender's controls in their tab order, from the edit box round to it again.
  HWND edit = SenderChild("EDIT");
  const HWND tabOrder[] = {
      edit,
      SenderChild("BUTTON", "Typomat"),
      WindowList(),
      SenderChild("BUTTON", "Refresh Window List"),
      SenderChild("BUTTON", "E&xit"),
      SenderChild("BUTTON", "Typomat Help"),
      ReportList(),
      SenderChild("BUTTON", "Use ANSI"),
      SenderChild("BUTTON", "Return Focus"),
      SenderChild("BUTTON", "Use Keyboard Speed"),
      SenderChild("BUTTON", "Track Target Window"),
      edit,
  };
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    EXPECT_EQ(GetNextDlgTabItem(sender_, tabOrder[i], FALSE), tabOrder[i + 1]) << "after stop " << i;
  }
  // The sender is shown last at start-up: it is active, with the focus on the first tab stop.
  EXPECT_EQ(GetForegroundWindow(), sender_);
  GUITHREADINFO focus = {};
  focus.cbSize = sizeof focus;
  GetGUIThreadInfo(GetWindowThreadProcessId(sender_, nullptr), &focus);
  EXPECT_EQ(focus.hwndFocus, edit);
  // The receiver's only tab stop is its memo.
  EXPECT_EQ(GetNextDlgTabItem(receiver_, Memo(), FALSE), Memo());

  for (const char* option : {"Use ANSI", "Return Focus", "Use Keyboard Speed"}) {
    EXPECT_EQ(SendMessageA(SenderChild("BUTTON", option), BM_GETCHECK, 0, 0), BST_UNCHECKED) << option;
  }
  EXPECT_EQ(SendMessageA(SenderChild("BUTTON", "Track Target Window"), BM_GETCHECK, 0, 0), BST_CHECKED);

  const std::vector<ListViewColumn> columns = ListViewColumns(ReportList());
  ASSERT_EQ(columns.size(), 5u);
  const std::pair<const char*, int> designed[] = {{"", 0}, {"Key", 100}, {"Shift", 52}, {"Ctrl", 52}, {"Alt", 52}};
  // The last column gives up what does not fit beside a vertical scroll bar.
  RECT reportClient = {};
  GetClientRect(ReportList(), &reportClient);
  const int room = reportClient.right - GetSystemMetrics(SM_CXVSCROLL);
  int total = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].caption, designed[i].first) << "column " << i;
    total += columns[i].width;
    if (i + 1 < columns.size()) {
      EXPECT_EQ(columns[i].width, designed[i].second) << "column " << i;
    }
    // The first column is always left-aligned by the control itself.
    if (i > 0) {
      EXPECT_EQ(columns[i].format, LVCFMT_CENTER) << "column " << i;
    }
  }
  EXPECT_EQ(total, std::min(100 + 52 + 52 + 52, room)) << "the columns' widths";
  EXPECT_EQ(GetWindowLongA(ReportList(), GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
}

// The application manifest takes effect: the system binds the demo to the common controls of
// version 6 (their own assembly folder, not the system folder's version 5). Wine scales no
// program, whatever its manifest says, so the DPI awareness is read from the manifest itself.
TEST_F(DemoTest, ManifestBindsCommonControls6AndDeclaresSystemDpiAwareness) {
  HMODULE modules[512];
  DWORD bytes = 0;
  ASSERT_TRUE(EnumProcessModules(demo_->Handle(), modules, sizeof modules, &bytes));
  std::string commonControls;
  for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
    char path[MAX_PATH] = {};
    GetModuleFileNameExA(demo_->Handle(), modules[i], path, MAX_PATH);
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.ends_with("\\comctl32.dll")) commonControls = lower;
  }
  EXPECT_NE(commonControls.find("common-controls_6595b64144ccf1df_6."), std::string::npos)
      << "comctl32 from " << (commonControls.empty() ? "nowhere" : commonControls);

  HMODULE program = LoadLibraryExA(DEMO_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  HRSRC resource = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  ASSERT_NE(resource, nullptr) << "no application manifest";
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(program, resource))),
                             SizeofResource(program, resource));
  FreeLibrary(program);
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find(">system</dpiAwareness>"), std::string::npos) << manifest;
}

// The colours of a panel's caption, centred in it: those of the band across its middle inside
// the bevel, copied from the screen at once (as COLORREF values), the panel's own among them.
std::set<COLORREF> CaptionBandColours(HWND panel) {
  RECT client{};
  GetClientRect(panel, &client);
  const int width = client.right, height = 12;
  POINT origin{0, client.bottom / 2 - 6};
  ClientToScreen(panel, &origin);
  HDC screen = GetDC(nullptr);  // as the user sees it: a window's own DC reads back black under Wine
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  std::set<COLORREF> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 4; x < width - 4; ++x) {
      const DWORD p = pixels[y * width + x];
      colours.insert(RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF));
    }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colours;
}

std::string Hex(const std::set<COLORREF>& colours) {
  std::string text;
  char one[16];
  for (COLORREF c : colours) {
    std::snprintf(one, sizeof one, " %06lX", static_cast<unsigned long>(c));
    text += one;
  }
  return text;
}

// A recoloured panel's caption in black or white, whichever stands out on its new colour. The
// colours are random: every recolouring of the tests is checked, so that one wanting white comes.
void ExpectCaptionStandsOut(HWND panel) {
  const COLORREF background = ScreenPixel(panel, 10, 10);
  const COLORREF caption = CaptionColourOn(background), other = caption ^ 0xFFFFFF;
  std::set<COLORREF> colours;
  EXPECT_TRUE(WaitUntil([&] {
    colours = CaptionBandColours(panel);
    return colours.count(caption) && !colours.count(other);
  }, WindowBound)) << "the caption on " << Hex({background}) << " is not drawn in " << Hex({caption})
                   << "; the colours across the panel:" << Hex(colours);
}

TEST_F(DemoTest, TypomatTypesTheDefaultSequenceIntoTheReceiverAndReportsEveryToken) {
  HWND memo = Memo();
  ASSERT_NE(memo, nullptr);
  ASSERT_EQ(WindowText(memo), "");
  HWND panel1 = ReceiverChild("", "F2 To Change Colour");
  HWND panel2 = ReceiverChild("", "Alt F3 To Change Colour");
  ASSERT_NE(panel1, nullptr);
  ASSERT_NE(panel2, nullptr);
  // A corner, clear of the bevel and the centred caption.
  const COLORREF before1 = ScreenPixel(panel1, 10, 10);
  const COLORREF before2 = ScreenPixel(panel2, 10, 10);

  PressButton("Typomat");

  const std::string expected = Repeat("Hello World\r\n", 5);
  std::string text;
  EXPECT_TRUE(WaitUntil([&] { return (text = WindowText(memo)) == expected; }, TypingBound))
      << "the receiver holds: " << text;

  const auto expectedRows = DefaultSequenceRows();
  HWND report = ReportList();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return ListViewCount(report) == static_cast<int>(expectedRows.size()); }, TypingBound));
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : ListViewRows(report, 5)) {
    EXPECT_EQ(row[0], "") << "a row's own caption stays empty";
    rows.push_back({row.begin() + 1, row.end()});
  }
  EXPECT_EQ(rows, expectedRows);
  // More rows than the list shows: a vertical scroll bar, and the columns still fit beside it.
  const LONG style = GetWindowLongA(report, GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL) << "no vertical scroll bar";
  EXPECT_FALSE(style & WS_HSCROLL) << "a horizontal scroll bar";

  // Alt+F3 comes after a pause of one second; the panels repaint once the keys have arrived.
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(panel1, 10, 10) != before1; }, WindowBound)) << "F2 did not recolour";
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(panel2, 10, 10) != before2; }, WindowBound))
      << "Alt+F3 did not recolour";
  ExpectCaptionStandsOut(panel1);
  ExpectCaptionStandsOut(panel2);
}

// Titles of top-level windows that are all hidden (Wine's "Default IME" windows among them).
std::vector<std::string> TitlesOfHiddenWindowsOnly() {
  std::vector<std::string> visible, hidden;
  for (HWND window : TopLevelWindows()) {
    char title[256] = {};
    GetWindowTextA(window, title, 255);
    if (title[0] != '\0') (IsWindowVisible(window) ? visible : hidden).push_back(title);
  }
  std::vector<std::string> hiddenOnly;
  for (const std::string& title : hidden)
    if (std::find(visible.begin(), visible.end(), title) == visible.end()) hiddenOnly.push_back(title);
  return hiddenOnly;
}

TEST_F(DemoTest, RefreshListsNewWindowsAndShowsTheReceiverAgainBesideTheSender) {
  HelperWindow helper("Typomat Demo Refresh Probe");
  ASSERT_NE(helper.Window(), nullptr);
  // A hidden window is not listed: the title search passes over it, so no push could reach it.
  const HWND hidden = CreateWindowExA(0, "STATIC", "Typomat Demo Hidden Probe", WS_OVERLAPPED, 0, 0, 100, 100,
                                      nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hidden, nullptr);
  // Closing the receiver only hides it; the refresh shows it again at the sender's right edge.
  SendMessageTimeoutA(receiver_, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_TRUE(WaitUntil([] { return !IsWindowVisible(receiver_); }, WindowBound));
  ASSERT_TRUE(IsWindow(receiver_));
  SetWindowPos(receiver_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  auto listed = [] {
    const auto titles = ListedTitles();
    return std::find(titles.begin(), titles.end(), "Typomat Demo Refresh Probe") != titles.end();
  };
  ASSERT_FALSE(listed());
  PressButton("Refresh Window List");
  ASSERT_TRUE(WaitUntil(listed, WindowBound)) << "the new window is not listed";
  const std::vector<std::string> titles = ListedTitles();
  for (const std::string& title : TitlesOfHiddenWindowsOnly())
    EXPECT_EQ(std::find(titles.begin(), titles.end(), title), titles.end()) << "hidden, yet listed: " << title;
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "Typomat Demo Hidden Probe"), titles.end());
  DestroyWindow(hidden);

  EXPECT_TRUE(WaitUntil([] { return IsWindowVisible(receiver_) != FALSE; }, WindowBound));
  RECT sender, receiver;
  GetWindowRect(sender_, &sender);
  GetWindowRect(receiver_, &receiver);
  EXPECT_EQ(receiver.left, sender.right);
  EXPECT_EQ(SelectedTitle(), ReceiverCaption);
  EXPECT_EQ(CountLabelText(), std::to_string(ListedTitles().size()) + " Windows");
}

// Keys typed into the receiver from this process, modifiers held around the key.
void TypeChord(WORD key, std::initializer_list<WORD> held) {
  for (WORD modifier : held) keybd_event(static_cast<BYTE>(modifier), 0, 0, 0);
  keybd_event(static_cast<BYTE>(key), 0, 0, 0);
  keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  for (auto at = std::rbegin(held); at != std::rend(held); ++at) keybd_event(static_cast<BYTE>(*at), 0, KEYEVENTF_KEYUP, 0);
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

struct ColourKeyCase {
  const char* name;
  WORD key;
  std::initializer_list<WORD> held;
  bool recoloursPanel1;
  bool recoloursPanel2;
};

const ColourKeyCase kColourKeys[] = {
    {"Shift+F2", VK_F2, {VK_SHIFT}, true, false},
    {"Ctrl+F2", VK_F2, {VK_CONTROL}, true, false},
    {"Alt+F2", VK_F2, {VK_MENU}, true, false},
    {"F3", VK_F3, {}, false, false},
    {"Shift+F3", VK_F3, {VK_SHIFT}, false, false},
    {"Shift+Alt+F3", VK_F3, {VK_SHIFT, VK_MENU}, false, true},
    {"Ctrl+Alt+F3", VK_F3, {VK_CONTROL, VK_MENU}, false, true},
};

TEST_F(DemoTest, ReceiverRecoloursOnF2WithAnyModifiersAndOnF3OnlyWithAlt) {
  HWND memo = Memo();
  HWND panel1 = ReceiverChild("", "F2 To Change Colour");
  HWND panel2 = ReceiverChild("", "Alt F3 To Change Colour");
  ASSERT_NE(panel1, nullptr);
  ASSERT_NE(panel2, nullptr);
  SetForegroundWindow(receiver_);
  ASSERT_TRUE(WaitUntil([] { return GetForegroundWindow() == receiver_; }, WindowBound));
  ASSERT_EQ(FocusOf(receiver_), memo);

  for (const ColourKeyCase& c : kColourKeys) {
    SCOPED_TRACE(c.name);
    const COLORREF before1 = ScreenPixel(panel1, 10, 10);
    const COLORREF before2 = ScreenPixel(panel2, 10, 10);
    TypeChord(c.key, c.held);
    // A character typed after the chord: once the memo holds it, the chord has been handled.
    const std::string marked = WindowText(memo) + "x";
    TypeChord('X', {});
    ASSERT_TRUE(WaitUntil([&] { return WindowText(memo) == marked; }, WindowBound)) << WindowText(memo);
    // A recolouring shows at once; one that should not happen is given a second to show.
    const auto bound = [](bool expected) { return expected ? WindowBound : std::chrono::milliseconds(1000); };
    EXPECT_EQ(WaitUntil([&] { return ScreenPixel(panel1, 10, 10) != before1; }, bound(c.recoloursPanel1)),
              c.recoloursPanel1);
    EXPECT_EQ(WaitUntil([&] { return ScreenPixel(panel2, 10, 10) != before2; }, bound(c.recoloursPanel2)),
              c.recoloursPanel2);
    if (c.recoloursPanel1) ExpectCaptionStandsOut(panel1);
    if (c.recoloursPanel2) ExpectCaptionStandsOut(panel2);
  }
}

TEST_F(DemoTest, TabGoesIntoTheMemoAndClearTextEmptiesItAndFocusesIt) {
  HWND memo = Memo();
  SetForegroundWindow(receiver_);
  ASSERT_TRUE(WaitUntil([] { return GetForegroundWindow() == receiver_; }, WindowBound));
  const std::string typed = WindowText(memo) + "\tx";
  TypeChord(VK_TAB, {});
  TypeChord('X', {});
  EXPECT_TRUE(WaitUntil([&] { return WindowText(memo) == typed; }, WindowBound)) << WindowText(memo);
  EXPECT_EQ(FocusOf(receiver_), memo) << "Tab stays in the memo";

  HWND clear = ReceiverChild("BUTTON", "Clear Text");
  ASSERT_NE(clear, nullptr);
  ClickCentre(clear);
  EXPECT_TRUE(WaitUntil([&] { return WindowText(memo).empty(); }, WindowBound));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(receiver_) == memo; }, WindowBound)) << "the memo has the focus again";
}

TEST_F(DemoTest, PushToAListedWindowThatHasGoneWarnsAndLeavesTheReportEmpty) {
  const std::string title = "Typomat Demo Vanishing Target";
  {
    HelperWindow helper(title);
    ASSERT_NE(helper.Window(), nullptr);
    auto listed = [&] {
      const auto titles = ListedTitles();
      return std::find(titles.begin(), titles.end(), title) != titles.end();
    };
    PressButton("Refresh Window List");
    ASSERT_TRUE(WaitUntil(listed, WindowBound)) << "the helper window is not listed";
    const auto titles = ListedTitles();
    const auto at = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(at, titles.end());
    SendMessageA(WindowList(), LB_SETCURSEL, static_cast<WPARAM>(at - titles.begin()), 0);
    ASSERT_EQ(SelectedTitle(), title);
    ASSERT_TRUE(helper.Close());
  }
  const std::string memoBefore = WindowText(Memo());

  HWND box = nullptr;
  PressButton("Typomat");
  ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox("Window Error")) != nullptr; }, WindowBound));
  EXPECT_EQ(ClassName(box), "#32770");
  EXPECT_NE(FindChild(box, "STATIC", "Could Not Find Target Window"), nullptr);
  EXPECT_EQ(ListViewCount(ReportList()), 0) << "the report list is cleared before every push";
  EXPECT_EQ(WindowText(Memo()), memoBefore) << "nothing was typed";

  SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WindowBound));
  EXPECT_EQ(ListViewCount(ReportList()), 0);
}

TEST_F(DemoTest, ListsATitleLongerThan254CharactersCutToIts254) {
  std::string title = "Typomat Demo Long Title ";
  while (title.size() < 300) title += static_cast<char>('a' + title.size() % 26);
  HelperWindow helper(title);
  ASSERT_NE(helper.Window(), nullptr);
  const std::string cut = title.substr(0, 254);
  auto listed = [&] {
    const auto titles = ListedTitles();
    return std::find(titles.begin(), titles.end(), cut) != titles.end();
  };
  PressButton("Refresh Window List");
  EXPECT_TRUE(WaitUntil(listed, WindowBound)) << "no entry of the title's first 254 characters";
  const auto titles = ListedTitles();
  EXPECT_EQ(std::find(titles.begin(), titles.end(), title), titles.end());
  EXPECT_EQ(SelectedTitle(), ReceiverCaption);
}

// The options are read at every send: Return Focus takes effect at the next push after it is
// ticked, and no longer once it is cleared again.
TEST_F(DemoTest, ReturnFocusTickedBringsTheSenderBackAfterThePush) {
  HWND edit = SenderChild("EDIT");
  HWND option = SenderChild("BUTTON", "Return Focus");
  ASSERT_NE(option, nullptr);
  const std::string sequence = WindowText(edit);
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ab"), SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_EQ(WindowText(edit), "ab");

  auto push = [&](bool returnFocus) {
    SCOPED_TRACE(returnFocus ? "Return Focus ticked" : "Return Focus clear");
    const bool ticked = SendMessageA(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (ticked != returnFocus) ClickCentre(option);
    ASSERT_TRUE(WaitUntil([&] { return (SendMessageA(option, BM_GETCHECK, 0, 0) == BST_CHECKED) == returnFocus; },
                          WindowBound));
    const std::string typed = WindowText(Memo()) + "ab";
    PressButton("Typomat");
    ASSERT_TRUE(WaitUntil([&] { return WindowText(Memo()) == typed; }, TypingBound)) << WindowText(Memo());
    // The focus goes back after a short pause at the end of the push.
    HWND expected = returnFocus ? sender_ : receiver_;
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == expected; }, WindowBound));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(GetForegroundWindow(), expected);
  };
  push(false);
  push(true);
  push(false);

  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sequence.c_str()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
}

// Every click starts a push that pauses, and the next click runs inside that pause: pushes nest
// until the component refuses to go deeper (Wine itself stops nesting window procedures after
// 64 levels, which a click takes two of). The demo survives it and stays responsive, and no push
// claims that the window was not found.
TEST_F(DemoTest, TwoThousandClicksOnTypomatDuringPausesLeaveTheDemoRunningAndAnswering) {
  HWND edit = SenderChild("EDIT");
  HWND button = SenderChild("BUTTON", "Typomat");
  ASSERT_NE(button, nullptr);
  const std::string sequence = WindowText(edit);
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("{SLEEP 30}x"), SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_EQ(WindowText(edit), "{SLEEP 30}x");

  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(PostMessageA(button, BM_CLICK, 0, 0)) << "click " << i;
  // Posted after the clicks, so handled after all of them: a limit that the edit box then reports.
  PostMessageA(edit, EM_SETLIMITTEXT, 12345, 0);
  auto marker = [&] {
    DWORD_PTR limit = 0;
    return SendMessageTimeoutA(edit, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 1000, &limit) && limit == 12345;
  };
  EXPECT_TRUE(WaitUntil(marker, TypingBound)) << "the clicks were not all handled";
  EXPECT_EQ(demo_->Ended(), false) << "the demo has ended";
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutA(sender_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer), 0)
      << "the sender did not answer within a second";
  EXPECT_EQ(FindMessageBox("Window Error"), nullptr);
  CloseMessageBoxes();

  // Whatever was typed has arrived once the memo's text stays the same for a while.
  std::string last = "<none>";
  WaitUntil(
      [&] {
        std::this_thread::sleep_for(900ms);
        const std::string now = WindowText(Memo());
        return std::exchange(last, now) == now;
      },
      TypingBound);
  EXPECT_NE(last.find('x'), std::string::npos) << "no push typed anything";
  PostMessageA(edit, EM_SETLIMITTEXT, 0, 0);
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sequence.c_str()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  SendMessageTimeoutA(Memo(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_ABORTIFHUNG, 5000, nullptr);
}

// The text boxes set no limit of their own, so the control's default of 30,000 characters
// must not cut a long sequence or a long text received.
TEST_F(DemoTest, EditBoxAndMemoAcceptA100000CharacterPaste) {
  HWND edit = SenderChild("EDIT");
  const std::string sequence = WindowText(edit);
  const std::string line(100000, 'p');
  std::string lines;
  while (lines.size() < 100000) lines += std::string(48, 'p') + "\r\n";
  for (HWND box : {edit, Memo()}) {
    SCOPED_TRACE(box == edit ? "the sender's edit box" : "the receiver's memo");
    // The memo takes lines, as text arrives there; a one-line box would stop at a line break.
    const std::string& text = box == edit ? line : lines;
    ASSERT_TRUE(PutOnClipboard(nullptr, text));
    SendMessageTimeoutA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_ABORTIFHUNG, 5000, nullptr);
    SendMessageTimeoutA(box, WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, 20000, nullptr);
    DWORD_PTR length = 0;
    SendMessageTimeoutA(box, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    EXPECT_EQ(length, text.size());
    SendMessageTimeoutA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_ABORTIFHUNG, 5000, nullptr);
  }
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sequence.c_str()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
}

// Last: it ends the demo.
TEST_F(DemoTest, ExitEndsTheProgram) {
  CloseMessageBoxes();
  PressButton("E&xit");
  EXPECT_EQ(demo_->Finish(WindowBound), 0u) << "ended by force: " << ChildProcess::EndedByForce;
}

}  // namespace
