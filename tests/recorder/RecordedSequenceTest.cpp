// The recorder's strokes as the notation writes them, where the recorder's own tests cannot
// make the strokes on the simulated layouts: parentheses under modifiers, characters beyond
// the code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/recorder/Recorder.h"

namespace {

using Typomat::RecordedStroke;

RecordedStroke Char(char32_t c, bool ctrl = false, bool alt = false, bool shift = false) {
  RecordedStroke s;
  s.character = c;
  s.ctrl = ctrl;
  s.alt = alt;
  s.shift = shift;
  return s;
}

// A group's text cannot hold a parenthesis: each stands alone, in braces, under one prefix.
TEST(RecordedSequence, ParenthesesUnderModifiersStandAlone) {
  EXPECT_EQ(Typomat::WriteSequence({Char(U'a', true), Char(U'(', true), Char(U'b', true)}), "^a^{(}^b");
  EXPECT_EQ(Typomat::WriteSequence({Char(U')', true, true)}), "!{)}");
  EXPECT_EQ(Typomat::WriteSequence({Char(U'('), Char(U'x'), Char(U')')}), "(x)");
}

TEST(RecordedSequence, CharactersBeyondTheCodePageAsTheyAre) {
  EXPECT_EQ(Typomat::WriteSequence({Char(U'\u65E5'), Char(U'\U0001F600')}), "\xE6\x97\xA5\xF0\x9F\x98\x80");
}

}  // namespace
