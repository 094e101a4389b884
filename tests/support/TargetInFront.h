// The fixture that most host tests of typing start from: the simulated desktop and the module as
// loading leaves them, one window titled "Target" in front, and a component whose OnKey reports
// go to a key log. A test's own fixture derives from it and adds what it needs after
// TargetInFront::SetUp().
#pragma once

#include <gtest/gtest.h>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "winapi/sim/SimDesktop.h"

class TargetInFront : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    target = sim::AddWindow("Target");
    sim::SetForeground(target);
    log.Attach(component);
  }
  // What a test changed in the module (a layout, a latch) is not left to the next one.
  void TearDown() override { ResetDesktopAndModule(); }

  HWND target = nullptr;
  TTypomat component{nullptr};
  KeyLog log;
};
