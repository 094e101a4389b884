#include "OutputFixture.h"
#include "component/output/KeyTaps.h"
#include "component/output/ModifierLatch.h"

using namespace Typomat;

using KeyTapsTest = OutputTest;

TEST_F(KeyTapsTest, StrikeKeySendsDownAndUpBackToBack) {
  StrikeKey(push, 0x70, 0x3B);
  ASSERT_EQ(sim::Log().size(), 2u);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 70 3B", "up 70 3B"}));
  EXPECT_EQ(sim::Log()[0].clock, sim::Log()[1].clock);
}

TEST_F(KeyTapsTest, StrikeKeySendsOnlyTheLowBytes) {
  StrikeKey(push, 0x141, 0x21E);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 41 1E", "up 41 1E"}));
}

TEST_F(KeyTapsTest, StrikeKeyTouchesNoLatch) {
  PressShift(push);
  StrikeKey(push, 0x41, 0x1E);
  EXPECT_TRUE(ShiftHeld);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 10 2A", "down 41 1E", "up 41 1E"}));
}

namespace {
struct RefocusCase {
  const char* name;
  bool trackingOn;
  enum { Target, Null, Destroyed, AlreadyInFront } tracked;
  enum { Switch, Straight, Withheld } expect;
};

const RefocusCase refocusCases[] = {
    {"SwitchesBackToTheTarget", true, RefocusCase::Target, RefocusCase::Switch},
    {"TrackingOff", false, RefocusCase::Target, RefocusCase::Straight},
    {"NullTarget", true, RefocusCase::Null, RefocusCase::Straight},
    {"DestroyedTarget", true, RefocusCase::Destroyed, RefocusCase::Withheld},
    {"TargetAlreadyInFront", true, RefocusCase::AlreadyInFront, RefocusCase::Straight},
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
  push->state.target = push->state.window = c.tracked == RefocusCase::Null ? nullptr : target;
  push->state.tracking = c.trackingOn;

  if (c.expect == RefocusCase::Withheld) {
    EXPECT_THROW(StrikeKey(push, 0x41, 0x1E), PushStopped);
    EXPECT_TRUE(sim::Log().empty());
    EXPECT_EQ(push->Result(true).Ending, peTargetLost);
    return;
  }
  StrikeKey(push, 0x41, 0x1E);

  const auto& log = sim::Log();
  if (c.expect == RefocusCase::Switch) {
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

// A release always goes, wherever the front is: it only lets go.
TEST_F(KeyTapsTest, EveryModifierPressRefocusesButAReleaseOrAnEmptyOperationDoesNot) {
  HWND target = sim::AddWindow("Target");
  HWND other = sim::AddWindow("Other");
  push->state.target = push->state.window = target;
  push->state.tracking = true;

  sim::SetForeground(other);
  PressShift(push);
  EXPECT_EQ(sim::Foreground(), target);

  sim::SetForeground(other);
  sim::ClearLog();
  PressShift(push);   // latch set: no event, so no refocus
  ReleaseCtrl(push);  // latch clear: likewise
  EXPECT_EQ(sim::Foreground(), other);
  EXPECT_TRUE(sim::Log().empty());

  ReleaseShift(push);
  EXPECT_EQ(sim::Foreground(), other);
  ASSERT_EQ(sim::KeyEvents(), (Lines{"up 10 2A"}));
  EXPECT_EQ(sim::Log().back().window, other);
}
