#include "OutputFixture.h"
#include "component/output/CharacterTyping.h"
#include "component/output/ModifierLatch.h"
#include "tests/support/TestEntries.h"

using namespace Typomat;

namespace {

enum Held : unsigned { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct TypingCase {
  const char* name;
  sim::Layout layout;
  unsigned char character;
  unsigned held;  // latches set before the character
  Lines events;
};

// Virtual keys and scan codes as the two layouts place them. The modifiers: Shift 10/2A,
// Ctrl 11/1D, Alt 12/38.
const TypingCase typingCases[] = {
    {"UsLetter", sim::Layout::UsEnglish, 'a', None, {"down 41 1E", "up 41 1E"}},
    {"UsCapital", sim::Layout::UsEnglish, 'A', None, {"down 10 2A", "down 41 1E", "up 41 1E", "up 10 2A"}},
    {"UsCapitalUnderHeldShift", sim::Layout::UsEnglish, 'A', Shift, {"down 41 1E", "up 41 1E"}},
    {"UsLetterUnderHeldShift", sim::Layout::UsEnglish, 'a', Shift, {"down 41 1E", "up 41 1E"}},
    {"UsSymbol", sim::Layout::UsEnglish, '@', None, {"down 10 2A", "down 32 03", "up 32 03", "up 10 2A"}},
    {"UsDigit", sim::Layout::UsEnglish, '2', None, {"down 32 03", "up 32 03"}},
    // A character the layout has no key for goes as a Unicode packet of its UTF-16 unit, but
    // not under a held modifier; a byte that stands for a control character goes not at all.
    {"UsUmlautAsPacket", sim::Layout::UsEnglish, 0xFC, None, {"down E7 U+00FC", "up E7 U+00FC"}},
    {"UsEuroAsPacket", sim::Layout::UsEnglish, 0x80, None, {"down E7 U+20AC", "up E7 U+20AC"}},
    {"UsUmlautUnderHeldShiftSkipped", sim::Layout::UsEnglish, 0xDC, Shift, {}},
    {"UsUmlautUnderHeldAltSkipped", sim::Layout::UsEnglish, 0xE9, Alt, {}},
    {"UsControlByteWithoutCharacterSendsNothing", sim::Layout::UsEnglish, 0x81, None, {}},
    {"GermanAtSignIsAltGrQ", sim::Layout::German, '@', None,
     {"down 11 1D", "down 12 38", "down 51 10", "up 51 10", "up 11 1D", "up 12 38"}},
    {"GermanAtSignUnderHeldCtrlAlt", sim::Layout::German, '@', Ctrl | Alt, {"down 51 10", "up 51 10"}},
    {"GermanAtSignUnderHeldAlt", sim::Layout::German, '@', Alt,
     {"down 11 1D", "down 51 10", "up 51 10", "up 11 1D"}},
    {"GermanYAndZSwapped", sim::Layout::German, 'z', None, {"down 5A 15", "up 5A 15"}},
    // Bytes from 128 up are looked up in the OEM code page as the same character.
    {"GermanUmlaut", sim::Layout::German, 0xFC, None, {"down BA 1A", "up BA 1A"}},
    {"GermanCapitalUmlaut", sim::Layout::German, 0xDC, None, {"down 10 2A", "down BA 1A", "up BA 1A", "up 10 2A"}},
    {"GermanSharpS", sim::Layout::German, 0xDF, None, {"down DB 0C", "up DB 0C"}},
    // The OEM code page lacks the euro sign: the key lookup's shift state, and the virtual
    // key as scan byte.
    {"GermanEuroOnlyTheKeyLookupPlaces", sim::Layout::German, 0x80, None,
     {"down 11 1D", "down 12 38", "down 45 45", "up 45 45", "up 11 1D", "up 12 38"}},
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class CharacterTypingTest : public OutputTest, public ::testing::WithParamInterface<TypingCase> {
 protected:
  void Hold(unsigned held) {
    if (held & Shift) PressShift(push);
    if (held & Ctrl) PressCtrl(push);
    if (held & Alt) PressAlt(push);
    sim::ClearLog();
  }
};

}  // namespace

TEST_P(CharacterTypingTest, SendsTheLayoutsKeyWithTheModifiersItNeeds) {
  const TypingCase& c = GetParam();
  sim::SetLayout(c.layout);
  Hold(c.held);

  TypeChar(push, static_cast<char>(c.character));

  EXPECT_EQ(sim::KeyEvents(), c.events);
  // Every latch is as it was before.
  EXPECT_EQ(ShiftHeld, (c.held & Shift) != 0);
  EXPECT_EQ(CtrlHeld, (c.held & Ctrl) != 0);
  EXPECT_EQ(AltHeld, (c.held & Alt) != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterTypingTest, ::testing::ValuesIn(typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TextTypingTest = OutputTest;

TEST_F(TextTypingTest, EmptyTextSendsNothing) {
  TypeText(push, "");
  EXPECT_TRUE(sim::Log().empty());
}

TEST_F(TextTypingTest, TypesEveryByteInOrderAndSkipsOnlyControlsWithoutKey) {
  TypeText(push, AnsiString("a\xFC\x81" "B", 4));
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 41 1E", "up 41 1E", "down E7 U+00FC", "up E7 U+00FC", "down 10 2A",
                                     "down 42 30", "up 42 30", "up 10 2A"}));
  EXPECT_EQ(sim::TypedText(), "a\u00FC" "B");
}

// The packet passes the same gate as every key: the tracked target comes to the front first.
TEST_F(TextTypingTest, PacketBringsTheTrackedTargetToTheFrontFirst) {
  const HWND target = sim::AddWindow("Target");
  const HWND other = sim::AddWindow("Other");
  sim::SetForeground(other);
  push->state.target = push->state.window = target;
  push->state.tracking = true;
  TypeChar(push, '\xE9');
  ASSERT_EQ(sim::Log().size(), 3u);
  EXPECT_EQ(sim::FormatEvent(sim::Log()[0]), "foreground Target");
  EXPECT_EQ(sim::Log()[1].window, target);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down E7 U+00E9", "up E7 U+00E9"}));
}

TEST_F(TextTypingTest, ZeroBytesDoNotEndTheText) {
  TypeText(push, AnsiString("a\0b", 3));
  EXPECT_EQ(sim::TypedText(), "ab");
}

TEST_F(TextTypingTest, UsTextArrivesAsTyped) {
  const std::string text = "Hello, World! (1+2)*3 = \"nine\"; ~`{}|<>?";
  TypeText(push, text);
  EXPECT_EQ(sim::TypedText(), text);
  EXPECT_TRUE(sim::KeysDown().empty());
}

using CtrlChordTest = OutputTest;

TEST_F(CtrlChordTest, HoldsCtrlOverTheCharacterAndItsShift) {
  CtrlChord(push, 'M', true);
  EXPECT_EQ(sim::KeyEvents(),
            (Lines{"down 11 1D", "down 10 2A", "down 4D 32", "up 4D 32", "up 10 2A", "up 11 1D"}));
  EXPECT_FALSE(CtrlHeld);
}

TEST_F(CtrlChordTest, ReleaseLetsGoOfCtrlThatWasAlreadyHeld) {
  PressCtrl(push);
  sim::ClearLog();
  CtrlChord(push, 'j', true);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 4A 24", "up 4A 24", "up 11 1D"}));
  EXPECT_FALSE(CtrlHeld);
}

TEST_F(CtrlChordTest, WithoutReleaseCtrlStaysDown) {
  CtrlChord(push, 'i', false);
  EXPECT_EQ(sim::KeyEvents(), (Lines{"down 11 1D", "down 49 17", "up 49 17"}));
  EXPECT_TRUE(CtrlHeld);
  EXPECT_EQ(sim::KeysDown(), (std::vector<int>{VK_CONTROL}));
}
