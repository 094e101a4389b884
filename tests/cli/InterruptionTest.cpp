// An interrupt (SIGINT, SIGTERM) in the middle of a push: the push stops, every key it holds
// is released and shown released, and typomat ends with status 130.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "tests/cli/RunProgram.h"

namespace {

TEST(Interruption, DuringAPauseReleasesShiftAndExits130) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // The pause would last about a month of simulated steps: only the interrupt ends it.
    const ProgramResult result =
        RunTypomatAndSignal({"--simulate", "+(a{SLEEP 2000000000}b)"}, "report {SLEEP", signal);
    const std::string before = "down 10 2A\nreport a shift\ndown 41 1E\nup 41 1E\nreport {SLEEP 2000000000} shift\n";
    EXPECT_EQ(result.out.substr(0, before.size()), before) << result.out;
    const std::string after = result.out.substr(before.size());
    EXPECT_EQ(after.rfind("pause ", 0), 0u) << after;  // the part of the pause that passed
    EXPECT_EQ(after.substr(after.find('\n') + 1), "up 10 2A\n") << after;
    EXPECT_EQ(result.err.rfind("typomat: interrupted after ", 0), 0u) << result.err;
    EXPECT_EQ(result.status, 130);
  }
}

}  // namespace
