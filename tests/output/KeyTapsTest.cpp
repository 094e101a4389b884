#include "OutputFixture.h"

using namespace Typomat;

using KeyTapsTest = OutputTest;

TEST_F(KeyTapsTest, StrikeKeySendsDownAndUpBackToBack) {
  StrikeKey(0x70, 0x3B);
  ASSERT_EQ(sim::Log().size(), 2u);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 70 3B", "up 70 3B"}));
  EXPECT_EQ(sim::Log()[0].clock, sim::Log()[1].clock);
}

TEST_F(KeyTapsTest, StrikeKeySendsOnlyTheLowBytes) {
  StrikeKey(0x141, 0x21E);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 41 1E", "up 41 1E"}));
}

TEST_F(KeyTapsTest, StrikeKeyTouchesNoLatch) {
  PressShift();
  StrikeKey(0x41, 0x1E);
  EXPECT_TRUE(ShiftHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 10 2A", "down 41 1E", "up 41 1E"}));
}

namespace {
struct RefocusCase {
  const char* name;
  bool trackingOn;
  enum { Target, Null, Destroyed, AlreadyInFront } tracked;
  bool expectSwitch;
};

const RefocusCase refocusCases[] = {
    {"SwitchesBackToTheTarget", true, RefocusCase::Target, true},
    {"TrackingOff", false, RefocusCase::Target, false},
    {"NullTarget", true, RefocusCase::Null, false},
    {"DestroyedTarget", true, RefocusCase::Destroyed, false},
    {"TargetAlreadyInFront", true, RefocusCase::AlreadyInFront, false},
};
void PrintTo(const RefocusCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class RefocusTest : public OutputTest, public ::testing::WithParamInterface<RefocusCase> {};

TEST_P(RefocusTest, BeforeAKeyTap) {
  const RefocusCase& c = GetParam();
  HWND target = sim::AddWindow("Target");
  HWND other = sim::AddWindow("Other");
  sim::SetForeground(c.tracked == RefocusCase::AlreadyInFront ? target : other);
  if (c.tracked == RefocusCase::Destroyed) sim::DestroyWindow(target);
  CurrentState().target = c.tracked == RefocusCase::Null ? nullptr : target;
  CurrentState().tracking = c.trackingOn;

  StrikeKey(0x41, 0x1E);

  const auto& log = sim::Log();
  if (c.expectSwitch) {
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(sim::FormatEvent(log[0]), "foreground Target");
    EXPECT_EQ(log[1].window, target);
    EXPECT_EQ(log[2].window, target);
  } else {
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, sim::EventKind::KeyDown);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefocusTest, ::testing::ValuesIn(refocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyTapsTest, EveryModifierEventRefocusesButAnEmptyOperationDoesNot) {
  HWND target = sim::AddWindow("Target");
  HWND other = sim::AddWindow("Other");
  CurrentState().target = target;
  CurrentState().tracking = true;

  sim::SetForeground(other);
  PressShift();
  EXPECT_EQ(sim::Foreground(), target);

  sim::SetForeground(other);
  sim::ClearLog();
  PressShift();   // latch set: no event, so no refocus
  ReleaseCtrl();  // latch clear: likewise
  EXPECT_EQ(sim::Foreground(), other);
  EXPECT_TRUE(sim::Log().empty());

  ReleaseShift();
  EXPECT_EQ(sim::Foreground(), target);
  ASSERT_EQ(sim::KeyEvents(), (Lines{"up 10 2A"}));
  EXPECT_EQ(sim::Log().back().window, target);
}
