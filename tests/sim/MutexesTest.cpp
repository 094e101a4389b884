// Named mutexes shared with other processes: the program's thread owns one as often as it takes
// it, another process's hold keeps a wait from taking it until that process lets go or ends, and
// an owner that ended is told to the next one to take it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "winapi/sim/SimDesktop.h"

namespace {

constexpr DWORD kPeer = 77;

class MutexesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    mutex = CreateMutexA(nullptr, FALSE, "Local\\Test");
  }
  void TearDown() override {
    CloseHandle(mutex);
    EXPECT_EQ(sim::OpenMutexHandles(), 0u);
  }
  HANDLE mutex = nullptr;
};

TEST_F(MutexesTest, TheProgramOwnsItAsOftenAsItTookItAndOnlyItsOwnerReleasesIt) {
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  HANDLE again = CreateMutexA(nullptr, FALSE, "Local\\Test");  // the same mutex, by name
  EXPECT_EQ(WaitForSingleObject(again, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseMutex(again));
  EXPECT_EQ(sim::MutexHolder("Local\\Test"), sim::ProgramThread());
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(sim::MutexHolder("Local\\Test"), 0u);
  EXPECT_FALSE(ReleaseMutex(mutex)) << "released by a thread that does not own it";
  CloseHandle(again);
}

TEST_F(MutexesTest, AnotherProcesssHoldKeepsAWaitOutUntilItLetsGo) {
  sim::HoldMutex("Local\\Test", kPeer);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &mutex, 100, QS_ALLINPUT, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(sim::Clock(), 100u);
  EXPECT_FALSE(ReleaseMutex(mutex));
  sim::LetGoOfMutex("Local\\Test");
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &mutex, 100, QS_ALLINPUT, 0), WAIT_OBJECT_0);
  EXPECT_EQ(sim::MutexHolder("Local\\Test"), sim::ProgramThread());
  EXPECT_THROW(sim::HoldMutex("Local\\Test", kPeer), std::logic_error);
  ReleaseMutex(mutex);
}

TEST_F(MutexesTest, AnOwnerThatEndedLeavesItAbandonedOnce) {
  sim::HoldMutex("Local\\Test", kPeer);
  sim::AtNextPause([] { sim::EndMutexHolder("Local\\Test"); });
  EXPECT_EQ(WaitForSingleObject(mutex, 50), WAIT_ABANDONED_0);
  EXPECT_EQ(sim::Clock(), 50u);
  ReleaseMutex(mutex);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  ReleaseMutex(mutex);
}

TEST_F(MutexesTest, AResetForgetsTheNamesButNotTheProgramsHandles) {
  sim::HoldMutex("Local\\Test", kPeer);
  sim::Reset();
  EXPECT_EQ(sim::MutexHolder("Local\\Test"), 0u);
  EXPECT_EQ(sim::OpenMutexHandles(), 1u);
  HANDLE fresh = CreateMutexA(nullptr, FALSE, "Local\\Test");
  EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_OBJECT_0);
  ReleaseMutex(fresh);
  CloseHandle(fresh);
}

}  // namespace
