/*
 * Types the contract's short text on the simulated desktop and holds both the key events, without
 * their last field, and the resulting text against the table.
 */
#include <gtest/gtest.h>

#include "TypingContract.h"
#include "tests/support/TestEntries.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

TEST(TypingContract, SimulatedDesktopSendsTheTablesKeys) {
  sim::Reset();
  TestPush push;
  Typomat::TypeText(push, contract::TypedText());

  std::vector<std::string> keys;
  for (const std::string& line : sim::KeyEvents()) keys.push_back(line.substr(0, line.rfind(' ')));
  EXPECT_EQ(keys, contract::ExpectedKeys());
  EXPECT_EQ(sim::TypedText(), contract::TypedText());
}
