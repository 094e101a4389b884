// How a push ends: it types only into the window it chose, stops when it loses it, when a stop
// is requested, when the application quits or its component goes, nests only so deep, and in
// every case leaves no key down.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "component/Typomat.h"
#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "tests/support/OwnerForm.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "winapi/sim/SimDesktop.h"

namespace {

std::string EndingText(const TPushResult& result) {
  static const char* const names[] = {"peTyped",       "peNoWindow", "peTargetLost", "peTooDeep",
                                      "peInterrupted", "peRefused",  "peBlocked",    "peBusy"};
  return std::string(names[result.Ending]) + " " + std::to_string(result.KeysSent);
}

class PushEndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    // The simulated desktop takes each key as it is sent, before what happens after it: no
    // attachment, so these cases show the look before each key (the taking is seen under Wine).
    sim::RefuseAttach(true);
    Application = &application;  // a quit in one test must not end the pushes of the next
    editor = sim::AddWindow("Editor");
    target = sim::AddWindow("Target");
    other = sim::AddWindow("Other");
    sim::SetForeground(editor);
    log.Attach(component);
    component.SetWindowTitle("Target");
  }

  void TearDown() override {
    EXPECT_TRUE(sim::KeysDown().empty()) << "a key was left down";
    EXPECT_FALSE(Typomat::ShiftHeld || Typomat::CtrlHeld || Typomat::AltHeld || Typomat::AltGrHeld);
    EXPECT_EQ(Typomat::RunningPushes(), 0);
    Application = savedApplication;
  }

  // Each key pressed, as the initial of the window it went to and its letter: "Ta Tb Ec".
  std::string KeysByWindow() const {
    std::string text;
    for (const sim::Event& event : sim::Log()) {
      if (event.kind != sim::EventKind::KeyDown || event.vk < 'A' || event.vk > 'Z') continue;
      if (!text.empty()) text += ' ';
      text += event.window == editor ? 'E' : event.window == target ? 'T' : event.window == other ? 'O' : 'D';
      text += static_cast<char>(std::tolower(event.vk));
    }
    return text;
  }

  // The foreground moves to another window between two key events, and the system refuses to
  // bring the target back.
  void StealForegroundAfter(std::size_t keyEvents, HWND thief) {
    sim::AfterKeyEvents(keyEvents, [thief] {
      sim::SetForeground(thief);
      sim::RefuseForeground(true);
    });
  }

  TApplication application;
  TApplication* savedApplication = Application;
  HWND editor = nullptr;
  HWND target = nullptr;
  HWND other = nullptr;
  TTypomat component{nullptr};
  KeyLog log;
};

// --- Keys go only to the window the push chose ---

TEST_F(PushEndingTest, RefusedAtTheStartTypesNothing) {
  sim::RefuseForeground(true);
  EXPECT_EQ(component.Push("abc"), nullptr);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(EndingText(component.LastPush()), "peTargetLost 0");
  EXPECT_EQ(component.TargetWindow(), nullptr);
}

TEST_F(PushEndingTest, RefusedAtTheFifthKeyStopsThereAndLetsGoOfShift) {
  component.SetKeyDelay(10);
  StealForegroundAfter(9, editor);  // Shift down, then a to d
  EXPECT_EQ(component.Push("+(abcdefg)"), nullptr);
  EXPECT_EQ(log.Text(), "down 10 2A | key a Shift | down 41 1E | up 41 1E | key b Shift | down 42 30 | up 42 30"
                        " | key c Shift | down 43 2E | up 43 2E | key d Shift | down 44 20 | up 44 20"
                        " | key e Shift | up 10 2A");
  EXPECT_EQ(KeysByWindow(), "Ta Tb Tc Td");
  EXPECT_EQ(EndingText(component.LastPush()), "peTargetLost 4");
  EXPECT_EQ(sim::Clock(), 240u) << "the wait for the target to come back, and no delay after the stop";
}

TEST_F(PushEndingTest, TargetDestroyedInTheMiddleIsLost) {
  sim::AfterKeyEvents(4, [this] { sim::DestroyWindow(target); });
  EXPECT_EQ(component.Push("abcdef"), nullptr);
  EXPECT_EQ(log.Text(), "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30 | key c");
  EXPECT_EQ(EndingText(component.LastPush()), "peTargetLost 2");
}

