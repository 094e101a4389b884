// The wide text the system hands over (the command line on Windows, window titles) as UTF-8,
// and what the ANSI conversion then makes of it.
#include <gtest/gtest.h>

#include <string>

#include "tools/typomat/AnsiCodePage.h"

namespace {

TEST(Utf16ToUtf8, CharactersOfEveryLengthAndPairs) {
  const struct {
    std::u16string wide;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"Notepad", "Notepad"},
      {u"Gr\u00FC\u00DFe.txt", "Gr\xC3\xBC\xC3\x9F" "e.txt"},
      {u"\u4E2D\u20AC", "\xE4\xB8\xAD\xE2\x82\xAC"},
      {u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},  // a surrogate pair is one character
  };
  for (const auto& c : cases) EXPECT_EQ(cli::Utf16ToUtf8(c.wide), c.utf8);
}

// A lone surrogate stands for no character: it comes out as bytes that are not UTF-8, so the
// conversion for typing refuses it where it stands instead of typing something else.
TEST(Utf16ToUtf8, LoneSurrogatesAreRefusedByTheAnsiConversion) {
  for (const std::u16string& wide : {std::u16string(u"a") + char16_t(0xD800), std::u16string(u"a") + char16_t(0xDC00) + u"b",
                                    std::u16string(u"a") + char16_t(0xD83D) + u"b"}) {
    const std::string utf8 = cli::Utf16ToUtf8(wide);
    EXPECT_EQ(utf8.substr(0, 1), "a");
    EXPECT_EQ(cli::Utf8ToAnsi(utf8).error, "not UTF-8 at byte 2");
  }
}

}  // namespace
