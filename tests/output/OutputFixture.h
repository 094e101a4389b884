// A fresh simulated desktop and clear latches for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/KeystrokeOutput.h"
#include "winapi/sim/SimDesktop.h"

using Lines = std::vector<std::string>;

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    Typomat::ShiftHeld = false;
    Typomat::CtrlHeld = false;
    Typomat::AltHeld = false;
    Typomat::AltGrHeld = false;
    Typomat::TrackedWindow = nullptr;
    Typomat::TrackingOn = false;
  }
  void TearDown() override { SetUp(); }
};