TEST_F(PushEndingTest, TargetHiddenInTheMiddleIsLostThoughItStillReadsAsInFront) {
  // A window being closed is hidden first; the keys would reach the window below it.
  sim::AfterKeyEvents(4, [this] { sim::SetWindowVisible(target, false); });
  EXPECT_EQ(component.Push("abcdef"), nullptr);
  EXPECT_EQ(log.Text(), "key a | down 41 1E | up 41 1E | key b | down 42 30 | up 42 30 | key c");
  EXPECT_EQ(sim::Foreground(), target);
  EXPECT_EQ(EndingText(component.LastPush()), "peTargetLost 2");
}

TEST_F(PushEndingTest, AForegroundThatReadsEmptyForAMomentAfterTheActivationIsWaitedFor) {
  sim::SetForegroundSettleTime(5);
  unsigned handledAt = 0;
  sim::PostTask([&] { handledAt = sim::Clock(); });
  EXPECT_EQ(component.Push("ab"), target);
  EXPECT_EQ(handledAt, 1u) << "the wait handles the application's messages";
  EXPECT_EQ(KeysByWindow(), "Ta Tb");
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 2");
  EXPECT_EQ(sim::Clock(), 5u) << "waited only until the foreground read again";
}

TEST_F(PushEndingTest, AForegroundThatStaysEmptyCountsAsLost) {
  sim::SetForegroundSettleTime(1000);
  EXPECT_EQ(component.Push("ab"), nullptr);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(EndingText(component.LastPush()), "peTargetLost 0");
}

// The system refuses key events (blocked input): the push ends at the first, and the Shift
// whose release was refused too is let go by the next push, once input is taken again.
TEST_F(PushEndingTest, InputTheSystemRefusesEndsThePushAsBlocked) {
  sim::AfterKeyEvents(5, [] { sim::RefuseInput(true); });  // Shift, then a and b
  EXPECT_EQ(component.Push("+(abcd)"), nullptr);
  EXPECT_EQ(log.Text(), "down 10 2A | key a Shift | down 41 1E | up 41 1E | key b Shift | down 42 30 | up 42 30"
                        " | key c Shift");
  EXPECT_EQ(EndingText(component.LastPush()), "peBlocked 2");
  EXPECT_EQ(sim::KeysDown(), (std::vector<int>{VK_SHIFT}));
  sim::RefuseInput(false);
  log.Clear();
  sim::ClearLog();
  component.Push("");
  EXPECT_EQ(log.Text(), "up 10 2A");
}

// A target of an elevated program (a higher integrity level) would take the keys and drop them
// without a word: the push types nothing and says why. A level not above ours types as ever.
TEST_F(PushEndingTest, ATargetWithHigherRightsIsRefusedBeforeAnyKey) {
  const HWND elevated = sim::AddWindow("Elevated", 2);
  component.SetWindowTitle("Elevated");
  sim::SetProcessIntegrity(2, 0x3000);
  EXPECT_EQ(component.Push("ab"), nullptr);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(EndingText(component.LastPush()), "peBlocked 0");
  EXPECT_TRUE(component.LastPush().TargetElevated);

  sim::SetOwnIntegrity(0x3000);
  EXPECT_EQ(component.Push("ab"), elevated);
  EXPECT_EQ(sim::TypedText(), "ab");
  EXPECT_FALSE(component.LastPush().TargetElevated);
}

// The window in front right after the activation is the push's: here the target's open dialog.
TEST_F(PushEndingTest, TheDialogThatTheActivationLeavesInFrontTakesTheKeys) {
  HWND dialog = sim::AddWindow("Save As", 1, sim::WindowThread(target));
  sim::SetForeground(dialog);
  sim::RefuseForeground(true);
  EXPECT_EQ(component.Push("abcd"), target);
  EXPECT_EQ(KeysByWindow(), "Da Db Dc Dd");
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 4");
}

// What the guard does when another window is in front before a key: the front it sees before
// each key-down, what the push typed where, and what LastPush tells.
struct GuardCase {
  const char* name;
  enum {
    ThiefGivesItBack,
    ThiefKeepsIt,
    BoxOfTheTargetsThread,
    BoxOnItsWay,
    WindowOfTheTargetsThread,
    TargetHidden
  } what;
  const char* keysByWindow;
  const char* ending;
  int withheld;
  const char* inFront;  // the title of LastPush's WindowInFront; "" for none
  const char* broughtToFront;  // the push's own changes of the foreground
};

