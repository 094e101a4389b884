// Where the host tests of the C interface start: the simulated desktop and the module as loading
// leaves them, one window titled "Target" in front, and a handle made through the interface.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "capi/Handle.h"
#include "tests/support/CleanState.h"
#include "typomat.h"
#include "winapi/sim/SimDesktop.h"

class CApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    target = sim::AddWindow("Target");
    sim::SetForeground(target);
    ASSERT_EQ(typomat_create(&handle), TYPOMAT_OK);
    ASSERT_NE(handle, nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(typomat_destroy(handle), TYPOMAT_OK);
    ResetDesktopAndModule();
  }

  static typomat_result Record() {
    typomat_result record{};
    record.size = sizeof record;
    return record;
  }
  // The key events of the log joined with " | ".
  static std::string Keys() {
    std::string joined;
    for (const std::string& event : sim::KeyEvents()) joined += (joined.empty() ? "" : " | ") + event;
    return joined;
  }
  // The component behind the handle, for what only it can tell.
  TTypomat& Component() { return handle->component; }

  HWND target = nullptr;
  typomat* handle = nullptr;
};
