// The colour a caption is drawn in on a coloured panel: black or white, whichever contrasts
// more with the panel (the ratio of relative luminances, as for legible text on screen).
#pragma once

#include <cstdint>

// background and the result are colour values red + green * 256 + blue * 65536.
std::uint32_t CaptionColourOn(std::uint32_t background);

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double ContrastRatio(std::uint32_t first, std::uint32_t second);
