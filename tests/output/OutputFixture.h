// A fresh simulated desktop and clear latches for every test, and a push context of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/push/RunningPush.h"
#include "tests/support/CleanState.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

using Lines = std::vector<std::string>;

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDesktopAndModule(); }
  void TearDown() override {
    push.End();
    ResetDesktopAndModule();
  }

  TestPush push;
};
