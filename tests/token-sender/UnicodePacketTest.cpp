// Characters as Unicode packets: those the layout has no key for, and every character of the
// text in the text mode. Key events read "down <virtual key> <scan code>", a packet
// "down E7 U+<character>".
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TargetInFront.h"

namespace {

class UnicodePacketTest : public TargetInFront {
 protected:
  std::string Push(const std::string& sequence) {
    component.Push(AnsiString(sequence));
    return log.Text();
  }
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
    // Under a held modifier no packet goes (a packet is no chord): reported, then skipped.
    PacketCase{"UsUmlautUnderShift", sim::Layout::UsEnglish, false, "+\xE9", "down 10 2A | key \xE9 Shift | up 10 2A"},
    // A byte that stands for no character is reported and sends nothing.
    PacketCase{"UsByteWithoutCharacter", sim::Layout::UsEnglish, false, "\x81" "a",
               "key \x81 | key a | down 41 1E | up 41 1E"},
    // The text mode: every character of the text a packet, whatever the layout has.
    PacketCase{"TextModeCharacters", sim::Layout::UsEnglish, true, "aB\xFC",
               "key a | down E7 U+0061 | up E7 U+0061 | key B | down E7 U+0042 | up E7 U+0042"
               " | key \xFC | down E7 U+00FC | up E7 U+00FC"},
    PacketCase{"TextModeIgnoresTheLayout", sim::Layout::German, true, "z@",
               "key z | down E7 U+007A | up E7 U+007A | key @ | down E7 U+0040 | up E7 U+0040"},
    PacketCase{"TextModeBraceText", sim::Layout::UsEnglish, true, "{a~ 2}",
               "key a | down E7 U+0061 | up E7 U+0061 | key {ENTER} | down 0D 1C | up 0D 1C"
               " | key a | down E7 U+0061 | up E7 U+0061 | key {ENTER} | down 0D 1C | up 0D 1C"},
    PacketCase{"TextModeModifierText", sim::Layout::UsEnglish, true, "{+}", "key + | down E7 U+002B | up E7 U+002B"},
    // Named keys, pauses and escapes keep their keys; so do control characters.
    PacketCase{"TextModeKeys", sim::Layout::UsEnglish, true, "{TAB}~{F2}{SLEEP 0}{\\5}\t",
               "key {TAB} | down 09 0F | up 09 0F | key {ENTER} | down 0D 1C | up 0D 1C | key {F2} | down 71 3C"
               " | up 71 3C | key {SLEEP 0} | key {\\5} | down 12 38 | down 65 4C | up 65 4C | up 12 38"
               " | key \t | down 09 0F | up 09 0F"},
    // Under a modifier a character keeps its key: Ctrl+C is a chord, not a packet.
    PacketCase{"TextModeModifierPrefix", sim::Layout::UsEnglish, true, "^c+a",
               "down 11 1D | key c Ctrl | down 43 2E | up 43 2E | up 11 1D"
               " | down 10 2A | key a Shift | down 41 1E | up 41 1E | up 10 2A"},
    PacketCase{"TextModeGroupUnderModifier", sim::Layout::UsEnglish, true, "%(f\xE9)x",
               "down 12 38 | key f Alt | down 46 21 | up 46 21 | key \xE9 Alt | up 12 38 | key x | down E7 U+0078"
               " | up E7 U+0078"}));

// A handler that adds a modifier makes a chord: the character keeps its key.
TEST_F(UnicodePacketTest, TextModeKeepsTheKeyUnderAModifierTheHandlerAdds) {
  component.SetSendText(true);
  log.rewrite = [](AnsiString& key, TShiftState& state) {
    if (key == AnsiString("v")) state << ssCtrl;
  };
  EXPECT_EQ(Push("uv"), "key u | down E7 U+0075 | up E7 U+0075 | key v | down 11 1D | down 56 2F | up 56 2F | up 11 1D");
}

// The mode is the pushing component's own, for each push.
TEST_F(UnicodePacketTest, TextModeFollowsThePushingComponent) {
  TTypomat keys(nullptr);
  KeyLog keysLog;
  keysLog.Attach(keys);
  component.SetSendText(true);
  component.Push(AnsiString("a"));
  keys.Push(AnsiString("a"));
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down E7 U+0061", "up E7 U+0061", "down 41 1E", "up 41 1E"}));
}

TEST_F(UnicodePacketTest, LongTextArrivesWholeOnTheUsLayout) {
  // "Müller, déjà vu, 5 €, Straße" in code page 1252.
  component.Push(AnsiString("M\xFCller, d\xE9j\xE0 vu, 5 \x80, Stra\xDF" "e"));
  EXPECT_EQ(sim::TypedText(), "M\u00FCller, d\u00E9j\u00E0 vu, 5 \u20AC, Stra\u00DF" "e");
}

}  // namespace
