// Expected values are worked out by hand from state = state * 22695477 + 1 (mod 2^32),
// draw = bits 16..30 of the new state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo/DemoRandom.h"

namespace {

struct SequenceCase {
  std::uint32_t seed;
  std::vector<std::uint32_t> states;  // after each draw
  std::vector<int> draws;
};

const SequenceCase kSequences[] = {
    // 1 * 22695477 + 1 = 22695478 = 0x015A4E36: bits 16..30 are 0x15A.
    {1u, {22695478u, 2156045615u, 2867233980u}, {346, 130, 10982}},
    // Seed 0 reaches state 1 first, then follows seed 1's sequence.
    {0u, {1u, 22695478u, 2156045615u}, {0, 346, 130}},
    // The product wraps; the first new state 0xFEA5xxxx has bit 31 set, which a draw drops.
    {0xFFFFFFFFu, {4272271820u, 2184312637u, 1444857250u}, {32421, 561, 22046}},
    {12345u, {1002789326u, 3785644967u, 2863258516u}, {15301, 24996, 10921}},
};

TEST(DemoRandomTest, DrawsFollowTheSeed) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.seed);
    DemoRandomGenerator generator;
    generator.Seed(c.seed);
    EXPECT_EQ(generator.State(), c.seed);
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      EXPECT_EQ(generator.Draw(), c.draws[i]) << "draw " << i;
      EXPECT_EQ(generator.State(), c.states[i]) << "draw " << i;
    }
  }
}

TEST(DemoRandomTest, ReseedingRestartsTheSequence) {
  DemoRandomGenerator generator;
  generator.Seed(12345u);
  generator.Draw();
  generator.Draw();
  generator.Seed(12345u);
  EXPECT_EQ(generator.Draw(), 15301);
}

// Seed 12345, draws 15301 24996 10921 | 23577 19316 10386 | 21959 16484 32360; each colour
// takes the low bytes of three draws as red, green, blue.
TEST(DemoRandomTest, EachColourTakesThreeDrawsAsRedGreenBlue) {
  DemoRandomGenerator generator;
  generator.Seed(12345u);
  // 197 + 164 * 256 + 169 * 65536
  EXPECT_EQ(generator.RandomColour(), 11117765u);
  // 25 + 116 * 256 + 146 * 65536
  EXPECT_EQ(generator.RandomColour(), 9597977u);
  // 199 + 100 * 256 + 104 * 65536
  EXPECT_EQ(generator.RandomColour(), 6841543u);
  EXPECT_EQ(generator.State(), 2120745414u);
}

TEST(DemoRandomTest, ColoursAndDrawsShareOneSequence) {
  DemoRandomGenerator generator;
  generator.Seed(12345u);
  generator.RandomColour();
  EXPECT_EQ(generator.Draw(), 23577);  // the fourth draw
}

}  // namespace
