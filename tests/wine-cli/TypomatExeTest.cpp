// typomat.exe against real windows under Wine. Injected keys arrive slowly and keep arriving
// after typomat has exited, so every check polls with a generous bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "component/push/PushLock.h"
#include "tests/wine-cli/NotepadProcess.h"
#include "tests/wine-support/ConsoleRun.h"
#include "tests/wine-support/InputTaken.h"
#include "tests/wine-support/OwnFolder.h"
#include "tests/wine-support/ReceiverProcess.h"
#include "winapi/winapi.h"

namespace {

constexpr DWORD ArrivalBound = 120000;

using ExeResult = ConsoleResult;

// typomat.exe started with the given arguments (UTF-8, already quoted for the command line),
// its errors read back with line breaks as LF.
class TypomatRun {
 public:
  explicit TypomatRun(const std::string& arguments) : run_(OwnFolder() + "typomat.exe", arguments, ArrivalBound) {}

  bool Ended() const { return run_.Ended(); }

  // Waits for the end (killing it after the bound: status 99) and collects what it printed.
  ExeResult Finish() {
    ExeResult result = run_.Finish();
    result.err = WithoutCarriageReturns(result.err);
    return result;
  }
  ExeResult Kill() { return run_.Kill(); }

 private:
  ConsoleRun run_;
};

ExeResult RunTypomat(const std::string& arguments) { return TypomatRun(arguments).Finish(); }

// typomat.exe with input as its standard input: a file that it inherits as the test's own
// standard input for the moment it starts.
ExeResult RunTypomatWithInput(const std::string& arguments, const std::string& input) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "typomat-input-" + std::to_string(GetCurrentProcessId()) + ".txt";
  HANDLE write = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool wrote = write != INVALID_HANDLE_VALUE &&
                     WriteFile(write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  if (write != INVALID_HANDLE_VALUE) CloseHandle(write);
  if (!wrote) return {99, "", "cannot write " + path};
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE ownInput = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, read);
  ExeResult result;
  try {
    TypomatRun run(arguments);
    SetStdHandle(STD_INPUT_HANDLE, ownInput);
    result = run.Finish();
  } catch (...) {
    result = {99, "", "typomat.exe did not start"};
  }
  SetStdHandle(STD_INPUT_HANDLE, ownInput);
  CloseHandle(read);
  DeleteFileA(path.c_str());
  return result;
}