const GuardCase guardCases[] = {
    {"AnotherProgramGivesTheFrontBack", GuardCase::ThiefGivesItBack, "Ta Tb Tc Td", "peTyped 4", 0, "",
     "foreground Target | foreground Target"},
    {"AnotherProgramKeepsTheFront", GuardCase::ThiefKeepsIt, "Ta Tb", "peTargetLost 2", 1, "Other",
     "foreground Target"},
    // Never brought in front of its own box, where the target would drop every key.
    {"ABoxOfTheTargetsThreadComesUp", GuardCase::BoxOfTheTargetsThread, "Ta Tb", "peTargetLost 2", 1, "Probe Box",
     "foreground Target"},
    // The target still in front but disabled: its thread is opening a box, and no key goes before it shows.
    {"TheTargetIsDisabledInFront", GuardCase::BoxOnItsWay, "Ta Tb", "peTargetLost 2", 1, "", "foreground Target"},
    // A window of the same program that leaves the target enabled (its other form) is sent back.
    {"AnotherWindowOfTheTargetsThreadComesUp", GuardCase::WindowOfTheTargetsThread, "Ta Tb Tc Td", "peTyped 4", 0,
     "", "foreground Target | foreground Target"},
    {"TheTargetIsHidden", GuardCase::TargetHidden, "Ta Tb", "peTargetLost 2", 1, "", "foreground Target"},
};

class GuardTest : public PushEndingTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, EachKeyGoesIntoThePushsWindowOrNowhere) {
  const GuardCase& c = GetParam();
  const HWND box = sim::AddWindow("Probe Box", 1, sim::WindowThread(target));
  sim::AfterKeyEvents(4, [&] {
    if (c.what == GuardCase::ThiefGivesItBack || c.what == GuardCase::ThiefKeepsIt) sim::SetForeground(other);
    if (c.what == GuardCase::ThiefKeepsIt) sim::RefuseForeground(true);
    if (c.what == GuardCase::BoxOfTheTargetsThread || c.what == GuardCase::WindowOfTheTargetsThread)
      sim::SetForeground(box);
    if (c.what == GuardCase::BoxOfTheTargetsThread || c.what == GuardCase::BoxOnItsWay)
      sim::SetWindowEnabled(target, false);
    if (c.what == GuardCase::TargetHidden) sim::SetWindowVisible(target, false);
  });
  component.Push("abcd");
  EXPECT_EQ(KeysByWindow(), c.keysByWindow);
  const TPushResult& result = component.LastPush();
  EXPECT_EQ(EndingText(result), c.ending);
  EXPECT_EQ(result.KeysWithheld, c.withheld);
  char title[64] = "";
  if (result.WindowInFront != nullptr) GetWindowTextA(result.WindowInFront, title, sizeof title);
  EXPECT_EQ(std::string(title), c.inFront);
  EXPECT_EQ(result.BoxOverTarget, c.what == GuardCase::BoxOfTheTargetsThread || c.what == GuardCase::BoxOnItsWay);
  std::string foregrounds;
  for (const std::string& line : log.Lines({.foreground = true}))
    if (line.starts_with("foreground")) foregrounds += (foregrounds.empty() ? "" : " | ") + line;
  EXPECT_EQ(foregrounds, c.broughtToFront);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuardTest, ::testing::ValuesIn(guardCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnguardedCase {
  const char* name;
  bool trackTarget;
  bool activate;
  const char* keysByWindow;
};

const UnguardedCase unguardedCases[] = {
    {"TrackTargetOff", false, true, "Ta Tb Oc Od"},
    {"ActivateCleared", true, false, "Ea Eb Oc Od"},
};

class UnguardedPushTest : public PushEndingTest, public ::testing::WithParamInterface<UnguardedCase> {};

struct Activation {
  bool activate;
  void Push(TObject*, HWND&, bool& flag, HANDLE&, DWORD&) { flag = activate; }
};

// The caller chose to type wherever the focus is: nothing is checked.
TEST_P(UnguardedPushTest, TypesWhereverTheFocusIs) {
  Activation activation{GetParam().activate};
  component.SetTrackTarget(GetParam().trackTarget);
  component.SetOnPush(TPushEvent(&activation, &Activation::Push));
  StealForegroundAfter(4, other);
  EXPECT_EQ(component.Push("abcd"), target);
  EXPECT_EQ(KeysByWindow(), GetParam().keysByWindow);
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 4");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnguardedPushTest, ::testing::ValuesIn(unguardedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PushEndingTest, AStoppedPushDoesNotGiveTheFocusBack) {
  OwnerForm form(sim::AddWindow("Owner"));
  auto* owned = new TTypomat(&form);
  owned->SetWindowTitle("Target");
  owned->SetReturnFocus(true);
  sim::RefuseForeground(true);
  EXPECT_EQ(owned->Push("a"), nullptr);
  EXPECT_EQ(sim::Clock(), 200u) << "only the wait for the refused activation, no pause before a focus return";
  EXPECT_EQ(sim::Foreground(), editor);
}

TEST_F(PushEndingTest, NoWindowAndTypedAreTold) {
  component.SetWindowTitle("Nothing");
  component.Push("a");
  EXPECT_EQ(EndingText(component.LastPush()), "peNoWindow 0");
  component.SetWindowTitle("Target");
  // The pause sends no key, nor does a token whose text the handler empties.
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("x")) key = AnsiString();
  };
  EXPECT_EQ(component.Push("a{SLEEP 5}x{TAB 2}"), target);
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 3");
}

