// Characters as Unicode packets: those the layout has no key for, and every character of the
// text in the text mode. Key events read "down <virtual key> <scan code>", a packet
// "down E7 U+<character>".
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "tests/scanner/KeyLog.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class UnicodePacketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset();
    sim::SetForeground(sim::AddWindow("Target"));
    log.Attach(component);
  }

  std::string Push(const std::string& sequence) {
    component.Push(AnsiString(sequence));
    return log.Text();
  }

  TTypomat component{nullptr};
  KeyLog log;
};

struct PacketCase {
  const char* name;
  sim::Layout layout;
  bool sendText;
  const char* sequence;  // code page 1252
  const char* events;
};

void PrintTo(const PacketCase& c, std::ostream* os) { *os << c.name; }

class Packets : public UnicodePacketTest, public ::testing::WithParamInterface<PacketCase> {};

TEST_P(Packets, TypeWhatNoKeyTypes) {
  sim::SetLayout(GetParam().layout);
  component.SetSendText(GetParam().sendText);
  EXPECT_EQ(Push(GetParam().sequence), GetParam().events);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Characters, Packets, ::testing::Values(
    // Reported once, then a packet where the layout has no key, the key where it has one.
    PacketCase{"UsUmlaut", sim::Layout::UsEnglish, false, "M\xFC",
               "key M | down 10 2A | down 4D 32 | up 4D 32 | up 10 2A | key \xFC | down E7 U+00FC | up E7 U+00FC"},
    PacketCase{"GermanUmlautHasItsKey", sim::Layout::German, false, "\xFC", "key \xFC | down BA 1A | up BA 1A"},
    PacketCase{"UsEuroInBraces", sim::Layout::UsEnglish, false, "{\x80 2}",
               "key \x80 | down E7 U+20AC | up E7 U+20AC | key \x80 | down E7 U+20AC | up E7 U+20AC"},
    // A held modifier stays held around the packet.
    PacketCase{"UsUmlautUnderShift", sim::Layout::UsEnglish, false, "+\xE9",
               "down 10 2A | key \xE9 Shift | down E7 U+00E9 | up E7 U+00E9 | up 10 2A"},
    // A byte that stands for no character is reported and sends nothing.
    PacketCase{"UsByteWithoutCharacter", sim::Layout::UsEnglish, false, "\x81" "a",
               "key \x81 | key a | down 41 1E | up 41 1E"}));

TEST_F(UnicodePacketTest, LongTextArrivesWholeOnTheUsLayout) {
  // "Müller, déjà vu, 5 €, Straße" in code page 1252.
  component.Push(AnsiString("M\xFCller, d\xE9j\xE0 vu, 5 \x80, Stra\xDF" "e"));
  EXPECT_EQ(sim::TypedText(), "M\u00FCller, d\u00E9j\u00E0 vu, 5 \u20AC, Stra\u00DF" "e");
}

}  // namespace
