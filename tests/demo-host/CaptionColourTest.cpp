// The receiver's panel captions: black or white, whichever stands out more on the panel's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "demo/CaptionColour.h"

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

struct CaptionCase {
  const char* name;
  std::uint32_t panel;  // red + green * 256 + blue * 65536
  std::uint32_t caption;
};

// Red and blue have the same channel sum but far apart luminances; the greys stand either side
// of the luminance where black and white contrast alike.
const CaptionCase Cases[] = {
    {"White", 0xFFFFFF, Black},    {"Black", 0x000000, White},       {"PureRed", 0x0000FF, Black},
    {"PureBlue", 0xFF0000, White}, {"Yellow", 0x00FFFF, Black},      {"DarkGreen", 0x008000, White},
    {"Grey75", 0x757575, White},   {"Grey76", 0x767676, Black},      {"Silver", 0xC0C0C0, Black},
    {"Navy", 0x800000, White},
};

class CaptionColour : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionColour, IsTheOneThatStandsOut) { EXPECT_EQ(CaptionColourOn(GetParam().panel), GetParam().caption); }

INSTANTIATE_TEST_SUITE_P(Panels, CaptionColour, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

TEST(CaptionColourContrast, BlackOnWhiteIs21AndAColourOnItselfIs1) {
  EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(White, Black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x336699, 0x336699), 1.0, 1e-12);
}

// The better of black and white reaches at least the square root of 21 on any colour: a grid
// through the colour cube, the receiver's random colours among them.
TEST(CaptionColourContrast, EveryPanelColourGetsAtLeast4Point58) {
  for (std::uint32_t red = 0; red <= 255; red += 15)
    for (std::uint32_t green = 0; green <= 255; green += 15)
      for (std::uint32_t blue = 0; blue <= 255; blue += 15) {
        const std::uint32_t panel = red | green << 8 | blue << 16;
        const std::uint32_t caption = CaptionColourOn(panel);
        const std::uint32_t other = caption == Black ? White : Black;
        ASSERT_GE(ContrastRatio(panel, caption), std::sqrt(21.0) - 1e-9) << std::hex << panel;
        ASSERT_GE(ContrastRatio(panel, caption), ContrastRatio(panel, other)) << std::hex << panel;
      }
}

}  // namespace
