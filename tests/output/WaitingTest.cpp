#include <stdexcept>

#include "OutputFixture.h"
#include "component/push/Waiting.h"

using namespace Typomat;

namespace {

std::size_t MessageSteps() { return sim::Counts().messageSteps; }

// A wait that never ends would hang the test run; this stops it with a clear failure.
void ArmWatchdog(std::size_t stepsLeft) {
  sim::PostTask([stepsLeft] {
    if (stepsLeft == 0) throw std::runtime_error("WaitPumping did not end");
    ArmWatchdog(stepsLeft - 1);
  });
}

struct WaitCase {
  const char* name;
  DWORD start;
  DWORD step;
  DWORD milliseconds;
};

constexpr DWORD Wrap = 0;  // the counter after 0xFFFFFFFF

const WaitCase waitCases[] = {
    {"OneMsSteps", 1000, 1, 25},
    {"SixteenMsSteps", 1000, 16, 50},
    {"FiftyMsSteps", 1000, 50, 50},
    {"StepLongerThanTheWait", 1000, 50, 7},
    {"OneMsEndJustBelowWrap", Wrap - 30, 1, 29},
    {"OneMsEndAtWrap", Wrap - 30, 1, 30},
    {"OneMsAcrossWrap", Wrap - 30, 1, 45},
    {"SixteenMsEndJustBelowWrap", Wrap - 50, 16, 49},
    {"SixteenMsEndAtWrap", Wrap - 50, 16, 50},
    {"SixteenMsAcrossWrap", Wrap - 50, 16, 90},
    // The counter jumps over the wrap and past an end that lies just below it.
    {"FiftyMsEndJustBelowWrapJumpedOver", Wrap - 64, 50, 60},
    {"FiftyMsEndAtWrap", Wrap - 64, 50, 64},
    {"FiftyMsAcrossWrap", Wrap - 64, 50, 120},
    {"StartAtTheLastTick", 0xFFFFFFFFu, 16, 1},
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class WaitPumpingTest : public OutputTest, public ::testing::WithParamInterface<WaitCase> {};

}  // namespace

// The wait ends at the first reading of the counter at least the time asked for past the
// start, whether messages keep coming or the thread sleeps through it.
TEST_P(WaitPumpingTest, WithAMessageEveryStepLastsTheTimeAskedForAtTheClocksResolution) {
  const WaitCase& c = GetParam();
  sim::SetClock(c.start);
  sim::SetClockStep(c.step);
  ArmWatchdog(100000);

  WaitPumping(nullptr, c.milliseconds);

  const DWORD steps = (c.milliseconds + c.step - 1) / c.step;
  EXPECT_EQ(MessageSteps(), steps);
  EXPECT_EQ(sim::Clock(), static_cast<DWORD>(c.start + steps * c.step));
}

TEST_P(WaitPumpingTest, WithoutMessagesSleepsOnceForTheTimeAskedFor) {
  const WaitCase& c = GetParam();
  sim::SetClock(c.start);
  sim::SetClockStep(c.step);

  WaitPumping(nullptr, c.milliseconds);

  const DWORD steps = (c.milliseconds + c.step - 1) / c.step;
  EXPECT_EQ(MessageSteps(), 0u);
  EXPECT_EQ(sim::Counts().blockingWaits, 1u);
  EXPECT_EQ(sim::Clock(), static_cast<DWORD>(c.start + steps * c.step));
}

INSTANTIATE_TEST_SUITE_P(Table, WaitPumpingTest, ::testing::ValuesIn(waitCases),
                         [](const auto& info) { return std::string(info.param.name); });

using WaitTest = OutputTest;

TEST_F(WaitTest, ZeroReturnsAtOnceWithoutHandlingMessages) {
  sim::SetClock(500);
  bool ran = false;
  sim::PostTask([&] { ran = true; });
  WaitPumping(nullptr, 0);
  EXPECT_EQ(MessageSteps(), 0u);
  EXPECT_EQ(sim::Clock(), 500u);
  EXPECT_FALSE(ran);
}

TEST_F(WaitTest, HandlesTheApplicationsMessagesMeanwhile) {
  int ran = 0;
  sim::PostTask([&] {
    ++ran;
    sim::PostTask([&] { ++ran; });
  });
  WaitPumping(nullptr, 3);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(MessageSteps(), 2u);  // one step for each, then it slept the rest
  EXPECT_EQ(sim::Clock(), 3u);
}

TEST_F(WaitTest, AMessageThatComesDuringTheWaitIsHandledAsItArrives) {
  DWORD handledAt = 0;
  sim::PostTaskAfter(500, [&] { handledAt = sim::Clock(); });
  WaitPumping(nullptr, 1000);
  EXPECT_EQ(handledAt, 501u);  // the step that handles it moves the clock by one
  EXPECT_EQ(sim::Clock(), 1000u);
  EXPECT_EQ(MessageSteps(), 1u);
}

TEST_F(WaitTest, TimeSpentInMessageHandlersCountsTowardsTheWait) {
  sim::SetClock(0);
  sim::PostTask([] { sim::SetClock(sim::Clock() + 40); });
  WaitPumping(nullptr, 50);
  // One step and the handler's 40 ms, then a sleep through the other 9.
  EXPECT_EQ(sim::Clock(), 50u);
  EXPECT_EQ(MessageSteps(), 1u);
}