// --- Nested pushes ---

TEST_F(PushEndingTest, AfterANestedPushIntoAnotherWindowTheOuterTypesIntoItsOwn) {
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Other");
  sim::PostTask([&] { inner.Push("q"); });
  EXPECT_EQ(component.Push("{SLEEP 5}x"), target);
  EXPECT_EQ(KeysByWindow(), "Oq Tx");
}

TEST_F(PushEndingTest, ANestedPushThatLosesItsTargetEndsAloneAndTheOuterGoesOn) {
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Other");
  HWND innerResult = target;
  sim::PostTask([&] {
    StealForegroundAfter(2, editor);
    innerResult = inner.Push("abc");
    sim::RefuseForeground(false);
  });
  EXPECT_EQ(component.Push("{SLEEP 5}xy"), target);
  EXPECT_EQ(innerResult, nullptr);
  EXPECT_EQ(EndingText(inner.LastPush()), "peTargetLost 1");
  EXPECT_EQ(KeysByWindow(), "Oa Tx Ty");
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 2");
}

// The same component pushes again from a message handler, into another window: the outer push
// goes on into its own target, answers with it, and each push tells its own ending and count.
TEST_F(PushEndingTest, ANestedPushOfTheSameComponentLeavesTheOuterOneItsTargetAndCount) {
  component.SetKeyDelay(2);
  std::string innerEnding;
  HWND innerResult = nullptr;
  sim::PostTask([&] {
    component.SetWindowTitle("Other");
    component.SetKeyDelay(7);
    innerResult = component.Push("qr");
    innerEnding = EndingText(component.LastPush());
  });
  EXPECT_EQ(component.Push("{SLEEP 5}xy"), target);
  EXPECT_EQ(innerResult, other);
  EXPECT_EQ(innerEnding, "peTyped 2");
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 2");
  EXPECT_EQ(component.TargetWindow(), target);
  EXPECT_EQ(component.StepDelay(), 2u);
  EXPECT_EQ(log.Text({.foreground = true, .clock = true}),
            "@0 foreground Target | @0 key {SLEEP 5} | @1 foreground Other | @1 key q | @1 down 51 10 | @1 up 51 10"
            " | @8 key r | @8 down 52 13 | @8 up 52 13 | @15 key x | @15 foreground Target | @15 down 58 2D"
            " | @15 up 58 2D | @17 key y | @17 down 59 15 | @17 up 59 15");
}

// An exception from a handler leaves Push, and LastPush tells of this push, not the one before.
TEST_F(PushEndingTest, AHandlerExceptionIsToldInLastPush) {
  component.Push("z");
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("c")) throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(component.Push("abc"), std::runtime_error);
  EXPECT_EQ(EndingText(component.LastPush()), "peInterrupted 2");
  EXPECT_EQ(component.TargetWindow(), nullptr);
}

