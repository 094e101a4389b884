// Sequences with more different characters beyond the code page than there are free bytes are
// cut into stretches. A boundary must stand where the scanner starts a token of the outermost
// level, or the notation around it would change: every random sequence here, cut wherever it
// can be, must type exactly what the same sequence types with characters of the code page in
// place of those beyond it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "component/Typomat.h"
#include "component/notation/Interpreter.h"
#include "component/text/UnicodeText.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

// Two characters beyond the code page, and the two that stand for them in the reference run:
// ones the US layout has no key for and that upper-casing leaves alone, so both runs type
// packets in the same places and report the same key texts.
constexpr char32_t kBeyond[2] = {U'\u65E5', U'\u2211'};
constexpr char kInCodePage[2] = {'\xDF', '\xD7'};  // sharp s, multiplication sign

class StretchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Target"));
    component.SetSendText(true);
    log.Attach(component);
  }

  // The interpreter in a push of its own, with the stand-ins given.
  std::string Run(const AnsiString& text, const Typomat::WideSequence* standIns = nullptr) {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Target"));
    log.Clear();
    TestPush push(&component, standIns);
    Typomat::StartSequence(push, &component, text);
    return log.Text();
  }

  TTypomat component{nullptr};
  KeyLog log;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

TEST_F(StretchTest, BoundariesChangeNothingTheNotationDoes) {
  const std::string alphabet = "ab+^%!(){}~ 3\\xy";
  std::mt19937 random(19);
  int withBoundaries = 0;
  for (int round = 0; round < 3000; ++round) {
    std::u32string sequence;
    std::string reference;
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      const unsigned pick = random() % (alphabet.size() + 4);
      if (pick < alphabet.size()) {
        sequence += static_cast<char32_t>(alphabet[pick]);
        reference += alphabet[pick];
      } else {
        sequence += kBeyond[pick % 2];
        reference += kInCodePage[pick % 2];
      }
    }
    // One stand-in to a stretch: a boundary wherever a second character comes.
    const Typomat::WideSequence cut = Typomat::ToSequence(sequence, true, 1);
    if (cut.refusedAt != 0) continue;  // two different ones inside one group or brace
    if (cut.stretches.size() > 1) ++withBoundaries;

    std::string expected = Run(AnsiString(reference));
    for (int c = 0; c < 2; ++c) {
      char unit[8];
      std::snprintf(unit, sizeof unit, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(kInCodePage[c])));
      char beyond[8];
      std::snprintf(beyond, sizeof beyond, "U+%04X", static_cast<unsigned>(kBeyond[c]));
      expected = Replaced(Replaced(expected, unit, beyond), std::string(1, kInCodePage[c]), "?");
    }
    const std::string actual = Run(cut.text, &cut);
    ASSERT_EQ(actual, expected) << "reference sequence: " << reference;
  }
  EXPECT_GT(withBoundaries, 300);
}

// A sequence whose characters all fit needs no boundary; the stand-ins are bytes the text leaves free.
TEST_F(StretchTest, StandInsAreBytesTheTextLeavesFree) {
  const Typomat::WideSequence one = Typomat::ToSequence(U"\u20AC\u65E5{\u65E5 2}\u2211", true);
  EXPECT_EQ(one.boundary, 0);
  ASSERT_EQ(one.stretches.size(), 1u);
  ASSERT_EQ(one.stretches[0].size(), 2u);
  const unsigned char first = one.stretches[0][0].byte;
  const unsigned char second = one.stretches[0][1].byte;
  EXPECT_NE(first, 0x80);  // the euro sign's own byte is in the text
  EXPECT_EQ(one.text.str(), std::string("\x80") + char(first) + "{" + char(first) + " 2}" + char(second));
}

}  // namespace
