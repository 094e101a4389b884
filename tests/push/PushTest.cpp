// The push cycle: choosing and activating the target, OnPush, tracking the target while the
// sequence runs, and giving the focus back to the owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "tests/support/OwnerForm.h"
#include "vcl/Controls.h"
#include "winapi/sim/SimDesktop.h"

namespace {

// What OnPush saw, and what it changes.
struct PushHandler {
  HWND seenWindow = nullptr;
  bool seenActivate = false;
  HANDLE seenProcess = reinterpret_cast<HANDLE>(1);
  DWORD seenWait = 1;
  int calls = 0;
  bool changeWindow = false;
  HWND newWindow = nullptr;
  bool clearActivate = false;
  bool fail = false;

  void Push(TObject*, HWND& window, bool& activate, HANDLE& process, DWORD& wait) {
    ++calls;
    seenWindow = window;
    seenActivate = activate;
    seenProcess = process;
    seenWait = wait;
    if (fail) throw std::runtime_error("OnPush failed");
    if (changeWindow) window = newWindow;
    if (clearActivate) activate = false;
  }
};

class PushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    ownerWindow = sim::AddWindow("Owner");
    editor = sim::AddWindow("Editor");
    target = sim::AddWindow("Target");
    sim::SetForeground(editor);
    log.Attach(component);
    component.SetOnPush(TPushEvent(&handler, &PushHandler::Push));
  }

  std::string Events() const { return log.Text({.foreground = true, .clock = true}); }
  HWND WindowOfLastKey() const {
    HWND window = nullptr;
    for (const auto& event : sim::Log())
      if (event.kind == sim::EventKind::KeyDown || event.kind == sim::EventKind::KeyUp) window = event.window;
    return window;
  }

  HWND ownerWindow = nullptr;
  HWND editor = nullptr;
  HWND target = nullptr;
  TTypomat component{nullptr};
  KeyLog log;
  PushHandler handler;
};

TEST_F(PushTest, EmptyWindowTitleTypesIntoTheForegroundWindow) {
  EXPECT_EQ(component.Push("a"), editor);
  EXPECT_EQ(Events(), "@0 key a | @0 down 41 1E | @0 up 41 1E");
  EXPECT_EQ(WindowOfLastKey(), editor);
  EXPECT_EQ(handler.seenWindow, editor);
}

TEST_F(PushTest, WindowFoundByTitleIsActivatedTrackedAndReturned) {
  component.SetWindowTitle("Target");
  sim::PostTask([this] { SetForegroundWindow(editor); });
  EXPECT_EQ(component.Push("a{SLEEP 5}b"), target);
  EXPECT_EQ(Events(), "@0 foreground Target | @0 key a | @0 down 41 1E | @0 up 41 1E | @0 key {SLEEP 5}"
                      " | @1 foreground Editor | @5 key b | @5 foreground Target | @5 down 42 30 | @5 up 42 30");
  EXPECT_EQ(WindowOfLastKey(), target);
}

TEST_F(PushTest, OnPushSeesTheChoiceBeforeAnythingIsTyped) {
  component.SetWindowTitle("Target");
  component.Push("a");
  EXPECT_EQ(handler.calls, 1);
  EXPECT_EQ(handler.seenWindow, target);
  EXPECT_TRUE(handler.seenActivate);
  EXPECT_EQ(handler.seenProcess, nullptr);
  EXPECT_EQ(handler.seenWait, 0u);
}

TEST_F(PushTest, NoMatchingWindowTypesNothingAndReturnsZero) {
  component.SetWindowTitle("Nothing");
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(handler.seenWindow, nullptr);
}

TEST_F(PushTest, OnPushClearingActivateTypesIntoTheFocusedWindowUntracked) {
  handler.clearActivate = true;
  component.SetWindowTitle("Nothing");
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(Events(), "@0 key a | @0 down 41 1E | @0 up 41 1E");
  EXPECT_EQ(WindowOfLastKey(), editor);
}

