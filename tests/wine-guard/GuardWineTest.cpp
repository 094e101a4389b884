// typomat.exe against a receiver that turns on it at its 11th character, under Wine: another
// program takes the front for 50 ms (from keys, or from the text mode's Unicode packets), another
// program opens a window of the target's title, or the target's own thread opens a modal box. Each run ends with the whole text in the target and
// nothing elsewhere (status 0), or with status 4, the target holding exactly the keys typomat
// says arrived, none of our keys in another window and no box answered; no key stays down.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "component/guard/DeliveryHook.h"
#include "tests/support/OwnerForm.h"
#include "tests/wine-support/ChildProcess.h"
#include "tests/wine-support/ConsoleRun.h"
#include "tests/wine-support/InputTaken.h"
#include "tests/wine-support/OwnFolder.h"
#include "winapi/winapi.h"

namespace {

constexpr char kText[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// Each key twice, sent without a pause: a key's press goes while its release before may still
// wait for the target, when the key state still reads it as down.
constexpr char kRepeatedText[] = "aabbccddeeffgghhiijjkkllmmnnooppqqrrss";
constexpr int kTurnAt = 11;
constexpr int kRuns = 5;
constexpr DWORD kTypomatBound = 60000;

void HandleMessagesFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG message;
  do {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (GetTickCount() - start < milliseconds);
}

std::string TextOf(HWND edit) {
  char buffer[512] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(edit, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                           2000, &copied))
    return "<no answer>";
  return std::string(buffer);
}

LRESULT CALLBACK ForwardFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) {
    SetFocus(GetWindow(window, GW_CHILD));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A window of this program's own with an edit control that collects whatever reaches it.
class OtherWindow {
 public:
  explicit OtherWindow(const std::string& title) {
    static const ATOM windowClass = [] {
      WNDCLASSA c{};
      c.lpfnWndProc = ForwardFocus;
      c.hInstance = GetModuleHandleA(nullptr);
      c.lpszClassName = "TypomatGuardOtherWindow";
      return RegisterClassA(&c);
    }();
    (void)windowClass;
    window_ = CreateWindowExA(0, "TypomatGuardOtherWindow", title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80,
                              300, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    edit_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 280, 120, window_, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window_);
    SetFocus(edit_);
  }
  ~OtherWindow() { DestroyWindow(window_); }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }
  std::string Text() const { return TextOf(edit_); }

 private:
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

enum class Act { None, StealFor50ms, OpenSameTitle };

struct Scenario {
  const char* name;
  const char* receiverMode;
  Act act;
  const char* text = kText;
  int delay = 30;
  bool packets = false;  // typed in the text mode (--text), each character a Unicode packet
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

const Scenario scenarios[] = {
    {"AnotherProgramTakesTheFrontFor50ms", "signal", Act::StealFor50ms},
    {"AnotherProgramOpensAWindowOfTheTargetsTitle", "signal", Act::OpenSameTitle},
    {"TheTargetsThreadOpensAnOkCancelBox", "okcancel", Act::None},
    {"TheTargetsThreadOpensAYesNoBox", "yesno", Act::None},
    // Typed without a pause (typomat's default), a key is far more often on its way as the front
    // changes. Under Wine a window that comes in front between the look before a key and the
    // server's taking of the call (a few microseconds) gets the key: typomat then says that it may
    // not have reached the target, and that one key may be in the thief's window.
    {"AnotherProgramTakesTheFrontFor50msWithoutAPause", "signal", Act::StealFor50ms, kText, 0},
    {"AnotherProgramTakesTheFrontFor50msFromRepeatedKeys", "signal", Act::StealFor50ms, kRepeatedText, 0},
    // Every packet is a press of one key, VK_PACKET, pressed again: each waits for the release
    // before it to be taken.
    {"AnotherProgramTakesTheFrontFor50msFromText", "signal", Act::StealFor50ms, kText, 0, true},
};

bool AnyKeyDown() {
  for (int key = 0x08; key <= 0xFE; ++key)
    if (GetAsyncKeyState(key) & 0x8000) return true;
  return false;
}

// The keys typomat says it sent: "stopped after 11 keys: ..." or "... lost after 11 keys; ...".
int KeysTold(const std::string& message) {
  const std::size_t after = message.find(" after ");
  return after == std::string::npos ? -1 : std::atoi(message.c_str() + after + 7);
}

std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    std::fclose(file);
  }
  return text;
}

class HostileReceiverTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(HostileReceiverTest, EveryKeyReachesTheTargetOrNone) {
  const Scenario& scenario = GetParam();
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string stem = "TypomatGuard-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(run);
    const std::string title = "Guard Target " + std::to_string(GetCurrentProcessId()) + " " + std::to_string(run);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string boxLog = std::string(temp) + stem + ".box";
    DeleteFileA(boxLog.c_str());
    HANDLE turned = CreateEventA(nullptr, TRUE, FALSE, stem.c_str());
    ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(title) + " " +
                          scenario.receiverMode + " " + std::to_string(kTurnAt) + " " + stem + " " + Quoted(boxLog));
    const HWND target = receiver.WaitForWindow(milliseconds(20000));
    ASSERT_NE(target, nullptr) << "the receiver did not show its window";
    const HWND targetEdit = FindWindowExA(target, nullptr, "EDIT", nullptr);

    ConsoleRun typomat(OwnFolder() + "typomat.exe",
                       "--title \"" + title + "\" --delay " + std::to_string(scenario.delay) +
                           (scenario.packets ? " --text" : "") + " -- " + scenario.text,
                       kTypomatBound);
    std::unique_ptr<OtherWindow> other;
    while (!typomat.Ended()) {
      HandleMessagesFor(5);
      if (other || WaitForSingleObject(turned, 0) != WAIT_OBJECT_0) continue;
      if (scenario.act == Act::StealFor50ms) {
        other = std::make_unique<OtherWindow>("Probe Thief");
        HandleMessagesFor(50);
        SetForegroundWindow(target);
      } else if (scenario.act == Act::OpenSameTitle) {
        other = std::make_unique<OtherWindow>(title);
      }
    }
    ConsoleResult result = typomat.Finish();
    CloseHandle(turned);

    if (result.status == 0) {
      WaitUntil([&] { return TextOf(targetEdit) == scenario.text; }, milliseconds(20000));
      // typomat has ended: a key that went astray waits in a queue of the receiver's or ours.
      EXPECT_TRUE(InputTaken({targetEdit, other ? other->Edit() : nullptr}, milliseconds(20000)));
      EXPECT_EQ(TextOf(targetEdit), scenario.text);
    } else {
      EXPECT_EQ(result.status, 4u) << result.err;
      const int sent = KeysTold(result.err);
      ASSERT_GE(sent, 0) << result.err;
      // What typomat says arrived: every key it sent, or all but the last where it says the last
      // one went elsewhere or nowhere; where it says it cannot tell, either.
      const bool lastLost = result.err.find("reached no window") != std::string::npos ||
                            result.err.find("went into it") != std::string::npos;
      const bool lastInDoubt = result.err.find("may or may not have reached") != std::string::npos ||
                               result.err.find("may still arrive") != std::string::npos;
      const std::string typed = std::string(scenario.text).substr(0, static_cast<std::size_t>(sent));
      const std::string arrivedTold = lastLost ? typed.substr(0, typed.size() - 1) : typed;
      const std::size_t shortest = lastInDoubt ? typed.size() - 1 : arrivedTold.size();
      WaitUntil([&] { return TextOf(targetEdit).size() >= shortest; }, milliseconds(20000));
      EXPECT_TRUE(InputTaken({targetEdit, other ? other->Edit() : nullptr}, milliseconds(20000)));
      const std::string arrived = TextOf(targetEdit);
      if (lastInDoubt) {
        EXPECT_TRUE(arrived == typed || arrived == typed.substr(0, typed.size() - 1))
            << "a key was lost, or typed after the stop: " << arrived << " / " << result.err;
      } else {
        EXPECT_EQ(arrived, arrivedTold) << "the target holds other keys than typomat says arrived: " << result.err;
      }
      if (scenario.act == Act::None) {
        EXPECT_NE(result.err.find("'Probe Box' came in front"), std::string::npos) << result.err;
      }
    }
    if (other) {
      const std::string last = result.status == 4 && KeysTold(result.err) > 0
                                   ? std::string(1, scenario.text[KeysTold(result.err) - 1])
                                   : std::string();
      const bool thiefMayHaveIt = scenario.delay == 0 &&
                                  result.err.find("'Probe Thief' came in front as key") != std::string::npos &&
                                  result.err.find("may or may not have reached the target") != std::string::npos;
      if (thiefMayHaveIt && other->Text() == last) {
        std::printf("[ %s run %d ] the last key went into the thief's window, as typomat said it may\n", scenario.name,
                    run);
      } else {
        EXPECT_EQ(other->Text(), "") << "our keys reached another program's window: " << result.err;
      }
    }
    EXPECT_EQ(ReadFile(boxLog), "") << "our keys answered the box";
    EXPECT_FALSE(AnyKeyDown()) << "a key was left down";
    std::printf("[ %s run %d ] status %lu %s\n", scenario.name, run, static_cast<unsigned long>(result.status),
                result.err.c_str());
    other.reset();
    receiver.Finish(milliseconds(0));
    DeleteFileA(boxLog.c_str());
  }
}

