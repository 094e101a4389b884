// The layouts checked both ways: character to key through VkKeyScanA and OemKeyScan, and key
// back to scan code and to the typed character.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

struct LayoutCase {
  sim::Layout layout;
  unsigned char ansi;  // the character in code page 1252
  int oem;             // the same character in the layout's OEM code page; -1 when it has none
  SHORT keyScan;       // VkKeyScanA
  DWORD oemScan;       // OemKeyScan of the OEM byte
};

constexpr DWORD kNone = 0xFFFFFFFF;
using sim::Layout;

// clang-format off
const LayoutCase kLayoutCases[] = {
    {Layout::UsEnglish, 'a',  'a',  0x0041, 0x0000001E},
    {Layout::UsEnglish, 'A',  'A',  0x0141, 0x0001001E},
    {Layout::UsEnglish, 'z',  'z',  0x005A, 0x0000002C},
    {Layout::UsEnglish, '2',  '2',  0x0032, 0x00000003},
    {Layout::UsEnglish, '@',  '@',  0x0132, 0x00010003},
    {Layout::UsEnglish, '~',  '~',  0x01C0, 0x00010029},
    {Layout::UsEnglish, '`',  '`',  0x00C0, 0x00000029},
    {Layout::UsEnglish, '\\', '\\', 0x00DC, 0x0000002B},
    {Layout::UsEnglish, '/',  '/',  0x00BF, 0x00000035},
    {Layout::UsEnglish, ' ',  ' ',  0x0020, 0x00000039},
    {Layout::UsEnglish, 0xFC, 0x81, -1,     kNone},       // u umlaut: no key on this layout
    {Layout::UsEnglish, 0x80, -1,   -1,     kNone},       // euro sign
    // The virtual key follows the letter on the key; QWERTZ has Z where QWERTY has Y.
    {Layout::German,    'z',  'z',  0x005A, 0x00000015},
    {Layout::German,    'y',  'y',  0x0059, 0x0000002C},
    {Layout::German,    'Y',  'Y',  0x0159, 0x0001002C},
    {Layout::German,    '@',  '@',  0x0651, 0x00060010},  // AltGr+Q
    {Layout::German,    '{',  '{',  0x0637, 0x00060008},
    {Layout::German,    '}',  '}',  0x0630, 0x0006000B},
    {Layout::German,    '\\', '\\', 0x06DB, 0x0006000C},
    {Layout::German,    '~',  '~',  0x06BB, 0x0006001B},
    {Layout::German,    '|',  '|',  0x06E2, 0x00060056},
    {Layout::German,    '"',  '"',  0x0132, 0x00010003},
    {Layout::German,    '-',  '-',  0x00BD, 0x00000035},
    {Layout::German,    0xFC, 0x81, 0x00BA, 0x0000001A},  // u umlaut
    {Layout::German,    0xDC, 0x9A, 0x01BA, 0x0001001A},  // U umlaut
    {Layout::German,    0xE4, 0x84, 0x00DE, 0x00000028},  // a umlaut
    {Layout::German,    0xF6, 0x94, 0x00C0, 0x00000027},  // o umlaut
    {Layout::German,    0xDF, 0xE1, 0x00DB, 0x0000000C},  // sharp s
    {Layout::German,    0x80, -1,   0x0645, kNone},       // euro sign: cp850 lacks it
    {Layout::German,    0xB3, 0xFC, 0x0633, 0x00060004},  // superscript three
    {Layout::German,    0xA7, 0xF5, 0x0133, 0x00010004},  // section sign
    {Layout::German,    0xB0, 0xF8, 0x01DC, 0x00010029},  // degree sign
    {Layout::German,    0xB5, 0xE6, 0x064D, 0x00060032},  // micro sign
    {Layout::German,    '^',  '^',  -1,     kNone},       // dead keys: no single keystroke
    {Layout::German,    0xB4, 0xEF, -1,     kNone},       // acute accent
    {Layout::German,    '`',  '`',  -1,     kNone},
    {Layout::German,    0xE9, 0x82, -1,     kNone},       // e acute: only through a dead key
};
// clang-format on