TEST_F(PushTest, OnPushClearingActivateKeepsTheWindowItNamesUnactivated) {
  handler.clearActivate = true;
  component.SetWindowTitle("Target");
  EXPECT_EQ(component.Push("a"), target);
  EXPECT_EQ(Events(), "@0 key a | @0 down 41 1E | @0 up 41 1E");
  EXPECT_EQ(WindowOfLastKey(), editor);
}

TEST_F(PushTest, OnPushReplacingTheWindowActivatesTracksAndReturnsTheNewOne) {
  handler.changeWindow = true;
  handler.newWindow = target;
  EXPECT_EQ(component.Push("a"), target);
  EXPECT_EQ(Events(), "@0 foreground Target | @0 key a | @0 down 41 1E | @0 up 41 1E");
  EXPECT_EQ(component.TargetWindow(), target);
}

TEST_F(PushTest, OnPushNamingADestroyedWindowTypesNothing) {
  handler.changeWindow = true;
  handler.newWindow = target;
  sim::DestroyWindow(target);
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(component.TargetWindow(), nullptr);
}

TEST_F(PushTest, NoForegroundWindowTypesNothing) {
  sim::SetForeground(nullptr);
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(Events(), "");
}

// Another window takes the foreground during a pause (a message handler does it).
TEST_F(PushTest, TrackedTargetIsBroughtBackBeforeTheNextKey) {
  component.SetWindowTitle("Target");
  sim::PostTask([this] { SetForegroundWindow(editor); });
  component.Push("{SLEEP 5}b");
  EXPECT_EQ(Events(), "@0 foreground Target | @0 key {SLEEP 5} | @1 foreground Editor | @5 key b"
                      " | @5 foreground Target | @5 down 42 30 | @5 up 42 30");
  EXPECT_EQ(WindowOfLastKey(), target);
}

TEST_F(PushTest, UntrackedTargetStaysInTheBackground) {
  component.SetWindowTitle("Target");
  component.SetTrackTarget(false);
  sim::PostTask([this] { SetForegroundWindow(editor); });
  component.Push("{SLEEP 5}b");
  EXPECT_EQ(Events(), "@0 foreground Target | @0 key {SLEEP 5} | @1 foreground Editor | @5 key b"
                      " | @5 down 42 30 | @5 up 42 30");
  EXPECT_EQ(WindowOfLastKey(), editor);
}

TEST_F(PushTest, ReturnFocusBringsTheOwnerBackAfterAPause) {
  OwnerForm form(ownerWindow);
  auto* owned = new TTypomat(&form);
  owned->SetOnKey(TKeyEvent(&log, &KeyLog::Key));
  owned->SetWindowTitle("Target");
  owned->SetReturnFocus(true);
  EXPECT_EQ(owned->Push("a"), target);
  EXPECT_EQ(Events(), "@0 foreground Target | @0 key a | @0 down 41 1E | @0 up 41 1E | @100 foreground Owner");
}

TEST_F(PushTest, ReturnFocusAppliesWhenNoTargetWasFound) {
  OwnerForm form(ownerWindow);
  auto* owned = new TTypomat(&form);
  owned->SetWindowTitle("Nothing");
  owned->SetReturnFocus(true);
  EXPECT_EQ(owned->Push("a"), nullptr);
  EXPECT_EQ(Events(), "@100 foreground Owner");
}

TEST_F(PushTest, ReturnFocusSetByOnKeyDuringThePushApplies) {
  OwnerForm form(ownerWindow);
  auto* owned = new TTypomat(&form);
  owned->SetOnKey(TKeyEvent(&log, &KeyLog::Key));
  log.rewrite = [owned](AnsiString&, TShiftState&) { owned->SetReturnFocus(true); };
  owned->Push("a");
  EXPECT_EQ(Events(), "@0 key a | @0 down 41 1E | @0 up 41 1E | @100 foreground Owner");
}

