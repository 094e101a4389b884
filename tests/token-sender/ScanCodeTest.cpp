// Key events as scan codes (ScanCodes): each goes with KEYEVENTF_SCANCODE, the scan code a
// keyboard sends for its key and its virtual key; the E0 keys with the extended-key flag; Unicode
// packets as they are. Events read "down <virtual key> <scan code>[ ext] scan".
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TargetInFront.h"

namespace {

class ScanCodeTest : public TargetInFront {
 protected:
  std::string Push(const std::string& sequence, bool scanCodes) {
    sim::ClearLog();
    component.SetScanCodes(scanCodes);
    component.SetExtendedNotation(true);
    component.Push(AnsiString(sequence));
    return Joined(sim::KeyEvents());
  }
};

struct ScanCase {
  const char* name;
  const char* sequence;
  const char* events;  // with ScanCodes
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanCodes : public ScanCodeTest, public ::testing::WithParamInterface<ScanCase> {};

// Without ScanCodes the same keys go with the same codes (the keypad's and the others the layout
// answers), only without the flag: the flag is all ScanCodes changes where the layout answers.
TEST_P(ScanCodes, CarryTheKeyboardsCodes) {
  const ScanCase& c = GetParam();
  EXPECT_EQ(Push(c.sequence, true), c.events);
  EXPECT_TRUE(sim::KeysDown().empty());
  std::string plain = c.events;
  for (std::size_t at; (at = plain.find(" scan")) != std::string::npos;) plain.erase(at, 5);
  EXPECT_EQ(Push(c.sequence, false), plain);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScanCodes, ::testing::Values(
    ScanCase{"Letters", "aZ", "down 41 1E scan | up 41 1E scan | down 10 2A scan | down 5A 2C scan | up 5A 2C scan"
                              " | up 10 2A scan"},
    ScanCase{"Digits", "09", "down 30 0B scan | up 30 0B scan | down 39 0A scan | up 39 0A scan"},
    ScanCase{"Arrows", "{LEFT}{UP}", "down 25 4B ext scan | up 25 4B ext scan | down 26 48 ext scan | up 26 48 ext scan"},
    ScanCase{"KeypadDigitsAndOperators", "{NUMPAD1}{NUMPAD*}{NUMPAD/}",
             "down 61 4F scan | up 61 4F scan | down 6A 37 scan | up 6A 37 scan | down 6F 35 ext scan | up 6F 35 ext scan"},
    ScanCase{"ModifiersOfAChord", "^c", "down 11 1D scan | down 43 2E scan | up 43 2E scan | up 11 1D scan"},
    ScanCase{"RightCtrlHeld", "{RCTRL DOWN}{RCTRL UP}", "down A3 1D ext scan | up A3 1D ext scan"},
    ScanCase{"WinChord", "{LWIN DOWN}r{LWIN UP}", "down 5B 5B ext scan | down 52 13 scan | up 52 13 scan | up 5B 5B ext scan"},
    ScanCase{"SysRqUnderAlt", "%{PRTSC}", "down 12 38 scan | down 2C 54 scan | up 2C 54 scan | up 12 38 scan"},
    ScanCase{"KeypadUnderAltOfAnEscape", "{\\1}", "down 12 38 scan | down 61 4F scan | up 61 4F scan | up 12 38 scan"},
    // A key no keyboard has a code for (the line feed of a new line) goes by its virtual key alone.
    ScanCase{"NewLineFeedByItsVirtualKey", "{NL}", "down 0D 1C scan | up 0D 1C scan | down 0A 00 | up 0A 00"},
    // A packet is no key: it stays a packet.
    ScanCase{"PacketsStayPackets", "{U+20AC}", "down E7 U+20AC | up E7 U+20AC"}));

}  // namespace