// A top-level window of the test's own, with a title in UTF-16; destroyed with the object.
class OwnWindow {
 public:
  OwnWindow(const std::wstring& title, bool visible) {
    static const ATOM windowClass = [] {
      WNDCLASSW c{};
      c.lpfnWndProc = DefWindowProcW;
      c.hInstance = GetModuleHandleW(nullptr);
      c.lpszClassName = L"TypomatCliTestWindow";
      return RegisterClassW(&c);
    }();
    (void)windowClass;
    window_ = CreateWindowExW(0, L"TypomatCliTestWindow", title.c_str(),
                              WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  ~OwnWindow() {
    if (window_) DestroyWindow(window_);
  }
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool NoModifierDown() {
  for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (GetAsyncKeyState(key) & 0x8000) return false;
  return true;
}

std::string UniqueTitle(const char* name) {
  return std::string("Typomat CLI ") + name + " " + std::to_string(GetCurrentProcessId());
}

// True once the hook has seen every line of wanted, in that order (other lines between).
bool KeyLogContainsInOrder(const ReceiverProcess& receiver, const std::vector<std::string>& wanted) {
  return WaitUntil([&] {
    std::vector<std::string> log = receiver.KeyLog();
    // The receiver writes its log in text mode (CR LF); Wine may report Alt as the left-hand key.
    for (auto& line : log) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "down A4" || line == "down A5") line = "down 12";
      if (line == "up A4" || line == "up A5") line = "up 12";
    }
    auto at = log.begin();
    for (const auto& line : wanted) {
      at = std::find(at, log.end(), line);
      if (at == log.end()) return false;
      ++at;
    }
    return true;
  }, milliseconds(ArrivalBound), milliseconds(200));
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
  EXPECT_EQ(result.out, "");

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

TEST(TypomatExe, NoMatchingWindowExits1WithWhatWasSearched) {
  const ExeResult result = RunTypomat("--title \"No Such Window Anywhere 4711\" --match start abc");
  EXPECT_EQ(result.status, 1u);
  EXPECT_EQ(result.err,
            "typomat: Could Not Find Target Window (no visible window whose title begins with "
            "\"No Such Window Anywhere 4711\"; start match, ignoring case)\n");
}

TEST(TypomatExe, BadOptionExits2WithAHint) {
  const ExeResult result = RunTypomat("--layout de a");
  EXPECT_EQ(result.status, 2u);
  EXPECT_EQ(result.err,
            "typomat: --layout goes with --simulate\n"
            "Run \"typomat --help\" for the options.\n");
}

// --simulate runs the simulated desktop's own program with the same command line, standard
// input and output; its status is typomat's.
TEST(TypomatExe, SimulateShowsWhatASequenceDoes) {
  const struct {
    const char* arguments;
    const char* input;
    DWORD status;
    const char* out;
    const char* err;
  } cases[] = {
      {"--simulate \"+a\"", "", 0, "down 10 2A\nreport a shift\ndown 41 1E\nup 41 1E\nup 10 2A\n", ""},
      {"--simulate --layout de -", "\xC3\xA4\n", 0, "report \xC3\xA4 -\ndown DE 28\nup DE 28\n", ""},
      {"--simulate --title \"No Such Window\" a", "", 1, "",
       "typomat: Could Not Find Target Window (no visible window titled \"No Such Window\"; exact match, case counts)\n"},
      {"--simulate --list", "", 0, "Simulated Window\n", ""},
  };
  for (const auto& c : cases) {
    const ExeResult result = RunTypomatWithInput(c.arguments, c.input);
    EXPECT_EQ(result.status, c.status) << c.arguments << ": " << result.err;
    EXPECT_EQ(WithoutCarriageReturns(result.out), c.out) << c.arguments;
    EXPECT_EQ(result.err, c.err) << c.arguments;
  }
}

// The same characters are accepted and refused as in the host build, with the same message:
// U+0081 is byte 0x81 of code page 1252 (the system's table passes the undefined bytes through).
// Without --ansi-only a character beyond the code page is accepted (typed as its packet).
TEST(TypomatExe, RefusesAndAcceptsCharactersAsTheHostBuildDoes) {
  ExeResult result = RunTypomat("--ansi-only --title \"No Such Window 4712\" \"a\xE4\xB8\xAD\"");
  EXPECT_EQ(result.status, 2u);
  EXPECT_EQ(result.err, "typomat: the sequence: character 2 (U+4E2D) is not in code page 1252\n");
  result = RunTypomat("--title \"No Such Window 4712\" \"a\xE4\xB8\xAD\"");
  EXPECT_EQ(result.status, 1u) << result.err;
  result = RunTypomat("--title \"No Such Window 4712\" \"\xC2\x81\"");
  EXPECT_EQ(result.status, 1u) << result.err;  // accepted, then no window
}

TEST(TypomatExe, VersionAndHelp) {
  for (const char* option : {"--version", "-V"}) {
    const ExeResult result = RunTypomat(option);
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(WithoutCarriageReturns(result.out), "typomat " TYPOMAT_VERSION "\n");
  }
  const ExeResult result = RunTypomat("-h");
  EXPECT_EQ(result.status, 0u);
  EXPECT_EQ(result.out.rfind("usage: typomat [options] SEQUENCE [options]", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("--simulate"), std::string::npos) << result.out;
}

// --list walks the windows as the title search does: the first listed title that a partial
// search matches is the window that the search types into.
TEST(TypomatExe, ListShowsTheWindowsInTheOrderTheSearchTakesThem) {
  const std::string stem = "Typomat CLI List " + std::to_string(GetCurrentProcessId());
  ReceiverProcess first(stem + " first");
  ReceiverProcess second(stem + " second");
  const ExeResult list = RunTypomat("--list");
  ASSERT_EQ(list.status, 0u) << list.err;
  const std::vector<std::string> titles = Lines(list.out);
  const auto listed = [&](const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  };
  EXPECT_TRUE(listed(stem + " first")) << list.out;
  EXPECT_TRUE(listed(stem + " second")) << list.out;
  EXPECT_FALSE(listed("")) << "a window without a title is no candidate";
  const auto firstOfStem =
      std::find_if(titles.begin(), titles.end(), [&](const std::string& t) { return t.rfind(stem, 0) == 0; });
  ASSERT_NE(firstOfStem, titles.end());

  const ExeResult typed = RunTypomat("--title \"" + stem + "\" --match start q");
  EXPECT_EQ(typed.status, 0u) << typed.err;
  const bool firstChosen = *firstOfStem == stem + " first";
  const ReceiverProcess& chosen = firstChosen ? first : second;
  const ReceiverProcess& passedOver = firstChosen ? second : first;
  EXPECT_TRUE(chosen.WaitForText("q", ArrivalBound)) << "listed first: " << *firstOfStem;
  // Each receiver has a text of its own; the hooks, which see every key, tell nothing here.
  EXPECT_EQ(passedOver.Text(), "") << "listed first: " << *firstOfStem;
}

// Titles are read with the wide call and printed as UTF-8, so a title outside the ANSI code
// page shows as written; hidden windows only with --all.
TEST(TypomatExe, ListPrintsTitlesAsUtf8AndHiddenWindowsOnlyWithAll) {
  const std::string pid = std::to_string(GetCurrentProcessId());
  const std::string shown = "Typomat CLI \xE4\xB8\xAD \xCE\xA9 " + pid;  // CJK and Greek
  const std::string hidden = "Typomat CLI Hidden " + pid;
  OwnWindow shownWindow(Widened(shown), true);
  OwnWindow hiddenWindow(Widened(hidden), false);
  ASSERT_TRUE(shownWindow.Handle() && hiddenWindow.Handle());
  const auto listed = [](const std::string& arguments, const std::string& title) {
    const ExeResult list = RunTypomat(arguments);
    EXPECT_EQ(list.status, 0u) << list.err;
    const std::vector<std::string> titles = Lines(list.out);
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  };
  EXPECT_TRUE(listed("--list", shown));
  EXPECT_FALSE(listed("--list", hidden));
  EXPECT_TRUE(listed("--list --all", shown));
  EXPECT_TRUE(listed("--list --all", hidden));
}

// Standard input is UTF-8, as the arguments are, and a line break in it is Enter, LF and CR LF
// alike (not Ctrl+Enter).
TEST(TypomatExe, StandardInputIsUtf8AndItsLineBreaksAreEnter) {
  NotepadProcess notepad;
  const ExeResult result =
      RunTypomatWithInput("--title \"" + notepad.Title() + "\" -", "caf\xC3\xA9 \xE2\x82\xAC\nx\r\ny\r\n");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_EQ(result.err, "");
  const std::wstring expected = Widened("caf\xC3\xA9 \xE2\x82\xAC\r\nx\r\ny");
  EXPECT_TRUE(notepad.WaitForText(expected, ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                           << " characters";
  EXPECT_TRUE(NoModifierDown());
}

// Bad UTF-8 on standard input is refused with the host build's message, before any window is looked for.
TEST(TypomatExe, StandardInputThatIsNotUtf8IsRefusedAsOnTheHost) {
  const ExeResult result = RunTypomatWithInput("--title \"No Such Window 4714\" -", "ok\n\xE2\x82");
  EXPECT_EQ(result.status, 2u);
  EXPECT_EQ(result.err, "typomat: standard input: not UTF-8 at byte 4\n");
}

// A mistyped key name is typed as described, with a warning that names it.
TEST(TypomatExe, UnknownKeyNameIsWarnedOf) {
  const ExeResult result = RunTypomat("--title \"No Such Window 4713\" \"a{ENTR}\"");
  EXPECT_EQ(result.status, 1u);
  EXPECT_EQ(result.err.rfind("typomat: warning: {ENTR} is no key name; its characters are typed one by one\n", 0), 0u)
      << result.err;
}

// The usual case: the target is behind another program's window and must be brought up first.
// (Under Wine the foreground reads as no window for a few milliseconds after the switch.)
TEST(TypomatExe, BringsATargetBehindAnotherWindowToTheFrontAndTypesThere) {
  const std::string title = UniqueTitle("Behind");
  ReceiverProcess receiver(title);
  NotepadProcess notepad;  // started later: in front of the receiver
  const ExeResult result = RunTypomat("--title \"" + title + "\" \"+(ab)c\"");
  ASSERT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver.WaitForText("ABc", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
  EXPECT_EQ(notepad.Text(), L"");
}

// Characters that the US layout lacks arrive as Unicode packets.
TEST(TypomatExe, TypesLatinTextIntoNotepadExactly) {
  NotepadProcess notepad;
  const std::string text = "M\xC3\xBCller, d\xC3\xA9j\xC3\xA0 vu, 5 \xE2\x82\xAC, Stra\xC3\x9F" "e";
  const ExeResult result = RunTypomat("--title \"" + notepad.Title() + "\" \"" + text + "\"");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(Widened(text), ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                                 << " characters";
  EXPECT_TRUE(NoModifierDown());
}

// A character skipped under Alt leaves no lone Alt tap: notepad's menu does not open, and the
// next push's text arrives.
TEST(TypomatExe, ACharacterSkippedUnderAltOpensNoMenu) {
  NotepadProcess notepad;
  for (const char* sequence : {"%\xC3\xA9", "ab%(\xC3\xA9)"}) {
    SCOPED_TRACE(sequence);
    const ExeResult result = RunTypomat("--title \"" + notepad.Title() + "\" \"" + sequence + "\"");
    EXPECT_EQ(result.status, 0u) << result.err;
    EXPECT_NE(result.err.find("it was skipped"), std::string::npos) << result.err;
  }
  const ExeResult result = RunTypomat("--title \"" + notepad.Title() + "\" abc");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(L"ababc", ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                           << " characters";
  EXPECT_TRUE(NoModifierDown());
}

// The text mode types any character: the code page's, those beyond it, and beyond U+FFFF (a
// surrogate pair) too; read back in UTF-16. As it stands (--literal), the notation's characters too.
TEST(TypomatExe, TextModeTypesAnyUnicodeIntoNotepadExactly) {
  NotepadProcess notepad;
  const std::string text = "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x88\x91";
  const ExeResult result = RunTypomat("--text --title \"" + notepad.Title() + "\" \"" + text + "\"");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(Widened(text), ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                                 << " units";

  const std::string literal = "{\xE2\x88\x91}+~";
  const ExeResult typed = RunTypomat("--literal --text --title \"" + notepad.Title() + "\" \"" + literal + "\"");
  EXPECT_EQ(typed.status, 0u) << typed.err;
  EXPECT_TRUE(notepad.WaitForText(Widened(text + literal), ArrivalBound))
      << "notepad holds a text of " << notepad.Text().size() << " units";
  EXPECT_TRUE(NoModifierDown());
}

// The receiver goes in the middle of a push: typomat stops, types nothing into the window that
// comes to the front instead (notepad), leaves no modifier down and says how far it came.
TEST(TypomatExe, TargetLostInTheMiddleExits4AndTypesNothingElsewhere) {
  NotepadProcess notepad;  // next in line once the receiver, started later and in front, is gone
  const std::string title = UniqueTitle("Lost");
  ReceiverProcess receiver(title);
  std::string letters;
  for (int i = 0; i < 200; ++i) letters += static_cast<char>('a' + i % 26);
  TypomatRun run("--title \"" + title + "\" --delay 250 \"+(" + letters + ")\"");

  // Close the receiver once ten letters have reached it, early in the pause after the tenth:
  // a key on its way while the receiver goes would find notepad in front instead, and no check
  // before sending can hold it back.
  const auto ups = [&] {
    const auto log = receiver.KeyLog();
    return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("up", 0) == 0; });
  };
  WaitUntil([&] { return ups() >= 10 || run.Ended(); }, milliseconds(ArrivalBound), milliseconds(10));
  ASSERT_GE(ups(), 10) << "the push did not reach the receiver: " << run.Finish().err;
  PostMessageA(receiver.Window(), WM_CLOSE, 0, 0);

  const ExeResult result = run.Finish();
  EXPECT_EQ(result.status, 4u) << result.err;
  EXPECT_EQ(result.err.rfind("typomat: the target window was lost after ", 0), 0u) << result.err;
  // typomat has ended: a key that went astray waits in notepad's queue.
  EXPECT_TRUE(InputTaken({notepad.Edit()}, milliseconds(ArrivalBound)));
  EXPECT_EQ(notepad.Text(), L"");
  EXPECT_TRUE(NoModifierDown());
}

// Started before its window exists: --wait searches again until notepad is up.
TEST(TypomatExe, WaitTypesIntoAWindowThatComesUpLater) {
  TypomatRun run("--wait 10 --title \"Untitled - Notepad\" abc");
  Sleep(2000);
  NotepadProcess notepad;
  const ExeResult result = run.Finish();
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(L"abc", ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                         << " characters";
}

std::string HandleText(HWND window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
  return text;
}

// --list --long shows each window's handle, process and class; each names the window again.
TEST(TypomatExe, ClassProcessAndHandleNameTheWindowAsTheLongListShowsIt) {
  const std::string title = UniqueTitle("Long");
  ReceiverProcess receiver(title);
  const HWND window = receiver.Window();
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[257] = {};
  ASSERT_GT(GetClassNameA(window, className, 257), 0);

  const ExeResult list = RunTypomat("--list --long");
  ASSERT_EQ(list.status, 0u) << list.err;
  const std::vector<std::string> lines = Lines(list.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "handle\tprocess\tclass\ttitle");
  const std::string line = HandleText(window) + "\t" + std::to_string(process) + "\t" + className + "\t" + title;
  EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << list.out;

  ExeResult result = RunTypomat(std::string("--class ") + className + " --pid " + std::to_string(process) + " a");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver.WaitForText("a", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
  result = RunTypomat("--hwnd " + HandleText(window) + " b");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(receiver.WaitForText("ab", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";

  result = RunTypomat("--hwnd 0x1 c");
  EXPECT_EQ(result.status, 2u);
  EXPECT_EQ(result.err, "typomat: --hwnd 0x00000001 is not a window; typomat --list --long shows the handles\n");
  result = RunTypomat("--class NoSuchClass4714 --pid " + std::to_string(process) + " c");
  EXPECT_EQ(result.status, 1u);
  EXPECT_EQ(result.err, "typomat: Could Not Find Target Window (no visible window of class \"NoSuchClass4714\" of process " +
                            std::to_string(process) + ")\n");
  EXPECT_EQ(receiver.Text(), "ab");

  // A hidden window is not found by its handle either, as by a search: nothing is typed.
  ShowWindow(window, SW_HIDE);
  ASSERT_FALSE(IsWindowVisible(window));
  result = RunTypomat("--hwnd " + HandleText(window) + " d");
  EXPECT_EQ(result.status, 1u);
  EXPECT_EQ(result.err, "typomat: Could Not Find Target Window (window " + HandleText(window) + " is hidden)\n");
  EXPECT_EQ(receiver.Text(), "ab");
}

// --background: notepad, behind another program's window or minimised, receives the text
// exactly, while the window in front keeps the front and no key event reaches it.
void ExpectTypedInTheBackground(const NotepadProcess& notepad, const ReceiverProcess& front) {
  const ExeResult result =
      RunTypomat("--background --title \"" + notepad.Title() + "\" \"Hello{ENTER}World{BACKSPACE}d{TAB}!\"");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(L"Hello\r\nWorld\t!", ArrivalBound))
      << "notepad holds a text of " << notepad.Text().size() << " characters";
  EXPECT_EQ(GetForegroundWindow(), front.Window());
  EXPECT_EQ(front.Text(), "");
  EXPECT_EQ(front.KeyLog(), std::vector<std::string>{});
  EXPECT_TRUE(NoModifierDown());
}

// The receiver started after notepad is in front of it.
bool InFront(HWND window) {
  const DWORD start = GetTickCount();
  while (GetForegroundWindow() != window && GetTickCount() - start < 10000) Sleep(50);
  return GetForegroundWindow() == window;
}

TEST(TypomatExe, BackgroundTypesIntoNotepadBehindAnotherWindow) {
  NotepadProcess notepad;
  ReceiverProcess front(UniqueTitle("Front"));
  ASSERT_TRUE(InFront(front.Window()));
  ExpectTypedInTheBackground(notepad, front);
}

TEST(TypomatExe, BackgroundTypesIntoNotepadMinimised) {
  NotepadProcess notepad;
  ShowWindow(notepad.Window(), SW_MINIMIZE);
  ReceiverProcess front(UniqueTitle("Front"));
  ASSERT_TRUE(InFront(front.Window()));
  ASSERT_TRUE(IsIconic(notepad.Window()));
  ExpectTypedInTheBackground(notepad, front);
  EXPECT_TRUE(IsIconic(notepad.Window()));
}

// The user's keyboard as the user leaves it during a background push: a held Shift, or Caps Lock
// on (injected unmarked, as a user's keys are). The target's thread reads these from the system,
// and a posted key would follow them ({LEFT} under the user's Shift selects).
struct UsersKeys {
  const char* name;
  BYTE key;
  bool held;  // held down for the push, else tapped before it and after it (a lock)
};

void Tap(BYTE key, DWORD flags) {
  keybd_event(key, static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), flags, 0);
}

TEST(TypomatExe, BackgroundTypesWhatTheSequenceSaysWhateverTheUsersKeyboard) {
  const UsersKeys cases[] = {{"held Shift", VK_SHIFT, true}, {"Caps Lock on", VK_CAPITAL, false}};
  for (const UsersKeys& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiverProcess target(UniqueTitle("Background Target"));
    ReceiverProcess front(UniqueTitle("Front"));
    ASSERT_TRUE(InFront(front.Window()));
    Tap(c.key, 0);
    if (!c.held) Tap(c.key, KEYEVENTF_KEYUP);
    const ExeResult result = RunTypomat("--background --title \"" + UniqueTitle("Background Target") +
                                        "\" \"Back{LEFT}x{END}ground+(ty)ping{TAB}!{BACKSPACE}.\"");
    if (!c.held) Tap(c.key, 0);
    Tap(c.key, KEYEVENTF_KEYUP);
    EXPECT_EQ(result.status, 0u) << result.err;
    EXPECT_TRUE(target.WaitForText("BacxkgroundTYping\t.", ArrivalBound)) << "received: \"" << target.Text() << "\"";
    EXPECT_EQ(front.Text(), "");
    EXPECT_TRUE(NoModifierDown());
  }
}

// A title with characters the code page lacks names the window by its wide title.
TEST(TypomatExe, TitleBeyondTheCodePageFindsTheWideTitle) {
  NotepadProcess notepad;
  const std::string title = "Typomat CLI \xE4\xB8\xAD \xCE\xA9 " + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(SetWindowTextW(notepad.Window(), Widened(title).c_str()));
  ExeResult result = RunTypomat("--title \"" + title + "\" abc");
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(L"abc", ArrivalBound)) << "notepad holds a text of " << notepad.Text().size()
                                                         << " characters";
  result = RunTypomat("--title \"typomat cli \xE4\xB8\xAD \xCF\x89\" --match start d");  // lower-case omega
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(notepad.WaitForText(L"abcd", ArrivalBound));
}

// --- One push at a time ---

std::string Letters(int count) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters += static_cast<char>('a' + i % 26);
  return letters;
}

std::string Digits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + i % 10);
  return digits;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Two typomat processes started together, one typing capitals (Shift held over them), the other
// digits, into two windows: each window gets its own text whole, as one push waits for the other.
TEST(TypomatExe, TwoPushesAtOnceEachTypeTheirWholeText) {
  ReceiverProcess letters(UniqueTitle("Letters"));
  ReceiverProcess digits(UniqueTitle("Digits"));
  const std::string text = Letters(60);
  TypomatRun first("--title \"" + UniqueTitle("Letters") + "\" \"+(" + text + ")\"");
  TypomatRun second("--title \"" + UniqueTitle("Digits") + "\" " + Digits(60));
  const ExeResult firstResult = first.Finish();
  const ExeResult secondResult = second.Finish();
  EXPECT_EQ(firstResult.status, 0u) << firstResult.err;
  EXPECT_EQ(secondResult.status, 0u) << secondResult.err;
  EXPECT_TRUE(letters.WaitForText(Upper(text), ArrivalBound)) << "received: \"" << letters.Text() << "\"";
  EXPECT_TRUE(digits.WaitForText(Digits(60), ArrivalBound)) << "received: \"" << digits.Text() << "\"";
  EXPECT_TRUE(NoModifierDown());
}

// A push that holds the lock is killed with Shift down: the push that waited for it takes the
// lock its holder left, lets go of that Shift and types its whole text.
TEST(TypomatExe, APushKilledMidwayLeavesTheKeyboardToTheOneThatWaits) {
  ReceiverProcess letters(UniqueTitle("Killed"));
  ReceiverProcess digits(UniqueTitle("Waiting"));
  TypomatRun killed("--title \"" + UniqueTitle("Killed") + "\" --delay 200 \"+(" + Letters(200) + ")\"");
  ASSERT_TRUE(WaitUntil([&] { return letters.Text().size() >= 3 || killed.Ended(); }, milliseconds(ArrivalBound),
                        milliseconds(20)))
      << "the first push did not reach its window";
  TypomatRun waiting("--title \"" + UniqueTitle("Waiting") + "\" " + Digits(20));
  // While the first push goes on, the second one types nothing.
  const std::size_t typedBefore = letters.Text().size();
  ASSERT_TRUE(WaitUntil([&] { return letters.Text().size() >= typedBefore + 3 || killed.Ended(); },
                        milliseconds(ArrivalBound), milliseconds(20)));
  EXPECT_EQ(digits.Text(), "");
  EXPECT_FALSE(waiting.Ended());
  killed.Kill();

  const ExeResult result = waiting.Finish();
  EXPECT_EQ(result.status, 0u) << result.err;
  EXPECT_TRUE(digits.WaitForText(Digits(20), ArrivalBound)) << "received: \"" << digits.Text() << "\"";
  EXPECT_EQ(letters.Text(), Upper(Letters(static_cast<int>(letters.Text().size()))));
  EXPECT_TRUE(NoModifierDown());
}

// Another program's push keeps the keyboard (this test holds the lock): past --busy-timeout
// typomat types nothing and exits 7.
TEST(TypomatExe, AKeyboardKeptPastTheBusyTimeoutExits7WithNothingTyped) {
  const std::string title = UniqueTitle("Busy");
  ReceiverProcess receiver(title);
  const HANDLE lock = CreateMutexA(nullptr, FALSE, Typomat::PushLockName);
  ASSERT_NE(lock, nullptr);
  ASSERT_EQ(WaitForSingleObject(lock, 0), WAIT_OBJECT_0);
  const ExeResult result = RunTypomat("--title \"" + title + "\" --busy-timeout 1 abc");
  ReleaseMutex(lock);
  CloseHandle(lock);
  EXPECT_EQ(result.status, 7u) << result.err;
  EXPECT_EQ(result.err,
            "typomat: another push kept the keyboard for 1 s (typomat or another program typing); nothing was typed. "
            "Wait for it, or give --busy-timeout more seconds\n");
  EXPECT_EQ(receiver.KeyLog(), std::vector<std::string>{});
  // Free again, the same push types.
  EXPECT_EQ(RunTypomat("--title \"" + title + "\" --busy-timeout 1 abc").status, 0u);
  EXPECT_TRUE(receiver.WaitForText("abc", ArrivalBound)) << "received: \"" << receiver.Text() << "\"";
}

}  // namespace