// A push run inside another starts from a clean keyboard and, however it ends, gives the outer
// push the modifiers it held back: pressed again in the outer's target, unless the outer stopped
// meanwhile. The inner push types into "Other"; the log shows the outer component's reports.
enum class StartedFrom { APause, AKeysHold, OnKey };

enum class InnerRun {
  Types,             // types "x+y" to its end
  LosesItsTarget,    // its window is hidden after its first key
  HandlerThrows,     // its OnKey throws; the code that pushed catches it
  RequestsStop,      // a stop request made by its OnKey for "y" ends the outer push too
  HidesOuterTarget,  // its handler hides the outer push's target
  SameComponent,     // the outer's own component pushes again
};

struct NestedHoldCase {
  const char* name;
  const char* outer;
  StartedFrom from;  // a pause of the outer sequence, the hold time of its first key, or its OnKey for "b"
  InnerRun inner;
  const char* log;
  const char* outerEnding;
};

const NestedHoldCase nestedHoldCases[] = {
    {"ShiftOverAPause", "+(a{SLEEP 5}b)", StartedFrom::APause, InnerRun::Types,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key {SLEEP 5} Shift | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | down 59 15 | up 59 15 | up 10 2A"
     " | foreground Target | down 10 2A | key b Shift | down 42 30 | up 42 30 | up 10 2A",
     "peTyped 2"},
    // The key "a" stays down: the push inside runs before its release.
    {"ShiftDuringAKeysHold", "+(ab)", StartedFrom::AKeysHold, InnerRun::Types,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | down 59 15 | up 59 15 | up 10 2A"
     " | foreground Target | down 10 2A | up 41 1E | key b Shift | down 42 30 | up 42 30 | up 10 2A",
     "peTyped 2"},
    {"CtrlFromOnKey", "^(ab)", StartedFrom::OnKey, InnerRun::Types,
     "foreground Target | down 11 1D | key a Ctrl | down 41 1E | up 41 1E | key b Ctrl | up 11 1D"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | down 59 15 | up 59 15 | up 10 2A"
     " | foreground Target | down 11 1D | down 42 30 | up 42 30 | up 11 1D",
     "peTyped 2"},
    {"AltGrAndShiftOverAPause", "!(+(a{SLEEP 5}b))", StartedFrom::APause, InnerRun::Types,
     "foreground Target | down 12 38 | down 11 1D | down 10 2A | key a Shift+Ctrl+Alt | down 41 1E | up 41 1E"
     " | key {SLEEP 5} Shift+Ctrl+Alt | up 10 2A | up 12 38 | up 11 1D"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | down 59 15 | up 59 15 | up 10 2A"
     " | foreground Target | down 10 2A | down 12 38 | down 11 1D | key b Shift+Ctrl+Alt | down 42 30 | up 42 30"
     " | up 10 2A | up 12 38 | up 11 1D",
     "peTyped 2"},
    {"InnerLosesItsTarget", "+(a{SLEEP 5}b)", StartedFrom::APause, InnerRun::LosesItsTarget,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key {SLEEP 5} Shift | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D"
     " | foreground Target | down 10 2A | key b Shift | down 42 30 | up 42 30 | up 10 2A",
     "peTyped 2"},
    {"InnerHandlerThrows", "+(ab)", StartedFrom::OnKey, InnerRun::HandlerThrows,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key b Shift | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | up 10 2A"
     " | foreground Target | down 10 2A | down 42 30 | up 42 30 | up 10 2A",
     "peTyped 2"},
    {"StopDuringTheInnerPush", "+(a{SLEEP 5}b)", StartedFrom::APause, InnerRun::RequestsStop,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key {SLEEP 5} Shift | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | up 10 2A",
     "peInterrupted 1"},
    {"OuterTargetHiddenMeanwhile", "+(a{SLEEP 5}b)", StartedFrom::APause, InnerRun::HidesOuterTarget,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key {SLEEP 5} Shift | up 10 2A"
     " | foreground Other | down 58 2D | up 58 2D | down 10 2A | down 59 15 | up 59 15 | up 10 2A",
     "peTargetLost 1"},
    {"SameComponent", "+(a{SLEEP 5}b)", StartedFrom::APause, InnerRun::SameComponent,
     "foreground Target | down 10 2A | key a Shift | down 41 1E | up 41 1E | key {SLEEP 5} Shift | up 10 2A"
     " | foreground Other | key x | down 58 2D | up 58 2D | down 10 2A | key y Shift | down 59 15 | up 59 15"
     " | up 10 2A | foreground Target | down 10 2A | key b Shift | down 42 30 | up 42 30 | up 10 2A",
     "peTyped 2"},
};

