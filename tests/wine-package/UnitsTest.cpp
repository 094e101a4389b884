// Loading and unloading a package: the unit table runs every unit's initialisation in order and
// the finalisations in reverse, and the counters come back to 0.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "package/PackageUnits.h"

namespace {

struct Counter {
  const char* unit;
  std::int32_t* value;
};

// Counters imported from the two packages' exports.
std::vector<Counter> PackageCounters() {
  return {{"Typomat", &Typomat::InitCounter},
          {"TTypomat", &Ttypomat::InitCounter},
          {"System", &Vcl40::System::InitCounter},
          {"Printers", &Vcl40::Printers::InitCounter}};
}

TEST(PackageUnits, InitializeStartsEveryUnitAndFinalizeBringsTheCountersBackToZero) {
  for (const Counter& c : PackageCounters()) ASSERT_EQ(*c.value, 0) << c.unit;
  Initialize();
  for (const Counter& c : PackageCounters()) EXPECT_EQ(*c.value, -1) << c.unit;
  Finalize();
  for (const Counter& c : PackageCounters()) EXPECT_EQ(*c.value, 0) << c.unit;
}

TEST(PackageUnits, EachLoadCountsSoOnlyTheOutermostPairDoesTheWork) {
  Initialize();
  Initialize();
  EXPECT_EQ(Typomat::InitCounter, -2);
  Finalize();
  EXPECT_EQ(Typomat::InitCounter, -1);
  Finalize();
  EXPECT_EQ(Typomat::InitCounter, 0);
}

// A table of recording units, to watch the loader's order.
std::vector<std::string> calls;
bool failInit = false;
bool failFinal = false;
void InitA() { calls.push_back("init A"); }
void FinalA() { calls.push_back("final A"); }
void InitB() {
  calls.push_back("init B");
  if (failInit) throw std::runtime_error("B cannot start");
}
void FinalB() {
  calls.push_back("final B");
  if (failFinal) throw std::runtime_error("B cannot stop");
}
void InitC() { calls.push_back("init C"); }
void FinalC() { calls.push_back("final C"); }

const PackageUnitEntry recordingEntries[] = {{InitA, FinalA}, {InitB, FinalB}, {nullptr, nullptr}, {InitC, FinalC}};
const PackageInfoTable recordingTable = {4, recordingEntries};

class PackageLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    failInit = failFinal = false;
  }
};

TEST_F(PackageLoader, InitialisesInOrderAndFinalisesInReverse) {
  PackageLoad(&recordingTable);
  PackageUnload(&recordingTable);
  EXPECT_EQ(calls, (std::vector<std::string>{"init A", "init B", "init C", "final C", "final B", "final A"}));
}

TEST_F(PackageLoader, AFailingInitialisationUndoesTheUnitsAlreadyStarted) {
  failInit = true;
  EXPECT_THROW(PackageLoad(&recordingTable), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"init A", "init B", "final A"}));
}

TEST_F(PackageLoader, AFailingFinalisationStillLetsTheOthersRunThenReports) {
  PackageLoad(&recordingTable);
  failFinal = true;
  EXPECT_THROW(PackageUnload(&recordingTable), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"init A", "init B", "init C", "final C", "final B", "final A"}));
}

}  // namespace
