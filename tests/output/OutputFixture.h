// A fresh simulated desktop and clear latches for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/KeystrokeOutput.h"
#include "component/PushState.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

using Lines = std::vector<std::string>;

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDesktopAndModule(); }
  void TearDown() override { ResetDesktopAndModule(); }
};