std::string Describe(const LayoutCase& c) {
  char text[64];
  std::snprintf(text, sizeof text, "%s byte %02X", c.layout == Layout::German ? "German" : "US",
                unsigned(c.ansi));
  return text;
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }
};

TEST_F(LayoutTest, CharactersFindTheirKeysInBothCodePages) {
  for (const auto& c : kLayoutCases) {
    SCOPED_TRACE(Describe(c));
    sim::SetLayout(c.layout);
    EXPECT_EQ(VkKeyScanA(char(c.ansi)), c.keyScan);
    if (c.oem >= 0) {
      EXPECT_EQ(OemKeyScan(WORD(c.oem)), c.oemScan);
    }
  }
}

TEST_F(LayoutTest, KeysMapBackToTheScanCodeOfTheOemLookup) {
  for (const auto& c : kLayoutCases) {
    if (c.keyScan == -1 || c.oemScan == kNone) continue;
    SCOPED_TRACE(Describe(c));
    sim::SetLayout(c.layout);
    EXPECT_EQ(MapVirtualKeyA(BYTE(c.keyScan), MAPVK_VK_TO_VSC), c.oemScan & 0xFF);
    EXPECT_EQ(BYTE(c.keyScan >> 8), BYTE(c.oemScan >> 16)) << "shift state";
  }
}

// Every character a layout types: the ANSI and the OEM lookup agree on key and shift state.
TEST_F(LayoutTest, AnsiAndOemLookupsAgreeForEveryCharacter) {
  for (Layout layout : {Layout::UsEnglish, Layout::German}) {
    sim::SetLayout(layout);
    for (int ansi = 0x20; ansi <= 0xFF; ++ansi) {
      if (ansi == 0x7F) continue;  // a control character: the OEM lookup has none
      const SHORT key = VkKeyScanA(char(ansi));
      if (key == -1) continue;
      const char byte = char(ansi);
      WCHAR wide = 0;
      ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, &byte, 1, &wide, 1), 1);
      char oem = 0;
      BOOL usedDefault = FALSE;
      WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, &wide, 1, &oem, 1, nullptr, &usedDefault);
      if (usedDefault) continue;
      SCOPED_TRACE(ansi);
      const DWORD scan = OemKeyScan(BYTE(oem));
      ASSERT_NE(scan, kNone);
      EXPECT_EQ(scan & 0xFFFF, MapVirtualKeyA(BYTE(key), MAPVK_VK_TO_VSC));
      EXPECT_EQ(scan >> 16, DWORD(BYTE(key >> 8)));
    }
  }
}

