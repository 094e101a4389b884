// Text as code points, and a text as the sequence that types it as it stands.
#include <gtest/gtest.h>

#include <string>

#include "component/text/UnicodeText.h"

namespace {

TEST(LiteralSequence, PutsTheNotationsCharactersInBracesAndLineBreaksAsEnter) {
  EXPECT_EQ(Typomat::LiteralSequence(U"a+b^c%d!e{f}g(h)i~j"), U"a{+}b{^}c{%}d{!}e{{}f{}}g{(}h{)}i{~}j");
  EXPECT_EQ(Typomat::LiteralSequence(U"1\n2\r\n3\r4\n\n"), U"1~2~3~4~~");
  EXPECT_EQ(Typomat::LiteralSequence(U"\t \\ \u65E5 {TAB}"), U"\t \\ \u65E5 {{}TAB{}}");
}

TEST(Decoding, Utf8AndUtf16GiveTheSameCharacters) {
  const Typomat::DecodedText utf8 = Typomat::DecodeUtf8("G\xC3\xBC\xE2\x88\x91\xF0\x9F\x98\x80");
  const Typomat::DecodedText utf16 = Typomat::DecodeUtf16(u"G\u00FC\u2211\U0001F600");
  EXPECT_EQ(utf8.invalidAt, 0u);
  EXPECT_EQ(utf16.invalidAt, 0u);
  EXPECT_EQ(utf8.characters, U"G\u00FC\u2211\U0001F600");
  EXPECT_EQ(utf16.characters, utf8.characters);
  EXPECT_EQ(Typomat::EncodeUtf16(utf8.characters), u"G\u00FC\u2211\U0001F600");
}

TEST(Decoding, SurrogatesOutOfPairAreNotText) {
  EXPECT_EQ(Typomat::DecodeUtf16(std::u16string(u"a") + char16_t(0xD800) + u"b").invalidAt, 2u);
  EXPECT_EQ(Typomat::DecodeUtf16(std::u16string(u"ab") + char16_t(0xDE00)).invalidAt, 3u);
  EXPECT_EQ(Typomat::DecodeUtf16(std::u16string(u"\U0001F600") + char16_t(0xD83D)).invalidAt, 3u);
}

TEST(CodePageByte, TheCodePagesBytesOnly) {
  EXPECT_EQ(Typomat::CodePageByte(U'a'), 'a');
  EXPECT_EQ(Typomat::CodePageByte(U'\u20AC'), 0x80);
  EXPECT_EQ(Typomat::CodePageByte(U'\u00FF'), 0xFF);
  EXPECT_EQ(Typomat::CodePageByte(U'\u0141'), -1);  // no best fit: L with stroke is not L
  EXPECT_EQ(Typomat::CodePageByte(U'\U0001F600'), -1);
}

}  // namespace
