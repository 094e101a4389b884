/*
 * Types the contract's text into a real receiver window and, once it has arrived whole, compares
 * the keys the receiver's hook logged with the same table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wine-support/ReceiverProcess.h"
#include "ReceiverTyping.h"
#include "TypingContract.h"

TEST(TypingContract, RealWindowReceivesTheTextAndTheTablesKeys) {
  ReceiverProcess receiver("Typomat contract receiver");
  ASSERT_TRUE(contract::TypeIntoReceiver(receiver, contract::TypedText(), contract::TypedText()))
      << "received: \"" << receiver.Text() << '"';

  const std::vector<std::string> expected = contract::ExpectedKeys();
  EXPECT_EQ(contract::HookKeys(receiver, expected.size()), expected);
}