class NestedHoldTest : public PushEndingTest, public ::testing::WithParamInterface<NestedHoldCase> {
 protected:
  void RunInner(const NestedHoldCase& c) {
    TTypomat& pushing = c.inner == InnerRun::SameComponent ? component : inner;
    pushing.SetWindowTitle("Other");
    if (c.inner == InnerRun::LosesItsTarget) sim::AfterKeyEvents(2, [this] { sim::SetWindowVisible(other, false); });
    if (c.inner == InnerRun::RequestsStop)
      innerLog.rewrite = [](AnsiString& key, TShiftState&) {
        if (key == AnsiString("y")) Typomat::RequestStop();
      };
    if (c.inner == InnerRun::HidesOuterTarget)
      innerLog.rewrite = [this](AnsiString&, TShiftState&) { sim::SetWindowVisible(target, false); };
    if (c.inner == InnerRun::HandlerThrows)
      innerLog.rewrite = [](AnsiString& key, TShiftState&) {
        if (key == AnsiString("y")) throw std::runtime_error("handler failed");
      };
    try {
      pushing.Push("x+y");
    } catch (const std::runtime_error&) {
    }
    sim::SetWindowVisible(other, true);
    pushing.SetWindowTitle("Target");
  }

  TTypomat inner{nullptr};
  KeyLog innerLog;
};

TEST_P(NestedHoldTest, TheOuterPushGoesOnWithItsModifiers) {
  const NestedHoldCase& c = GetParam();
  innerLog.Attach(inner);
  bool started = false;
  const auto startInner = [&] {
    if (started) return;
    started = true;
    RunInner(c);
  };
  if (c.from == StartedFrom::AKeysHold) component.SetKeyHoldTime(5);
  if (c.from == StartedFrom::APause || c.from == StartedFrom::AKeysHold) sim::PostTask(startInner);
  if (c.from == StartedFrom::OnKey)
    log.rewrite = [&](AnsiString& key, TShiftState&) {
      if (key == AnsiString("b")) startInner();
    };
  component.Push(c.outer);
  EXPECT_TRUE(started);
  EXPECT_EQ(log.Text({.foreground = true}), c.log);
  EXPECT_EQ(EndingText(component.LastPush()), c.outerEnding);
}

