// The extended reading of the notation, against the classic one: each row is a form and what
// each reading makes of it: the text the classic reading types, and the reports and key events
// of the extended one. Events read "down <virtual key> <scan code>", " ext" for an E0 key.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TargetInFront.h"

namespace {

class ExtendedNotationTest : public TargetInFront {
 protected:
  std::string Push(const std::string& sequence, bool extended) {
    log.Clear();
    sim::ClearLog();
    component.SetExtendedNotation(extended);
    component.Push(AnsiString(sequence));
    return log.Text();
  }
};

struct ReadingCase {
  const char* name;
  const char* sequence;
  const char* classicText;     // what the classic reading types
  const char* extendedEvents;  // what the extended reading reports and sends
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class Readings : public ExtendedNotationTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(Readings, EachReadsItsOwnWay) {
  const ReadingCase& c = GetParam();
  Push(c.sequence, false);
  EXPECT_EQ(sim::TypedText(), c.classicText) << "classic";
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(Push(c.sequence, true), c.extendedEvents) << "extended";
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, Readings, ::testing::Values(
    // A held Shift counts for the characters typed under it: no Shift press of their own.
    ReadingCase{"ShiftDownAndUp", "{Shift down}ab{SHIFT UP}", "Shift downabSHIFT UP",
                "key {SHIFT DOWN} | down 10 2A | key a Shift | down 41 1E | up 41 1E | key b Shift | down 42 30"
                " | up 42 30 | key {SHIFT UP} Shift | up 10 2A"},
    ReadingCase{"UpperCaseUnderHeldShift", "{SHIFT DOWN}A{SHIFT UP}", "SHIFT DOWNASHIFT UP",
                "key {SHIFT DOWN} | down 10 2A | key A Shift | down 41 1E | up 41 1E | key {SHIFT UP} Shift | up 10 2A"},
    // A lone Win chord: Win held over the key.
    ReadingCase{"WinChord", "{LWIN DOWN}r{LWIN UP}", "LWIN DOWNrLWIN UP",
                "key {LWIN DOWN} | down 5B 5B ext | key r | down 52 13 | up 52 13 | key {LWIN UP} | up 5B 5B ext"},
    ReadingCase{"ClassicNameHeld", "{leftwin down}e{LEFTWIN UP}", "leftwin downeLEFTWIN UP",
                "key {LEFTWIN DOWN} | down 5B 5B ext | key e | down 45 12 | up 45 12 | key {LEFTWIN UP} | up 5B 5B ext"},
    // Sides of a modifier have virtual keys of their own, the right Ctrl and Alt the E0 prefix.
    ReadingCase{"RightCtrlHeld", "{RCTRL DOWN}c{RCTRL UP}", "RCTRL DOWNcRCTRL UP",
                "key {RCTRL DOWN} | down A3 1D ext | key c Ctrl | down 43 2E | up 43 2E | key {RCTRL UP} Ctrl | up A3 1D ext"},
    ReadingCase{"LeftShiftHeld", "{LSHIFT DOWN}x{LSHIFT UP}", "LSHIFT DOWNxLSHIFT UP",
                "key {LSHIFT DOWN} | down A0 2A | key x Shift | down 58 2D | up 58 2D | key {LSHIFT UP} Shift | up A0 2A"},
    // A single character's key, held.
    ReadingCase{"CharacterKeyHeld", "{a DOWN}{a UP}", "a DOWNa UP", "key {A DOWN} | down 41 1E | key {A UP} | up 41 1E"},
    // The keys still down at the end are released there, last pressed first.
    ReadingCase{"ReleasedAtTheEnd", "{CTRL DOWN}{ALT DOWN}x", "CTRL DOWNALT DOWNx",
                "key {CTRL DOWN} | down 11 1D | key {ALT DOWN} Ctrl | down 12 38 | key x Ctrl+Alt | down 58 2D | up 58 2D"
                " | up 12 38 | up 11 1D"},
    // A group's end and a prefix's release leave a held key down.
    ReadingCase{"HeldOverAGroupAndAPrefix", "{CTRL DOWN}+(a)+b{CTRL UP}", "CTRL DOWNABCTRL UP",
                "key {CTRL DOWN} | down 11 1D | down 10 2A | key a Shift+Ctrl | down 41 1E | up 41 1E | up 10 2A"
                " | down 10 2A | key b Shift+Ctrl | down 42 30 | up 42 30 | up 10 2A | key {CTRL UP} Ctrl | up 11 1D"},
    // A prefix's Shift taken over: it stays down until the UP.
    ReadingCase{"PrefixTakenOver", "+({SHIFT DOWN})a{SHIFT UP}", "SHIFT DOWNaSHIFT UP",
                "down 10 2A | key {SHIFT DOWN} Shift | key a Shift | down 41 1E | up 41 1E | key {SHIFT UP} Shift"
                " | up 10 2A"},
    // More key names.
    ReadingCase{"Space", "a{SPACE 2}b", "aSPACESPACEb",
                "key a | down 41 1E | up 41 1E | key {SPACE} | down 20 39 | up 20 39 | key {SPACE} | down 20 39"
                " | up 20 39 | key b | down 42 30 | up 42 30"},
    ReadingCase{"NumpadEnter", "{NUMPADENTER}", "NUMPADENTER", "key {NUMPADENTER} | down 0D 1C ext | up 0D 1C ext"},
    ReadingCase{"RightAlt", "{ralt}", "ralt", "key {RALT} | down A5 38 ext | up A5 38 ext"},
    ReadingCase{"VolumeUp", "{VOLUMEUP}", "VOLUMEUP", "key {VOLUMEUP} | down AF 30 ext | up AF 30 ext"},
    ReadingCase{"BrowserBack", "{BrowserBack}", "BrowserBack", "key {BROWSERBACK} | down A6 6A ext | up A6 6A ext"},
    ReadingCase{"CtrlSpace", "^{SPACE}", "", "down 11 1D | key {SPACE} Ctrl | down 20 39 | up 20 39 | up 11 1D"},
    // A code point: the layout's key where it has one, else its packet (a pair beyond the BMP).
    ReadingCase{"CodePointWithAKey", "{U+41}", "U+41", "key {U+41} | down 10 2A | down 41 1E | up 41 1E | up 10 2A"},
    ReadingCase{"CodePointAsPacket", "{u+20ac 2}", "u+20acu+20ac",
                "key {U+20AC} | down E7 U+20AC | up E7 U+20AC | key {U+20AC} | down E7 U+20AC | up E7 U+20AC"},
    ReadingCase{"CodePointBeyondTheBmp", "{U+1F600}", "U+1F600",
                "key {U+1F600} | down E7 U+D83D | up E7 U+D83D | down E7 U+DE00 | up E7 U+DE00"},
    // What neither reading changes.
    ReadingCase{"ClassicKeysUnchanged", "{DOWN}{UP 2}{TAB}", "\t", "key {DOWN} | down 28 50 ext | up 28 50 ext"
                " | key {UP} | down 26 48 ext | up 26 48 ext | key {UP} | down 26 48 ext | up 26 48 ext"
                " | key {TAB} | down 09 0F | up 09 0F"}));

struct RefusalCase {
  const char* name;
  const char* sequence;
  int at;  // the opening brace of the refused token
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public ExtendedNotationTest, public ::testing::WithParamInterface<RefusalCase> {};

// Refused whole, before anything is typed or the focus is touched; the classic reading types it.
TEST_P(Refusals, TypeNothing) {
  const RefusalCase& c = GetParam();
  const HWND other = sim::AddWindow("Other");
  component.SetWindowTitle("Other");
  Push(c.sequence, true);
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_EQ(component.LastPush().RefusedAt, c.at);
  EXPECT_EQ(component.LastPush().RefusedCharacter, U'\0');
  EXPECT_TRUE(component.LastPush().RefusedToken);
  EXPECT_TRUE(sim::Log().empty()) << sim::FormatEvent(sim::Log().front());
  EXPECT_EQ(sim::Foreground(), target);
  Push(c.sequence, false);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(sim::Foreground(), other);
}

INSTANTIATE_TEST_SUITE_P(Forms, Refusals, ::testing::Values(
    RefusalCase{"UnknownNameBeforeDown", "ab{SHIFTY DOWN}", 3},
    RefusalCase{"UnknownNameBeforeUp", "{look up}", 1},
    RefusalCase{"NewLineIsNoKey", "{NL DOWN}", 1},
    RefusalCase{"CountAfterDown", "{SHIFT DOWN 2}", 1},
    RefusalCase{"NoDigits", "x{U+}", 2},
    RefusalCase{"NotHex", "{U+12G}", 1},
    RefusalCase{"SevenDigits", "{U+0000041}", 1},
    RefusalCase{"BeyondUnicode", "{U+110000}", 1},
    RefusalCase{"Surrogate", "{U+D800}", 1},
    // Found where the scanner meets it: after a modifier, in a group, in a group copied for its
    // closer, and after tokens that hold braces.
    RefusalCase{"AfterAModifier", "a+{U+}", 3},
    RefusalCase{"InAGroupToTheEnd", "^(ab{U+}", 5},
    RefusalCase{"InACopiedGroup", "x^(a(b{U+}))", 7},
    RefusalCase{"InANestedCopiedGroup", "+(a^(b)c{XX UP})", 9},
    RefusalCase{"OnlyTheFirst", "{U+}{U+}", 1}));

// What is none of the extended forms reads as it always has.
TEST_F(ExtendedNotationTest, TextsThatAreNoFormTypeTheSameInBothReadings) {
  for (const char* sequence : {"{go a DOWN}", "{ DOWN}", "{DOWN 2}", "{U}", "{SHIFTED}", "+{UP}", "{NUMPADENTER2}"}) {
    Push(sequence, false);
    const std::string classic = sim::TypedText();
    const std::string classicEvents = Joined(sim::KeyEvents());
    Push(sequence, true);
    EXPECT_EQ(component.LastPush().Ending, peTyped) << sequence;
    EXPECT_EQ(Joined(sim::KeyEvents()), classicEvents) << sequence << ": " << classic;
  }
}

// Inside braces that the scanner reads as text, a form is not a token of its own.
TEST_F(ExtendedNotationTest, AFormInsideABraceTextIsText) {
  Push("{{U+}", true);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(sim::TypedText(), "{U+");
}

TEST_F(ExtendedNotationTest, ARefusalInAUnicodeSequenceNamesTheCharacterWhereTheUserWroteIt) {
  component.SetExtendedNotation(true);
  component.SetSendText(true);
  component.PushUtf8("\xE6\x97\xA5{U+}");  // one character, then the token
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_EQ(component.LastPush().RefusedAt, 2);
}

// A character beyond the code page stands in the sequence as a byte of another (here the euro sign,
// which the German layout types with AltGr+E): it has no key to hold.
TEST_F(ExtendedNotationTest, ACharacterBeyondTheCodePageHasNoKeyToHold) {
  sim::SetLayout(sim::Layout::German);
  component.SetExtendedNotation(true);
  component.SetPacketsBeyondCodePage(true);
  component.PushUtf8("{\xE6\x97\xA5 DOWN}x");
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(Joined(sim::KeyEvents()), "down 58 2D | up 58 2D");
  sim::ClearLog();
  component.PushUtf8("{\xE2\x82\xAC DOWN}");  // the euro sign itself holds its key
  EXPECT_EQ(Joined(sim::KeyEvents()), "down 45 12 | up 45 12");
}

// However a push ends, no key it pressed with DOWN stays down.
TEST_F(ExtendedNotationTest, HeldKeysAreReleasedWhenAHandlerThrows) {
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("x")) throw std::runtime_error("handler");
  };
  component.SetExtendedNotation(true);
  EXPECT_THROW(component.Push("{CTRL DOWN}{LWIN DOWN}{a DOWN}x"), std::runtime_error);
  EXPECT_TRUE(sim::KeysDown().empty());
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
}

TEST_F(ExtendedNotationTest, HeldKeysAreReleasedWhenTheTargetIsLost) {
  log.rewrite = [this](AnsiString& key, TShiftState&) {
    if (key == AnsiString("x")) sim::DestroyWindow(target);
  };
  const std::string events = Push("{SHIFT DOWN}{RWIN DOWN}xy", true);
  EXPECT_EQ(component.LastPush().Ending, peTargetLost);
  EXPECT_TRUE(sim::KeysDown().empty()) << events;
  EXPECT_NE(events.find("up 5C 5C ext"), std::string::npos) << events;
}

TEST_F(ExtendedNotationTest, HeldKeysAreReleasedWhenAStopIsRequested) {
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("x")) Typomat::RequestStop();
  };
  Push("{ALT DOWN}{F1 DOWN}xy", true);
  EXPECT_EQ(component.LastPush().Ending, peInterrupted);
  EXPECT_TRUE(sim::KeysDown().empty());
}