TEST_F(PushTest, ReturnFocusWithAWindowlessOwnerWaitsButActivatesNothing) {
  OwnerForm form(nullptr);
  auto* owned = new TTypomat(&form);
  owned->SetReturnFocus(true);
  owned->Push("");
  EXPECT_EQ(sim::Clock(), 100u);
  EXPECT_EQ(Events(), "");
}

// With no windowed owner there is no window to return to, and no reason to wait.
TEST_F(PushTest, ReturnFocusWithoutAWindowedOwnerDoesNothing) {
  TComponent plainOwner(nullptr);
  auto* owned = new TTypomat(&plainOwner);
  owned->SetReturnFocus(true);
  owned->Push("a");
  component.SetReturnFocus(true);
  component.Push("b");
  EXPECT_EQ(sim::Clock(), 0u);
  EXPECT_EQ(sim::Foreground(), editor);
}

TEST_F(PushTest, ExceptionFromOnPushLeavesThePushAtOnce) {
  OwnerForm form(ownerWindow);
  auto* owned = new TTypomat(&form);
  owned->SetOnPush(TPushEvent(&handler, &PushHandler::Push));
  owned->SetReturnFocus(true);
  owned->SetWindowTitle("Target");
  handler.fail = true;
  EXPECT_THROW(owned->Push("a"), std::runtime_error);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(sim::Clock(), 0u);
}

TEST_F(PushTest, PushWithATextLeavesKeysAndPushWithoutSendsKeys) {
  component.SetKeys("b");
  component.Push("a");
  EXPECT_EQ(component.Keys(), AnsiString("b"));
  component.Push();
  EXPECT_EQ(sim::TypedText(), "ab");
}

TEST_F(PushTest, AssigningKeysFromOnKeyDoesNotChangeWhatIsTyped) {
  component.SetKeys("abc");
  log.rewrite = [this](AnsiString&, TShiftState&) { component.SetKeys("xyz"); };
  component.Push();
  EXPECT_EQ(sim::TypedText(), "abc");
  EXPECT_EQ(component.Keys(), AnsiString("xyz"));
}

TEST_F(PushTest, TheUserHoldingCtrlIsLetGoBeforeTyping) {
  sim::SetPhysicalKey(VK_CONTROL, true);
  component.Push("a");
  EXPECT_EQ(Events(), "@0 up 11 1D | @0 key a | @0 down 41 1E | @0 up 41 1E");
}

// A handler may destroy the very component that is pushing (deleting the form it sits on,
// say): the push then stops and touches the component no more. Nothing more is typed, every
// key it holds is let go, and Push answers 0.
struct SelfDestroyingHandler {
  TTypomat* component = nullptr;
  int reports = 0;
  void Key(TObject*, AnsiString&, TShiftState&) {
    ++reports;
    delete component;
  }
  void Push(TObject*, HWND&, bool&, HANDLE&, DWORD&) { delete component; }
};

TEST_F(PushTest, ComponentDestroyedByItsOwnOnKeyEndsThePushUntouched) {
  SelfDestroyingHandler handler;
  handler.component = new TTypomat(nullptr);
  handler.component->SetKeyDelay(5);
  handler.component->SetReturnFocus(true);
  handler.component->SetWindowTitle("Target");
  handler.component->SetOnKey(TKeyEvent(&handler, &SelfDestroyingHandler::Key));
  EXPECT_EQ(handler.component->Push("+(ab)c"), nullptr);
  EXPECT_EQ(handler.reports, 1);
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 10 2A", "up 10 2A"}));
  EXPECT_EQ(sim::Clock(), 0u);  // no key delay, no focus returned
  EXPECT_EQ(sim::Foreground(), target);
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(PushTest, ComponentDestroyedByItsOwnOnPushTypesNothing) {
  SelfDestroyingHandler handler;
  handler.component = new TTypomat(nullptr);
  handler.component->SetOnPush(TPushEvent(&handler, &SelfDestroyingHandler::Push));
  EXPECT_EQ(handler.component->Push("ab"), nullptr);
  EXPECT_TRUE(sim::KeyEvents().empty());
}

}  // namespace
