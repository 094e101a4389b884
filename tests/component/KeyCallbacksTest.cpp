#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class Handler : public TObject {
 public:
  TObject* sender = nullptr;
  std::string seenKey;
  int calls = 0;
  HANDLE process = nullptr;
  DWORD wait = 0;

  void Key(TObject* Sender, AnsiString& Key, TShiftState& KeyState) {
    ++calls;
    sender = Sender;
    seenKey = Key.str();
    Key = "{F5}";
    KeyState = TShiftState(ssCtrl);
  }
  void Push(TObject*, HWND&, bool&, HANDLE& Process, DWORD& Wait) {
    Process = process;
    Wait = wait;
  }
};

class KeyCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    target = sim::AddWindow("Target");
    sim::SetForeground(target);
  }
  void TearDown() override { ResetDesktopAndModule(); }
  HWND target = nullptr;
  TTypomat typomat{nullptr};
  Handler handler;
};

}  // namespace

TEST_F(KeyCallbacksTest, HandleOnKeyEventWithoutHandlerLeavesKeyAndStateAlone) {
  AnsiString key = "a";
  TShiftState state(ssShift);
  typomat.HandleOnKeyEvent(key, state);
  EXPECT_EQ(key.str(), "a");
  EXPECT_EQ(state, TShiftState(ssShift));
}

TEST_F(KeyCallbacksTest, HandleOnKeyEventPassesTheReferencesToTheHandler) {
  typomat.SetOnKey(TKeyEvent(&handler, &Handler::Key));
  AnsiString key = "{F2}";
  TShiftState state(ssAlt);
  typomat.HandleOnKeyEvent(key, state);
  EXPECT_EQ(handler.calls, 1);
  EXPECT_EQ(handler.sender, &typomat);
  EXPECT_EQ(handler.seenKey, "{F2}");
  EXPECT_EQ(key.str(), "{F5}");
  EXPECT_EQ(state, TShiftState(ssCtrl));
}

TEST_F(KeyCallbacksTest, DoKeyDelayBeforeAnyPushReturnsAtOnce) {
  typomat.DoKeyDelay();
  EXPECT_TRUE(sim::Log().empty());
}

// The pause after each key token, as a push sets it up: KeyDelay gives StepDelay.
TEST_F(KeyCallbacksTest, DoKeyDelayWaitsTheStepDelay) {
  typomat.SetKeyDelay(20);
  typomat.Push("ab");
  EXPECT_EQ(typomat.StepDelay(), 20u);
  EXPECT_EQ(sim::Clock(), 40u);  // two tokens, 20 ms each
  EXPECT_EQ(sim::Counts().blockingWaits, 2u);
  EXPECT_EQ(sim::Counts().inputIdleWaits, 0u);
  EXPECT_EQ(sim::TypedText(), "ab");
}

TEST_F(KeyCallbacksTest, DoKeyDelayWithoutDelayHandlesNoMessages) {
  typomat.Push("ab");
  EXPECT_EQ(sim::Counts().messageSteps, 0u);
}

TEST_F(KeyCallbacksTest, DoKeyDelayWithAProcessWaitsOnlyForItsInputIdle) {
  handler.process = reinterpret_cast<HANDLE>(std::uintptr_t{0x1234});
  handler.wait = 500;
  typomat.SetKeyDelay(50);
  typomat.SetOnPush(TPushEvent(&handler, &Handler::Push));
  typomat.Push("ab");
  EXPECT_EQ(typomat.TargetProcess(), handler.process);
  EXPECT_EQ(typomat.IdleWait(), 500u);
  EXPECT_EQ(sim::Counts().messageSteps, 0u);
  ASSERT_EQ(sim::Counts().inputIdleWaits, 2u);
  for (const sim::Event& event : sim::Log())
    if (event.kind == sim::EventKind::InputIdleWait) {
      EXPECT_EQ(event.process, handler.process);
      EXPECT_EQ(event.timeout, 500u);
    }
}