// Typing each printable ASCII character with the key and shift state that VkKeyScanA names gives
// back that character on the US layout.
TEST_F(LayoutTest, UsKeysTypeBackTheirCharacters) {
  for (int c = 0x20; c < 0x7F; ++c) {
    sim::ClearLog();
    const SHORT key = VkKeyScanA(char(c));
    ASSERT_NE(key, -1) << c;
    ASSERT_EQ((key >> 8) & ~1, 0) << "only Shift is needed on the US layout";
    const bool shift = (key >> 8) & 1;
    if (shift) keybd_event(VK_SHIFT, 0x2A, 0, 0);
    keybd_event(BYTE(key), 0, 0, 0);
    keybd_event(BYTE(key), 0, KEYEVENTF_KEYUP, 0);
    if (shift) keybd_event(VK_SHIFT, 0x2A, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(sim::TypedText(), std::string(1, char(c))) << c;
  }
}

TEST_F(LayoutTest, ControlCharacters) {
  // The OEM lookup answers with the scan code of the key that types the control character,
  // so Ctrl+Z sits where each layout has its Z.
  struct Case {
    unsigned char code;
    SHORT key;
    DWORD oemUs;
    DWORD oemDe;
  };
  const Case cases[] = {
      {0x0D, 0x000D, 0x0000001C, 0x0000001C}, {0x0A, 0x020D, 0x0002001C, 0x0002001C},
      {0x09, 0x0009, 0x0000000F, 0x0000000F}, {0x08, 0x0008, 0x0000000E, 0x0000000E},
      {0x1B, 0x001B, 0x00000001, 0x00000001}, {0x01, 0x0241, 0x0002001E, 0x0002001E},
      {0x03, 0x0243, 0x0002002E, 0x0002002E}, {0x07, 0x0247, 0x00020022, 0x00020022},
      {0x1A, 0x025A, 0x0002002C, 0x00020015}, {0x7F, 0x0208, 0x0002000E, 0x0002000E},
  };
  for (Layout layout : {Layout::UsEnglish, Layout::German}) {
    sim::SetLayout(layout);
    for (const auto& c : cases) {
      EXPECT_EQ(VkKeyScanA(char(c.code)), c.key) << int(c.code);
      EXPECT_EQ(OemKeyScan(c.code), layout == Layout::UsEnglish ? c.oemUs : c.oemDe) << int(c.code);
    }
  }
}

TEST_F(LayoutTest, OemLookupRefusesWhatNoKeyTypes) {
  EXPECT_EQ(OemKeyScan(0xB0), kNone);   // a box-drawing shade
  EXPECT_EQ(OemKeyScan(0x100), kNone);  // not a byte
  sim::SetLayout(Layout::German);
  EXPECT_EQ(OemKeyScan(0xD5), kNone);   // dotless i in cp850
  // Byte 0xFC is u umlaut for VkKeyScanA but superscript three in cp850: the two lookups read
  // the same byte differently.
  EXPECT_EQ(VkKeyScanA(char(0xFC)), 0x00BA);
  EXPECT_EQ(OemKeyScan(0xFC), 0x00060004u);
}

TEST_F(LayoutTest, ScanCodesOfNamedKeys) {
  struct Case {
    UINT vk;
    UINT scan;
  };
  const Case cases[] = {
      {VK_SHIFT, 0x2A},    {VK_CONTROL, 0x1D}, {VK_MENU, 0x38},   {'A', 0x1E},
      {VK_RETURN, 0x1C},   {VK_F1, 0x3B},      {VK_F24, 0x76},    {VK_SNAPSHOT, 0x54},
      {VK_BACK, 0x0E},     {VK_TAB, 0x0F},     {VK_ESCAPE, 0x01}, {VK_SPACE, 0x39},
      {VK_DELETE, 0x53},   {VK_HOME, 0x47},    {VK_LEFT, 0x4B},   {VK_NUMLOCK, 0x45},
      {0x0A, 0},           {0x07, 0},          {0xFF, 0},         {0x1234, 0},
      {VK_NUMPAD0, 0x52},  {VK_NUMPAD0 + 1, 0x4F}, {VK_NUMPAD0 + 2, 0x50}, {VK_NUMPAD0 + 3, 0x51},
      {VK_NUMPAD0 + 4, 0x4B}, {VK_NUMPAD0 + 5, 0x4C}, {VK_NUMPAD0 + 6, 0x4D},
      {VK_NUMPAD0 + 7, 0x47}, {VK_NUMPAD0 + 8, 0x48}, {VK_NUMPAD0 + 9, 0x49},
  };
  for (Layout layout : {Layout::UsEnglish, Layout::German}) {
    sim::SetLayout(layout);
    for (const auto& c : cases) EXPECT_EQ(MapVirtualKeyA(c.vk, MAPVK_VK_TO_VSC), c.scan) << c.vk;
  }
  EXPECT_EQ(MapVirtualKeyA(VK_SHIFT, 1), 0u) << "other map types are not modelled";
}

TEST_F(LayoutTest, GermanLayoutSwapsYAndZ) {
  sim::SetLayout(Layout::German);
  EXPECT_EQ(MapVirtualKeyA('Z', MAPVK_VK_TO_VSC), 0x15u);
  EXPECT_EQ(MapVirtualKeyA('Y', MAPVK_VK_TO_VSC), 0x2Cu);
  sim::SetLayout(Layout::UsEnglish);
  EXPECT_EQ(MapVirtualKeyA('Z', MAPVK_VK_TO_VSC), 0x2Cu);
  EXPECT_EQ(MapVirtualKeyA('Y', MAPVK_VK_TO_VSC), 0x15u);
}

}  // namespace