// Where the system gives the component its delivery hook, the push says the hook saw every key.
TEST(DeliveryHook, WatchesAPushThatTypesEveryKey) {
  const std::string title = "Guard Watched " + std::to_string(GetCurrentProcessId());
  ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(title) +
                        " okcancel 0 none none");
  const HWND target = receiver.WaitForWindow(milliseconds(20000));
  ASSERT_NE(target, nullptr);
  TTypomat typomat(nullptr);
  typomat.SetWindowTitle(AnsiString(title));
  Typomat::WatchDeliveryUnderWine(true);
  EXPECT_EQ(typomat.Push("Watched 1"), target);
  Typomat::WatchDeliveryUnderWine(false);
  EXPECT_EQ(typomat.LastPush().Ending, peTyped);
  EXPECT_TRUE(typomat.LastPush().DeliveryWatched);
  const HWND edit = FindWindowExA(target, nullptr, "EDIT", nullptr);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == "Watched 1"; }, milliseconds(20000))) << TextOf(edit);
  // Unless asked for, no hook is started under Wine, where the look right before each call is
  // the moment of delivery; LastPush says so.
  EXPECT_EQ(typomat.Push(", 2"), target);
  EXPECT_EQ(typomat.LastPush().Ending, peTyped);
  EXPECT_FALSE(typomat.LastPush().DeliveryWatched);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == "Watched 1, 2"; }, milliseconds(20000))) << TextOf(edit);
  receiver.Finish(milliseconds(0));
}

// A target that ends once it has taken the last key's press got it: the press, read as taken
// before the target ended, counts as arrived, and the push says typed. The receiver quits once
// it holds the whole text, or as soon as the last key's press arrives (before its character:
// the watch cannot tell the two apart, and the press was taken). Typed without a pause.
TEST(LastKey, ATargetThatQuitsAfterTakingTheLastPressGotIt) {
  const std::string text = kText;
  const struct {
    const char* mode;
    std::string held;  // what the target holds as it ends
  } endings[] = {{"quit", text}, {"quitatpress", text.substr(0, text.size() - 1)}};
  for (const auto& ending : endings) {
    for (int run = 1; run <= kRuns; ++run) {
      SCOPED_TRACE(std::string(ending.mode) + " run " + std::to_string(run));
      const std::string stem = "TypomatQuit-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(run);
      char temp[MAX_PATH];
      GetTempPathA(MAX_PATH, temp);
      const std::string textFile = std::string(temp) + stem + ".text";
      DeleteFileA(textFile.c_str());
      ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(stem) + " " +
                            ending.mode + " " + std::to_string(text.size()) + " none " + Quoted(textFile));
      const HWND target = receiver.WaitForWindow(milliseconds(20000));
      ASSERT_NE(target, nullptr);
      TTypomat typomat(nullptr);
      typomat.SetWindowTitle(AnsiString(stem));
      EXPECT_EQ(typomat.Push(AnsiString(text)), target);
      EXPECT_EQ(typomat.LastPush().Ending, peTyped);
      EXPECT_EQ(typomat.LastPush().LastKeyArrival, kaConfirmed);
      EXPECT_EQ(typomat.LastPush().KeysSent, static_cast<int>(text.size()));
      receiver.Finish(milliseconds(20000));
      EXPECT_EQ(ReadFile(textFile), ending.held);
      EXPECT_FALSE(AnyKeyDown());
      DeleteFileA(textFile.c_str());
    }
  }
}

