// The tests' one reset: what one test leaves in the module state does not reach the next.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

// Everything a test may leave set, then the reset: the next push types as on a fresh module.
TEST(CleanState, ANewPushAfterTheResetTypesAsOnAFreshModule) {
  Typomat::ShiftHeld = Typomat::CtrlHeld = Typomat::AltHeld = Typomat::AltGrHeld = true;
  sim::AddWindow("Gone");

  ResetDesktopAndModule();
  const HWND target = sim::AddWindow("Target");
  sim::SetForeground(target);
  TTypomat component(nullptr);
  EXPECT_EQ(component.Push("a"), target);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 41 1E", "up 41 1E"}));
}

class PushHandler {
 public:
  void Key(TObject*, AnsiString&, TShiftState&) { ResetDesktopAndModule(); }
};

// A push's record is on the stack: resetting under it is the test's fault, said at once.
TEST(CleanState, RefusesWhileAPushIsRunning) {
  ResetDesktopAndModule();
  sim::SetForeground(sim::AddWindow("Target"));
  PushHandler handler;
  TTypomat component(nullptr);
  component.SetOnKey(TKeyEvent(&handler, &PushHandler::Key));
  EXPECT_THROW(component.Push("+a"), std::logic_error);
  EXPECT_TRUE(sim::KeysDown().empty());
}

}  // namespace
