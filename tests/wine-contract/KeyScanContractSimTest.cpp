/*
 * Checks the simulated desktop against the layout tables twice: VkKeyScanA must give the table's
 * answer for each character, and typing the same characters must send the keys derived from those
 * answers. A separate test ties the list of Wine differences to the German table, so the two
 * cannot drift apart. The layout loops reset the simulation before setting a layout, so no events
 * carry over.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "KeyScanContract.h"
#include "tests/support/TestEntries.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

struct LayoutCase {
  sim::Layout layout;
  const contract::LayoutTable& table;
};

std::vector<LayoutCase> Layouts() {
  return {{sim::Layout::UsEnglish, contract::UsEnglish()}, {sim::Layout::German, contract::German()}};
}

std::string Hex(char c) {
  char text[8];
  // Without the cast to unsigned char a negative char would sign-extend: '\xE4' has to print as
  // 0xE4, not 0xFFFFFFE4.
  std::snprintf(text, sizeof text, "0x%02X", unsigned(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TEST(KeyScanContract, SimulatedLayoutsAnswerAsTheTable) {
  const std::string characters = contract::PrintableAscii() + contract::GermanBeyondAscii();
  for (const LayoutCase& c : Layouts()) {
    sim::Reset();
    sim::SetLayout(c.layout);
    for (char character : characters)
      EXPECT_EQ(VkKeyScanA(character), contract::KeyScanAnswer(c.table, character))
          << c.table.name << ", character " << Hex(character);
  }
}

TEST(KeyScanContract, WineDifferencesStartFromTheGermanAnswer) {
  for (const contract::WineDifference& d : contract::WineGermanDifferences()) {
    EXPECT_EQ(d.windows, contract::KeyScanAnswer(contract::German(), d.character)) << Hex(d.character);
    EXPECT_NE(d.windows, d.wine) << Hex(d.character);
  }
}

// The Wine half expects the keys that KeysOf derives from an answer; here the derivation is
// held against what keystroke output really sends.
TEST(KeyScanContract, TypingSendsTheKeysOfEachAnswer) {
  const std::string characters = contract::PrintableAscii() + contract::GermanBeyondAscii();
  for (const LayoutCase& c : Layouts()) {
    sim::Reset();
    sim::SetLayout(c.layout);
    TestPush push;
    Typomat::TypeText(push, characters);

    std::vector<std::string> expected;
    for (char character : characters) {
      // German '@' answers 0x651, so this gives down 11, down 12, down 51, up 51, up 11, up 12. On
      // US English the characters beyond ASCII answer -1 and are expected as packets.
      std::vector<std::string> keys = contract::KeysOf(contract::KeyScanAnswer(c.table, character));
      expected.insert(expected.end(), keys.begin(), keys.end());
    }
    std::vector<std::string> sent;
    // Cuts the last field off each event, as the expected lines hold only direction and virtual
    // key.
    for (const std::string& line : sim::KeyEvents()) sent.push_back(line.substr(0, line.rfind(' ')));
    EXPECT_EQ(sent, expected) << c.table.name;
  }
  sim::Reset();
  TestPush push;
  Typomat::TypeText(push, contract::PrintableAscii());
  EXPECT_EQ(sim::TypedText(), contract::PrintableAscii());
}
