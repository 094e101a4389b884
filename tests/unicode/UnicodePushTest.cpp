// The Unicode entries: sequences in UTF-8 and UTF-16 and literal text, typed on the simulated
// desktop. Key events read "down <virtual key> <scan code>", a packet "down E7 U+<UTF-16 unit>".
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TargetInFront.h"

namespace {

class UnicodePushTest : public TargetInFront {};

struct TextModeCase {
  const char* name;
  const char* sequence;  // UTF-8
  const char* lines;     // reports in code page 1252
};

void PrintTo(const TextModeCase& c, std::ostream* os) { *os << c.name; }

class TextMode : public UnicodePushTest, public ::testing::WithParamInterface<TextModeCase> {};

TEST_P(TextMode, TypesEveryCharacterAsPackets) {
  component.SetSendText(true);
  EXPECT_EQ(component.PushUtf8(GetParam().sequence), target);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(log.Text(), GetParam().lines);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Characters, TextMode, ::testing::Values(
    // Beyond U+FFFF: the two UTF-16 units, each a packet; reported once, as "?".
    TextModeCase{"BeyondTheFirstPlane", "a\xF0\x9F\x98\x80" "b",
                 "key a | down E7 U+0061 | up E7 U+0061 | key ? | down E7 U+D83D | up E7 U+D83D"
                 " | down E7 U+DE00 | up E7 U+DE00 | key b | down E7 U+0062 | up E7 U+0062"},
    // Characters of the code page are reported as themselves, the others as "?".
    TextModeCase{"MixedWithTheCodePage", "\xC3\xBC\xE2\x88\x91",
                 "key \xFC | down E7 U+00FC | up E7 U+00FC | key ? | down E7 U+2211 | up E7 U+2211"},
    // The notation still holds: a count repeats the brace text, keys keep their keys.
    TextModeCase{"BraceTextRepeated", "{\xE6\x97\xA5~ 2}",
                 "key ? | down E7 U+65E5 | up E7 U+65E5 | key {ENTER} | down 0D 1C | up 0D 1C"
                 " | key ? | down E7 U+65E5 | up E7 U+65E5 | key {ENTER} | down 0D 1C | up 0D 1C"},
    TextModeCase{"NamedKeysBetween", "{TAB}\xE6\x97\xA5{LEFT}",
                 "key {TAB} | down 09 0F | up 09 0F | key ? | down E7 U+65E5 | up E7 U+65E5"
                 " | key {LEFT} | down 25 4B ext | up 25 4B ext"},
    // Under a held modifier, like a character the layout has no key for: no packet goes, the
    // character is reported and skipped.
    TextModeCase{"UnderShift", "+(\xE6\x97\xA5" "a)",
                 "down 10 2A | key ? Shift | key a Shift | down 41 1E | up 41 1E | up 10 2A"},
    // Inside an escape it is one of the characters that are skipped.
    TextModeCase{"SkippedInAnEscape", "{\\6\xE6\x97\xA5}", "key {\\6?} | down 12 38 | down 66 4D | up 66 4D | up 12 38"}));

TEST_F(UnicodePushTest, Utf16SequenceTypesLikeUtf8) {
  component.SetSendText(true);
  component.PushUnicode(u"Gr\u00FC\u00DFe \U0001F600 \u65E5\u672C\u8A9E \u2211");
  EXPECT_EQ(sim::TypedText(), "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x88\x91");
  EXPECT_EQ(component.LastPush().KeysSent, 13);
}

// Outside the text mode the sequence must be code page text: its characters are typed with
// their keys, and one beyond the code page refuses the whole push, with its position.
TEST_F(UnicodePushTest, KeyModeTypesTheCodePageAndRefusesTheRest) {
  EXPECT_EQ(component.PushUtf8("\xC3\xA9+a"), target);
  EXPECT_EQ(log.Text(), "key \xE9 | down E7 U+00E9 | up E7 U+00E9 | down 10 2A | key a Shift | down 41 1E"
                        " | up 41 1E | up 10 2A");

  sim::ClearLog();
  log.Clear();
  EXPECT_EQ(component.PushUtf8("ab\xC3\xA9\xE4\xB8\xAD" "c"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_EQ(component.LastPush().RefusedAt, 4);
  EXPECT_EQ(component.LastPush().RefusedCharacter, U'\u4E2D');
  EXPECT_EQ(component.LastPush().KeysSent, 0);
  EXPECT_TRUE(sim::Log().empty());
  EXPECT_EQ(log.Text(), "");
}

struct InvalidCase {
  const char* name;
  std::string utf8;
  int at;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class InvalidUtf8 : public UnicodePushTest, public ::testing::WithParamInterface<InvalidCase> {};

// Refused in either mode and by both entries, at the byte where the text stops being UTF-8.
TEST_P(InvalidUtf8, IsRefusedWhereItBreaks) {
  for (const bool text : {false, true}) {
    component.SetSendText(text);
    EXPECT_EQ(component.PushUtf8(GetParam().utf8), nullptr);
    EXPECT_EQ(component.LastPush().Ending, peRefused);
    EXPECT_EQ(component.LastPush().RefusedAt, GetParam().at);
    EXPECT_EQ(component.LastPush().RefusedCharacter, 0u);
    EXPECT_EQ(component.PushTextUtf8(GetParam().utf8), nullptr);
    EXPECT_EQ(component.LastPush().RefusedAt, GetParam().at);
  }
  EXPECT_TRUE(sim::Log().empty());
}

INSTANTIATE_TEST_SUITE_P(Bytes, InvalidUtf8, ::testing::Values(
    InvalidCase{"Truncated", "ab\xE6\x97", 3},
    InvalidCase{"ContinuationAlone", "\x80", 1},
    InvalidCase{"Overlong", "a\xC0\xAF", 2},
    InvalidCase{"EncodedSurrogate", "\xED\xA0\x80", 1},
    InvalidCase{"BeyondTheLastCharacter", "xy\xF4\x90\x80\x80", 3},
    InvalidCase{"Latin1Byte", "caf\xE9", 4},
    // Counted in bytes, as the text's reader sees them.
    InvalidCase{"AfterWideCharacters", "\xC3\xA9\xE6\x97\xA5\xFF", 6}));

TEST_F(UnicodePushTest, LoneSurrogateIsRefused) {
  component.SetSendText(true);
  EXPECT_EQ(component.PushUnicode(std::u16string(u"ab") + char16_t(0xDC00)), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_EQ(component.LastPush().RefusedAt, 3);
  // Counted in units.
  EXPECT_EQ(component.PushText(std::u16string(u"\U0001F600") + char16_t(0xD83D)), nullptr);
  EXPECT_EQ(component.LastPush().RefusedAt, 3);
  EXPECT_TRUE(sim::Log().empty());
}

// The handler sees "?" for a character beyond the code page. Left as it is, the character is
// typed; a rewrite is typed as the bytes it holds, even a byte that stood in for a character.
TEST_F(UnicodePushTest, HandlerSeesAQuestionMarkAndMayRewriteIt) {
  component.SetSendText(true);
  log.rewrite = [](AnsiString& key, TShiftState&) {
    if (key == AnsiString("?")) key = AnsiString("x");
    if (key == AnsiString("b")) key = AnsiString("\x80\xC0");  // the text leaves these bytes free
  };
  component.PushUtf8("\xE6\x97\xA5\xF0\x9F\x98\x80" "b");
  EXPECT_EQ(log.Text(), "key ? | down E7 U+0078 | up E7 U+0078 | key ? | down E7 U+0078 | up E7 U+0078"
                        " | key b | down E7 U+20AC | up E7 U+20AC | down E7 U+00C0 | up E7 U+00C0");
}

// A push that a handler starts during a pause types its own bytes, even those that stand in
// for characters in the push around it; the outer push goes on with its characters.
TEST_F(UnicodePushTest, PushInsideTypesItsOwnBytes) {
  component.SetSendText(true);
  TTypomat inner(nullptr);
  bool pushed = false;
  log.rewrite = [&](AnsiString& key, TShiftState&) {
    if (key.Pos("SLEEP") == 0 || pushed) return;
    pushed = true;
    sim::PostTask([&] { inner.Push(AnsiString("\x80\x81")); });
  };
  component.PushUtf8("\xE6\x97\xA5{SLEEP 5}\xE6\x97\xA5");
  EXPECT_TRUE(pushed);
  EXPECT_EQ(sim::TypedText(), "\xE6\x97\xA5\xE2\x82\xAC\xE6\x97\xA5");
}

// Far more different characters than free bytes: all arrive, in order.
TEST_F(UnicodePushTest, ManyDifferentCharactersArriveInOrder) {
  component.SetSendText(true);
  std::u16string text;
  for (char16_t c = 0x4E00; c < 0x4E00 + 700; ++c) text += c;
  text += u"{TAB}+(a\u4E00)";
  for (char16_t c = 0x4E00 + 700; c > 0x4E00; --c) text += c;
  component.PushUnicode(text);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  // The character under Shift is skipped: no packet under a held modifier.
  std::u16string expected = text.substr(0, 700) + u"\tA" + text.substr(700 + 10);
  std::string expectedUtf8;
  for (const char16_t c : expected) {
    if (c < 0x80) {
      expectedUtf8 += static_cast<char>(c);
    } else {
      expectedUtf8 += static_cast<char>(0xE0 | (c >> 12));
      expectedUtf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      expectedUtf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  EXPECT_EQ(sim::TypedText(), expectedUtf8);
  EXPECT_EQ(component.LastPush().KeysSent, 700 + 1 + 2 + 700);
}

// One brace holds at most as many different characters as there are free bytes.
TEST_F(UnicodePushTest, BraceWithTooManyDifferentCharactersIsRefused) {
  component.SetSendText(true);
  std::u16string text = u"ab{";
  for (char16_t c = 0x4E00; c < 0x4E00 + 300; ++c) text += c;
  text += u"}";
  EXPECT_EQ(component.PushUnicode(text), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_GT(component.LastPush().RefusedAt, 3 + 80);
  EXPECT_LT(component.LastPush().RefusedAt, 3 + 128);
  EXPECT_TRUE(sim::Log().empty());
}

// Text as it stands: the notation's characters are characters, a line break is Enter.
TEST_F(UnicodePushTest, TextIsTypedAsItStands) {
  for (const bool text : {false, true}) {
    SCOPED_TRACE(text ? "text mode" : "key mode");
    sim::ClearLog();
    component.SetSendText(text);
    EXPECT_EQ(component.PushText(u"{a}+b~%c\n(d)^!\r\n\t\u00E9\r"), target);
    EXPECT_EQ(sim::TypedText(), "{a}+b~%c\n(d)^!\n\t\xC3\xA9\n");
    EXPECT_EQ(component.LastPush().KeysSent, 18);
    EXPECT_TRUE(sim::KeysDown().empty());
  }
  component.SetSendText(true);
  sim::ClearLog();
  component.PushText(u"{\U0001F600}");
  EXPECT_EQ(sim::TypedText(), "{\xF0\x9F\x98\x80}");
}

TEST_F(UnicodePushTest, TextRefusedAtItsOwnPosition) {
  EXPECT_EQ(component.PushText(u"{}~\u65E5"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peRefused);
  EXPECT_EQ(component.LastPush().RefusedAt, 4);
  EXPECT_EQ(component.LastPush().RefusedCharacter, U'\u65E5');
}

// With PacketsBeyondCodePage the keys type what the code page has and packets the rest, in a
// sequence and in a text as it stands; under a held modifier such a character is skipped.
TEST_F(UnicodePushTest, PacketsBeyondTheCodePageKeepTheKeysOfTheRest) {
  component.SetPacketsBeyondCodePage(true);
  EXPECT_EQ(component.PushUtf8("a\xE6\x97\xA5+\xE4\xB8\xAD"), target);
  EXPECT_EQ(log.Text(), "key a | down 41 1E | up 41 1E | key ? | down E7 U+65E5 | up E7 U+65E5 | down 10 2A"
                        " | key ? Shift | up 10 2A");
  EXPECT_EQ(component.LastPush().Skipped, (std::vector<TSkippedCharacter>{{U'\u4E2D', TShiftState() << ssShift}}));

  sim::ClearLog();
  EXPECT_EQ(component.PushText(u"{\u65E5}"), target);
  EXPECT_EQ(sim::TypedText(), "{\xE6\x97\xA5}");
}

}  // namespace
