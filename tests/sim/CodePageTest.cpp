// Conversions between the single-byte code pages and UTF-16.
#include <gtest/gtest.h>

#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

class CodePageTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
};

WCHAR Widen(UINT codePage, unsigned char byte) {
  const char narrow = char(byte);
  WCHAR wide = 0;
  EXPECT_EQ(MultiByteToWideChar(codePage, 0, &narrow, 1, &wide, 1), 1);
  return wide;
}

TEST_F(CodePageTest, KnownCharacters) {
  struct Case {
    UINT codePage;
    unsigned char byte;
    char16_t character;
  };
  const Case cases[] = {
      {1252, 0x80, u'\u20AC'}, {1252, 0x9F, u'\u0178'}, {1252, 0xFC, u'\u00FC'},
      {1252, 0x81, u'\u0081'}, {1252, 'A', u'A'},       {437, 0x81, u'\u00FC'},
      {437, 0xE1, u'\u00DF'},  {437, 0x9E, u'\u20A7'},  {437, 0xFF, u'\u00A0'},
      {850, 0x81, u'\u00FC'},  {850, 0xD5, u'\u0131'},  {850, 0xFC, u'\u00B3'},
      {850, 0x9E, u'\u00D7'},  {850, 0x7F, u'\u007F'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Widen(c.codePage, c.byte), c.character) << c.codePage << " " << int(c.byte);
}

TEST_F(CodePageTest, EveryByteRoundTripsExactly) {
  for (UINT codePage : {1252u, 437u, 850u}) {
    for (int byte = 0; byte < 256; ++byte) {
      const WCHAR wide = Widen(codePage, BYTE(byte));
      char back = 0;
      BOOL usedDefault = TRUE;
      ASSERT_EQ(WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, &back, 1, nullptr,
                                    &usedDefault),
                1);
      EXPECT_EQ(BYTE(back), byte) << codePage;
      EXPECT_FALSE(usedDefault) << codePage << " " << byte;
    }
  }
}

TEST_F(CodePageTest, OnlyExactEquivalentsWithoutBestFit) {
  const WCHAR euro = u'\u20AC';
  char out = 0;
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(850, WC_NO_BEST_FIT_CHARS, &euro, 1, &out, 1, nullptr, &usedDefault), 1);
  EXPECT_EQ(out, '?');
  EXPECT_TRUE(usedDefault);

  EXPECT_EQ(WideCharToMultiByte(850, WC_NO_BEST_FIT_CHARS, &euro, 1, &out, 1, "#", &usedDefault), 1);
  EXPECT_EQ(out, '#');

  const WCHAR uUmlaut = Widen(1252, 0xFC);
  EXPECT_EQ(WideCharToMultiByte(850, WC_NO_BEST_FIT_CHARS, &uUmlaut, 1, &out, 1, nullptr, &usedDefault), 1);
  EXPECT_EQ(BYTE(out), 0x81);
  EXPECT_FALSE(usedDefault);
}

TEST_F(CodePageTest, AnsiAndOemCodePagesFollowTheLayout) {
  EXPECT_EQ(GetACP(), 1252u);
  EXPECT_EQ(GetOEMCP(), 437u);
  EXPECT_EQ(Widen(CP_OEMCP, 0x9B), u'\u00A2');
  sim::SetLayout(sim::Layout::German);
  EXPECT_EQ(GetACP(), 1252u);
  EXPECT_EQ(GetOEMCP(), 850u);
  EXPECT_EQ(Widen(CP_OEMCP, 0x9B), u'\u00F8');
  EXPECT_EQ(Widen(CP_ACP, 0x80), u'\u20AC');
}

TEST_F(CodePageTest, LengthsAndBuffers) {
  WCHAR wide[8] = {};
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, nullptr, 0), 4) << "size with the NUL";
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, wide, 8), 4);
  EXPECT_EQ(std::u16string(wide), u"abc");
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 3, wide, 2), 0) << "buffer too small";
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 0, wide, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(65001, 0, "abc", 3, wide, 8), 0) << "a code page we lack";

  char narrow[8] = {};
  EXPECT_EQ(WideCharToMultiByte(437, 0, u"x\u20ACy", -1, nullptr, 0, nullptr, nullptr), 4);
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(437, 0, u"x\u20ACy", -1, narrow, 8, nullptr, &usedDefault), 4);
  EXPECT_STREQ(narrow, "x?y");
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(WideCharToMultiByte(437, 0, u"xyz", 3, narrow, 2, nullptr, nullptr), 0);
}

}  // namespace
