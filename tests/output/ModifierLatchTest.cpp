#include "OutputFixture.h"
#include "component/output/ModifierLatch.h"

using namespace Typomat;

namespace {
// Scan codes of the modifiers on both layouts.
const std::string ShiftDown = "down 10 2A", ShiftUp = "up 10 2A";
const std::string CtrlDown = "down 11 1D", CtrlUp = "up 11 1D";
const std::string AltDown = "down 12 38", AltUp = "up 12 38";
}  // namespace

using ModifierLatchTest = OutputTest;

TEST_F(ModifierLatchTest, PressesOnceAndReleasesOnce) {
  PressShift(push);
  PressShift(push);
  EXPECT_TRUE(ShiftHeld);
  ReleaseShift(push);
  ReleaseShift(push);
  EXPECT_FALSE(ShiftHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{ShiftDown, ShiftUp}));
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(ModifierLatchTest, ReleaseWithClearLatchSendsNothing) {
  ReleaseShift(push);
  ReleaseCtrl(push);
  ReleaseAlt(push);
  ReleaseAltGr(push);
  EXPECT_TRUE(sim::KeyEvents().empty());
}

TEST_F(ModifierLatchTest, EachModifierUsesItsOwnKey) {
  PressCtrl(push);
  PressAlt(push);
  ReleaseCtrl(push);
  ReleaseAlt(push);
  EXPECT_EQ(sim::KeyEvents(), (Lines{CtrlDown, AltDown, CtrlUp, AltUp}));
}

TEST_F(ModifierLatchTest, AltGrPressesAltThenCtrlAndReleasesInTheSameOrder) {
  PressAltGr(push);
  PressAltGr(push);
  EXPECT_TRUE(AltGrHeld && AltHeld && CtrlHeld);
  ReleaseAltGr(push);
  EXPECT_FALSE(AltGrHeld || AltHeld || CtrlHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{AltDown, CtrlDown, AltUp, CtrlUp}));
}

TEST_F(ModifierLatchTest, AltGrOverHeldAltSendsOnlyCtrlDownThenBothUps) {
  PressAlt(push);
  sim::ClearLog();
  PressAltGr(push);
  EXPECT_EQ(sim::KeyEvents(), (Lines{CtrlDown}));
  ReleaseAltGr(push);
  EXPECT_EQ(sim::KeyEvents(), (Lines{CtrlDown, AltUp, CtrlUp}));
}

TEST_F(ModifierLatchTest, SingleReleasesAfterAltGrLeaveItsLatchSet) {
  PressAltGr(push);
  ReleaseAlt(push);
  ReleaseCtrl(push);
  EXPECT_TRUE(AltGrHeld);
  ReleaseAltGr(push);
  EXPECT_FALSE(AltGrHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{AltDown, CtrlDown, AltUp, CtrlUp}));
}

TEST_F(ModifierLatchTest, ApplyModifiersBringsShiftCtrlAltToTheSetInThatOrder) {
  PressAlt(push);
  ApplyModifiers(push, TShiftState(ssShift | ssCtrl));
  EXPECT_TRUE(ShiftHeld && CtrlHeld);
  EXPECT_FALSE(AltHeld);
  ApplyModifiers(push, TShiftState());
  EXPECT_EQ(sim::KeyEvents(), (Lines{AltDown, ShiftDown, CtrlDown, AltUp, ShiftUp, CtrlUp}));
}

TEST_F(ModifierLatchTest, ApplyModifiersLeavesAltGrLatchAlone) {
  PressAltGr(push);
  ApplyModifiers(push, TShiftState());
  EXPECT_TRUE(AltGrHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{AltDown, CtrlDown, CtrlUp, AltUp}));
}

TEST_F(ModifierLatchTest, ReadModifierStateLoadsLatchesFromTheKeyboardWithoutEvents) {
  sim::SetPhysicalKey(VK_CONTROL, true);
  sim::SetPhysicalKey(VK_MENU, true);
  ReadModifierState();
  EXPECT_FALSE(ShiftHeld);
  EXPECT_TRUE(CtrlHeld);
  EXPECT_TRUE(AltHeld);
  EXPECT_TRUE(AltGrHeld);
  EXPECT_TRUE(sim::KeyEvents().empty());
  ReleaseAllModifiers(push);
  EXPECT_EQ(sim::KeyEvents(), (Lines{AltUp, CtrlUp}));
  EXPECT_FALSE(ShiftHeld || CtrlHeld || AltHeld || AltGrHeld);
}

TEST_F(ModifierLatchTest, ReadModifierStateClearsLatchesOfKeysThatAreUp) {
  PressShift(push);
  PressAltGr(push);
  sim::SetPhysicalKey(VK_SHIFT, false);
  sim::SetPhysicalKey(VK_CONTROL, false);
  sim::SetPhysicalKey(VK_MENU, false);
  ReadModifierState();
  EXPECT_FALSE(ShiftHeld || CtrlHeld || AltHeld || AltGrHeld);
}

TEST_F(ModifierLatchTest, ReleaseAllModifiersLetsGoShiftAltCtrlOnceEach) {
  PressCtrl(push);
  PressShift(push);
  PressAltGr(push);
  sim::ClearLog();
  ReleaseAllModifiers(push);
  EXPECT_EQ(sim::KeyEvents(), (Lines{ShiftUp, AltUp, CtrlUp}));
  EXPECT_FALSE(ShiftHeld || CtrlHeld || AltHeld || AltGrHeld);
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(ModifierLatchTest, ReleaseAllModifiersWithNothingHeldSendsNothing) {
  ReleaseAllModifiers(push);
  EXPECT_TRUE(sim::Log().empty());
}