INSTANTIATE_TEST_SUITE_P(Cases, NestedHoldTest, ::testing::ValuesIn(nestedHoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three pushes deep: each level gets back what it held when the one inside it ends.
TEST_F(PushEndingTest, EachLevelOfNestedPushesGetsItsOwnModifiersBack) {
  TTypomat middle(nullptr);
  TTypomat innermost(nullptr);
  middle.SetWindowTitle("Other");
  innermost.SetWindowTitle("Editor");
  sim::PostTask([&] {
    sim::PostTask([&] { innermost.Push("z"); });
    middle.Push("^({SLEEP 5}y)");
  });
  EXPECT_EQ(component.Push("+({SLEEP 5}x)"), target);
  EXPECT_EQ(log.Text({.foreground = true}),
            "foreground Target | down 10 2A | key {SLEEP 5} Shift | up 10 2A | foreground Other | down 11 1D"
            " | up 11 1D | foreground Editor | down 5A 2C | up 5A 2C | foreground Other | down 11 1D | down 59 15"
            " | up 59 15 | up 11 1D | foreground Target | down 10 2A | key x Shift | down 58 2D | up 58 2D | up 10 2A");
}

struct NestingCounter {
  int started = 0;
  int deepest = 0;
  void Push(TObject*, HWND&, bool&, HANDLE&, DWORD&) {
    ++started;
    deepest = std::max(deepest, Typomat::RunningPushes());
  }
};

// Every pause starts another push from a message handler, as clicks during a pause would.
TEST_F(PushEndingTest, PushesNestOnlyToTheBound) {
  NestingCounter counter;
  component.SetOnPush(TPushEvent(&counter, &NestingCounter::Push));
  std::vector<std::string> refused;
  log.rewrite = [&](AnsiString& key, TShiftState&) {
    if (key != AnsiString("{SLEEP 1}")) return;
    sim::PostTask([&] {
      if (component.Push("+({SLEEP 1}a)") == nullptr) refused.push_back(EndingText(component.LastPush()));
    });
  };
  EXPECT_EQ(component.Push("+({SLEEP 1}a)"), target);
  EXPECT_EQ(counter.started, Typomat::MaxPushNesting);
  EXPECT_EQ(counter.deepest, Typomat::MaxPushNesting);
  EXPECT_EQ(refused, (std::vector<std::string>{"peTooDeep 0"}));
  EXPECT_EQ(sim::TypedText().size(), std::size_t(Typomat::MaxPushNesting));
}

// --- Held modifiers ---

TEST_F(PushEndingTest, AnEmptyPushLetsGoOfTheModifiersTheUserHolds) {
  sim::SetPhysicalKey(VK_SHIFT, true);
  sim::SetPhysicalKey(VK_CONTROL, true);
  sim::SetPhysicalKey(VK_MENU, true);
  EXPECT_EQ(component.Push(""), target);
  EXPECT_EQ(log.Text({.foreground = true}), "foreground Target | up 10 2A | up 12 38 | up 11 1D");
}

// --- Every way a push can end lets go of what it holds ---

enum class Disruption {
  None,
  OnKeyThrows,
  MessageHandlerThrows,
  StopInOnKey,
  StopFromAnotherThread,
  StopDuringWait,
  QuitDuringWait,
};

struct EndingCase {
  const char* name;
  const char* sequence;
  int keyDelay;
  Disruption disruption;
  const char* typed;
  const char* ending;  // LastPush; empty when an exception passes
};

const EndingCase endingCases[] = {
    {"SequenceEndsInsideAGroup", "+(ab", 0, Disruption::None, "AB", "peTyped 2"},
    {"OnKeyThrows", "+(abc)", 0, Disruption::OnKeyThrows, "A", ""},
    {"MessageHandlerThrowsDuringASleep", "+(a{SLEEP 100}b)", 0, Disruption::MessageHandlerThrows, "A", ""},
    {"StopRequestedByOnKey", "+(abc)", 0, Disruption::StopInOnKey, "A", "peInterrupted 1"},
    {"StopRequestedFromAnotherThread", "+(abc)", 0, Disruption::StopFromAnotherThread, "A", "peInterrupted 1"},
    {"StopRequestedDuringASleep", "+(a{SLEEP 100}b)", 0, Disruption::StopDuringWait, "A", "peInterrupted 1"},
    {"StopRequestedDuringAKeyDelay", "+(ab)", 100, Disruption::StopDuringWait, "A", "peInterrupted 1"},
    {"QuitDuringASleep", "%(a{SLEEP 100}b)", 0, Disruption::QuitDuringWait, "", "peInterrupted 1"},
    {"QuitDuringAKeyDelay", "^(ab)", 100, Disruption::QuitDuringWait, "", "peInterrupted 1"},
};

class EndingPathTest : public PushEndingTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingPathTest, NoKeyIsLeftDown) {
  const EndingCase& c = GetParam();
  component.SetKeyDelay(c.keyDelay);
  log.rewrite = [&c](AnsiString& key, TShiftState&) {
    if (key != AnsiString("b")) return;
    if (c.disruption == Disruption::OnKeyThrows) throw std::runtime_error("handler failed");
    if (c.disruption == Disruption::StopInOnKey) Typomat::RequestStop();
    if (c.disruption == Disruption::StopFromAnotherThread) std::thread(Typomat::RequestStop).join();
  };
  if (c.disruption == Disruption::StopDuringWait) sim::PostTaskAfter(10, Typomat::RequestStop);
  if (c.disruption == Disruption::QuitDuringWait) sim::PostTaskAfter(10, [] { PostQuitMessage(0); });
  if (c.disruption == Disruption::MessageHandlerThrows)
    sim::PostTaskAfter(10, [] { throw std::runtime_error("message handler failed"); });

  if (c.disruption == Disruption::OnKeyThrows || c.disruption == Disruption::MessageHandlerThrows) {
    EXPECT_THROW(component.Push(c.sequence), std::runtime_error);
  } else {
    const HWND result = component.Push(c.sequence);
    EXPECT_EQ(EndingText(component.LastPush()), c.ending);
    EXPECT_EQ(result, std::string(c.ending).starts_with("peTyped") ? target : nullptr);
  }
  EXPECT_EQ(sim::TypedText(), c.typed);
  EXPECT_LT(sim::Clock(), 100u) << "the wait was cut short";
}

INSTANTIATE_TEST_SUITE_P(Cases, EndingPathTest, ::testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Destroyer {
  TTypomat* component = nullptr;
  void Destroy() {
    delete component;
    component = nullptr;
  }
};

TEST_F(PushEndingTest, ComponentDestroyedByAMessageHandlerDuringASleep) {
  Destroyer destroyer{new TTypomat(nullptr)};
  destroyer.component->SetWindowTitle("Target");
  sim::PostTaskAfter(10, [&] { destroyer.Destroy(); });
  EXPECT_EQ(destroyer.component->Push("+(a{SLEEP 100}b)"), nullptr);
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 10 2A", "down 41 1E", "up 41 1E", "up 10 2A"}));
  EXPECT_EQ(sim::Clock(), 11u);
}

// A handler that ends the program during a pause: nothing unwinds, yet the keys go up.
TEST(PushExitDeathTest, ExitDuringAPauseLetsGoOfTheHeldKeys) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, whatever ran before
  EXPECT_EXIT(
      {
        sim::Reset();
        sim::SetForeground(sim::AddWindow("Editor"));
        std::atexit([] { std::fprintf(stderr, "keys down at exit: %zu\n", sim::KeysDown().size()); });
        sim::PostTaskAfter(10, [] { std::exit(3); });
        TTypomat component(nullptr);
        component.Push("^(a{SLEEP 100}b)");
      },
      ::testing::ExitedWithCode(3), "keys down at exit: 0");
}

// --- What a stop request does to the pushes after it ---

TEST_F(PushEndingTest, AStopRequestEndsEveryRunningPushAndNoLaterOne) {
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Other");
  HWND innerResult = target;
  sim::PostTask([&] {
    sim::PostTaskAfter(10, Typomat::RequestStop);
    innerResult = inner.Push("a{SLEEP 100}b");
  });
  EXPECT_EQ(component.Push("{SLEEP 5}xy"), nullptr);
  EXPECT_EQ(innerResult, nullptr);
  EXPECT_EQ(EndingText(inner.LastPush()), "peInterrupted 1");
  EXPECT_EQ(EndingText(component.LastPush()), "peInterrupted 0");
  EXPECT_EQ(KeysByWindow(), "Oa");

  EXPECT_EQ(component.Push("z"), target);
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 1");
}

TEST_F(PushEndingTest, AStopRequestedWhileNoPushRunsDoesNothing) {
  Typomat::RequestStop();
  EXPECT_EQ(component.Push("ab"), target);
  EXPECT_EQ(EndingText(component.LastPush()), "peTyped 2");
  EXPECT_EQ(sim::TypedText(), "ab");
}

// A count loop that sends nothing, or whose every key the handler cancels, still looks for a
// stop and handles messages; nothing is reported after the stop.
struct CountLoopCase {
  const char* name;
  const char* sequence;
  int reports;  // of the repeated token, before the stop
};

const CountLoopCase countLoopCases[] = {
    {"ACountWithNothingToType", "{ 2147483647}x", 0},
    {"ACountOfCancelledKeys", "{TAB 2147483647}x", 255},
};

class CountLoopTest : public PushEndingTest, public ::testing::WithParamInterface<CountLoopCase> {};

TEST_P(CountLoopTest, LooksForAStopAndHandlesMessages) {
  int reports = 0;
  log.rewrite = [&](AnsiString& key, TShiftState&) {
    if (key == AnsiString("{TAB}")) {
      ++reports;
      key = AnsiString();
    }
  };
  sim::PostTask(Typomat::RequestStop);
  EXPECT_EQ(component.Push(GetParam().sequence), nullptr);
  EXPECT_EQ(reports, GetParam().reports);
  EXPECT_EQ(EndingText(component.LastPush()), "peInterrupted 0");
  EXPECT_EQ(log.Text().find("key x"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountLoopTest, ::testing::ValuesIn(countLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