// A target busy for 3 s with one key (as one that saves a file) is waited for: typomat types the
// whole text; with --key-timeout 1 it stops at the next key, saying it did not take it in 1 s.
TEST(BusyTarget, IsWaitedForUpToTheKeyTimeout) {
  const std::string text = kText;
  const struct {
    const char* options;
    DWORD status;
  } runs[] = {{"", 0}, {"--key-timeout 1 ", 4}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.options);
    const std::string title = "Guard Busy " + std::to_string(GetCurrentProcessId());
    ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(title) + " busy " +
                          std::to_string(kTurnAt) + " none none");
    const HWND target = receiver.WaitForWindow(milliseconds(20000));
    ASSERT_NE(target, nullptr);
    const HWND edit = FindWindowExA(target, nullptr, "EDIT", nullptr);
    ConsoleRun typomat(OwnFolder() + "typomat.exe", "--title \"" + title + "\" " + run.options + "-- " + text,
                       kTypomatBound);
    while (!typomat.Ended()) HandleMessagesFor(5);
    const ConsoleResult result = typomat.Finish();
    EXPECT_EQ(result.status, run.status) << result.err;
    if (run.status == 0) {
      EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == text; }, milliseconds(20000))) << TextOf(edit);
    } else {
      const std::string told = "the target did not take key " + std::to_string(kTurnAt + 1) + " within 1 s";
      EXPECT_NE(result.err.find(told), std::string::npos) << result.err;
      // What was sent arrives, the key it stopped at too once the target is done.
      const std::string sent = text.substr(0, kTurnAt + 1);
      EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == sent; }, milliseconds(20000))) << TextOf(edit);
    }
    EXPECT_FALSE(AnyKeyDown());
    receiver.Finish(milliseconds(0));
  }
}

// A box that the target opens in answer to a key (in that key's handler, as an editor opens its
// Open dialog for Ctrl+O) gets none of the later keys: the blank after that key would answer it.
// typomat stops before the blank, naming the box; the target holds every key up to it.
TEST(BoxInAnswer, GetsNoneOfTheLaterKeys) {
  const std::string text = "abcdefghijk lmnop";
  const int answeredAt = 11;
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string stem = "TypomatBoxNow-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(run);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string boxLog = std::string(temp) + stem + ".box";
    DeleteFileA(boxLog.c_str());
    ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(stem) + " boxnow " +
                          std::to_string(answeredAt) + " none " + Quoted(boxLog));
    const HWND target = receiver.WaitForWindow(milliseconds(20000));
    ASSERT_NE(target, nullptr);
    const HWND edit = FindWindowExA(target, nullptr, "EDIT", nullptr);
    ConsoleRun typomat(OwnFolder() + "typomat.exe", "--title " + Quoted(stem) + " -- \"" + text + "\"", kTypomatBound);
    while (!typomat.Ended()) HandleMessagesFor(5);
    const ConsoleResult result = typomat.Finish();
    EXPECT_EQ(result.status, 4u) << result.err;
    EXPECT_NE(result.err.find("stopped after 11 keys: 'Probe Box' came in front; none of our keys reached it"),
              std::string::npos)
        << result.err;
    HandleMessagesFor(500);
    EXPECT_EQ(TextOf(edit), text.substr(0, answeredAt));
    EXPECT_EQ(ReadFile(boxLog), "") << "our keys answered the box";
    EXPECT_FALSE(AnyKeyDown());
    std::printf("[ box in answer run %d ] status %lu %s\n", run, static_cast<unsigned long>(result.status),
                result.err.c_str());
    receiver.Finish(milliseconds(0));
    DeleteFileA(boxLog.c_str());
  }
}

// ReturnFocus after a push into another program's window: the owner's window ends in front,
// whether the push watched each key taken (its input attached to the target's for the push) or
// not (tracking off).
TEST(ReturnFocus, BringsTheOwnerBackAfterAPushIntoAnotherProgram) {
  const std::string title = "Guard Return Focus " + std::to_string(GetCurrentProcessId());
  ChildProcess receiver(Quoted(OwnFolder() + "typomat-hostile-receiver.exe") + " " + Quoted(title) +
                        " okcancel 0 none none");
  const HWND target = receiver.WaitForWindow(milliseconds(20000));
  ASSERT_NE(target, nullptr);
  const HWND edit = FindWindowExA(target, nullptr, "EDIT", nullptr);
  OtherWindow own("Guard Return Focus owner " + std::to_string(GetCurrentProcessId()));
  OwnerForm owner(own.Window());
  std::string typed;
  for (const bool tracked : {true, false}) {
    SCOPED_TRACE(tracked ? "tracked" : "not tracked");
    auto* typomat = new TTypomat(&owner);
    typomat->SetWindowTitle(AnsiString(title));
    typomat->SetTrackTarget(tracked);
    typomat->SetReturnFocus(true);
    EXPECT_EQ(typomat->Push("ab"), target);
    EXPECT_EQ(typomat->LastPush().Ending, peTyped);
    EXPECT_EQ(typomat->LastPush().DeliveryConfirmed, tracked);
    typed += "ab";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(edit) == typed; }, milliseconds(20000))) << TextOf(edit);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == own.Window(); }, milliseconds(5000)))
        << "in front: " << GetForegroundWindow();
    delete typomat;
  }
  receiver.Finish(milliseconds(0));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, HostileReceiverTest, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
