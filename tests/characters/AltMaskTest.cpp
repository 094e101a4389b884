// Alt pressed and let go with no key between is a tap, which opens a window's menu (and the
// keys after it go there). Where the push held Alt for a token of which nothing was sent under
// it, an unassigned key's tap (E8) goes before Alt's release; a tap the sequence asks for itself
// stays a tap, and so does an Alt that had a key under it.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "tests/support/TargetInFront.h"
#include "winapi/sim/SimDesktop.h"

namespace {

struct MaskCase {
  const char* sequence;
  const char* log;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << '"' << c.sequence << '"'; }

using AltMask = TargetInFront;

class AltTaps : public TargetInFront, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(AltTaps, MaskedOnlyWhereNothingWasSentForTheToken) {
  component.Push(GetParam().sequence);
  EXPECT_EQ(log.Text(), GetParam().log);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, AltTaps, ::testing::Values(
    // A character skipped under Alt (no packet under a held modifier), alone or in braces.
    MaskCase{"%\xE9", "down 12 38 | key \xE9 Alt | down E8 00 | up E8 00 | up 12 38"},
    MaskCase{"%{\xE9}", "down 12 38 | key \xE9 Alt | down E8 00 | up E8 00 | up 12 38"},
    // An escape without digits presses Alt for nothing.
    MaskCase{"{\\x}", "key {\\X} | down 12 38 | down E8 00 | up E8 00 | up 12 38"},
    // A key under the same Alt: no tap to mask, before the skipped character or after it.
    MaskCase{"%(\xE9" "a)", "down 12 38 | key \xE9 Alt | key a Alt | down 41 1E | up 41 1E | up 12 38"},
    MaskCase{"%(a\xE9)", "down 12 38 | key a Alt | down 41 1E | up 41 1E | key \xE9 Alt | up 12 38"},
    MaskCase{"%{F10}", "down 12 38 | key {F10} Alt | down 79 44 | up 79 44 | up 12 38"},
    // AltGr's Ctrl goes down after its Alt.
    MaskCase{"!\xE9", "down 12 38 | down 11 1D | key \xE9 Ctrl+Alt | up 12 38 | up 11 1D"},
    // The sequence's own taps, with no token under them.
    MaskCase{"%", "down 12 38 | up 12 38"},
    MaskCase{"%()", "down 12 38 | up 12 38"},
    MaskCase{"{LEFTWIN}", "key {LEFTWIN} | down 5B 5B ext | up 5B 5B ext"},
    // Only Alt opens a menu.
    MaskCase{"+\xE9", "down 10 2A | key \xE9 Shift | up 10 2A"}));

// A token its handler cancels sends nothing under the Alt held for it.
TEST_F(AltMask, AltOfATokenTheHandlerCancelledIsMasked) {
  log.rewrite = [](AnsiString& key, TShiftState&) { key = AnsiString(); };
  component.Push("%a");
  EXPECT_EQ(log.Text(), "down 12 38 | key a Alt | down E8 00 | up E8 00 | up 12 38");
}

// A push inside another lets go of the outer one's Alt in the outer's target: masked where the
// outer push had sent nothing under it; pressed again, it goes on as before.
TEST_F(AltMask, TheOuterPushsAltLetGoForAnInnerPushIsMasked) {
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Target");
  sim::PostTaskAfter(5, [&] { inner.Push("x"); });
  component.Push("%({SLEEP 20}a)");
  EXPECT_EQ(sim::KeyEvents(), (std::vector<std::string>{"down 12 38", "down E8 00", "up E8 00", "up 12 38",
                                                        "down 58 2D", "up 58 2D",
                                                        "down 12 38", "down 41 1E", "up 41 1E", "up 12 38"}));
}

}  // namespace
