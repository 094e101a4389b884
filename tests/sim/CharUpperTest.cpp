#include <gtest/gtest.h>

#include <string>

#include "winapi/sim/SimDesktop.h"

namespace {

TEST(CharUpperTest, Code1252Rules) {
  struct Case {
    unsigned char lower;
    unsigned char upper;
  };
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {'{', '{'},   {0xE0, 0xC0},
      {0xFC, 0xDC}, {0xFE, 0xDE}, {0xF7, 0xF7}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
      {0xFF, 0x9F}, {0xDF, 0xDF}, {0xB5, 0xB5}, {0xC0, 0xC0}, {0x80, 0x80},
  };
  for (const auto& c : cases) {
    char byte = char(c.lower);
    EXPECT_EQ(CharUpperBuffA(&byte, 1), 1u);
    EXPECT_EQ(BYTE(byte), c.upper) << int(c.lower);
  }
}

TEST(CharUpperTest, ConvertsExactlyTheGivenLength) {
  char text[] = "ab\0cd";
  EXPECT_EQ(CharUpperBuffA(text, 4), 4u);
  EXPECT_EQ(std::string(text, 5), std::string("AB\0Cd", 5));
}

}  // namespace