// A push run inside this one's pause types with none of its held keys down, and this one gets them
// back afterwards, pressed again as they were.
TEST_F(ExtendedNotationTest, APushInsideTypesWithoutTheHeldKeysAndGivesThemBack) {
  TTypomat inner(nullptr);
  sim::PostTask([&inner] { inner.Push("x"); });
  EXPECT_EQ(Push("{LWIN DOWN}{SHIFT DOWN}{SLEEP 5}a{SHIFT UP}{LWIN UP}", true),
            "key {LWIN DOWN} | down 5B 5B ext | key {SHIFT DOWN} | down 10 2A | key {SLEEP 5} Shift | up 10 2A"
            " | up 5B 5B ext | down 58 2D | up 58 2D | down 5B 5B ext | down 10 2A | key a Shift | down 41 1E"
            " | up 41 1E | key {SHIFT UP} Shift | up 10 2A | key {LWIN UP} | up 5B 5B ext");
  EXPECT_TRUE(sim::KeysDown().empty());
}

// A handler may rewrite the report: then the classic reading sends what it left.
TEST_F(ExtendedNotationTest, ARewrittenReportIsSentAsAClassicKeyText) {
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("{SHIFT DOWN}")) key = "{TAB}";
  };
  EXPECT_EQ(Push("{SHIFT DOWN}a", true), "key {SHIFT DOWN} | down 09 0F | up 09 0F | key a | down 41 1E | up 41 1E");
}

TEST_F(ExtendedNotationTest, ACancelledReportSendsNothing) {
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("{CTRL DOWN}")) key = "";
  };
  EXPECT_EQ(Push("{CTRL DOWN}a{CTRL UP}", true), "key {CTRL DOWN} | key a | down 41 1E | up 41 1E | key {CTRL UP} | up 11 1D");
}

// The UP of a key that no DOWN pressed lets it go all the same: a prefix's Shift, say.
TEST_F(ExtendedNotationTest, AnUpWithoutADownReleasesTheKey) {
  EXPECT_EQ(Push("+({SHIFT UP}a)", true), "down 10 2A | key {SHIFT UP} Shift | up 10 2A | key a | down 41 1E | up 41 1E");
}

}  // namespace
