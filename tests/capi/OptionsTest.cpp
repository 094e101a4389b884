// The options: each number option reaches its property of the component, and the options that
// the C layer applies itself (the target window, the activation, the window that gets the
// focus back, a title beyond the code page) do what the component's own would.
#include <functional>

#include "tests/capi/CApiFixture.h"

namespace {

// Adds nothing to CApiTest; the separate name groups these tests and gives the parameterized
// fixture below a base. The tests set state through the C handle and read it back through
// Component(), the C++ object behind that handle.
class OptionsTest : public CApiTest {};

// One row of the table. The property returns long long so that flags, signed numbers and DWORDs
// can all be compared with the same two fields: a key delay of -1 is still -1 after widening. The
// value has to differ from defaultValue, or the row would pass even if the option were never
// stored.
struct NumberCase {
  const char* name;
  typomat_int32 option;
  typomat_int32 value;
  std::function<long long(TTypomat&)> property;
  long long defaultValue;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberOption : public OptionsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberOption, ReachesItsProperty) {
  // Reading the default first shows that the value found after the call was put there by the call.
  EXPECT_EQ(GetParam().property(Component()), GetParam().defaultValue);
  EXPECT_EQ(typomat_set_option(handle, GetParam().option, GetParam().value), TYPOMAT_OK);
  EXPECT_EQ(GetParam().property(Component()), GetParam().value);
}

// With no name generator the tests are numbered from 0 in the order of these rows, so inserting a
// row in the middle renumbers those after it. TrackTarget is set to 0 because it is on by default.
INSTANTIATE_TEST_SUITE_P(Options, NumberOption, ::testing::Values(
    NumberCase{"TitleMatch", TYPOMAT_OPTION_TITLE_MATCH, TYPOMAT_PARTIAL_MATCH, [](TTypomat& c) { return c.TitleMatch(); }, 0},
    NumberCase{"ProcessId", TYPOMAT_OPTION_PROCESS_ID, 4711, [](TTypomat& c) { return c.WindowProcessId(); }, 0},
    NumberCase{"TrackTarget", TYPOMAT_OPTION_TRACK_TARGET, 0, [](TTypomat& c) { return c.TrackTarget(); }, 1},
    NumberCase{"ReturnFocus", TYPOMAT_OPTION_RETURN_FOCUS, 1, [](TTypomat& c) { return c.ReturnFocus(); }, 0},
    NumberCase{"KeyDelay", TYPOMAT_OPTION_KEY_DELAY, -1, [](TTypomat& c) { return c.KeyDelay(); }, 0},
    NumberCase{"HoldTime", TYPOMAT_OPTION_HOLD_TIME, 30, [](TTypomat& c) { return c.KeyHoldTime(); }, 0},
    NumberCase{"Background", TYPOMAT_OPTION_BACKGROUND, 1, [](TTypomat& c) { return c.Background(); }, 0},
    NumberCase{"Ansi", TYPOMAT_OPTION_ANSI, 1, [](TTypomat& c) { return c.UseANSI(); }, 0},
    NumberCase{"SendText", TYPOMAT_OPTION_SEND_TEXT, 1, [](TTypomat& c) { return c.SendText(); }, 0},
    NumberCase{"WaitTime", TYPOMAT_OPTION_WAIT_TIME, 2000, [](TTypomat& c) { return c.WaitForWindow(); }, 0},
    NumberCase{"BusyTimeout", TYPOMAT_OPTION_BUSY_TIMEOUT, 1500, [](TTypomat& c) { return c.BusyTimeout(); }, 60000},
    NumberCase{"ExtendedNotation", TYPOMAT_OPTION_EXTENDED_NOTATION, 1, [](TTypomat& c) { return c.ExtendedNotation(); }, 0},
    NumberCase{"ScanCodes", TYPOMAT_OPTION_SCAN_CODES, 1, [](TTypomat& c) { return c.ScanCodes(); }, 0},
    NumberCase{"KeyArrivalTimeout", TYPOMAT_OPTION_KEY_ARRIVAL_TIMEOUT, 5000,
               [](TTypomat& c) { return c.KeyArrivalTimeout(); }, 30000}));

// -1 is the busy wait without a bound.
TEST_F(OptionsTest, ABusyTimeoutOfMinusOneHasNoBound) {
  // -1 converted to a DWORD is 0xFFFFFFFF, the value of INFINITE. -2 must be refused, as the same
  // conversion would turn it into a finite wait of some 49 days.
  EXPECT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_BUSY_TIMEOUT, -1), TYPOMAT_OK);
  EXPECT_EQ(Component().BusyTimeout(), INFINITE);
  EXPECT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_BUSY_TIMEOUT, -2), TYPOMAT_E_BAD_VALUE);
}

// A process id is a DWORD: all its 32 bits come through.
TEST_F(OptionsTest, AProcessIdKeepsAllItsBits) {
  // As a signed 32-bit number 0xFFFFFFFC is -4, so this option cannot refuse negative values the
  // way the busy timeout does.
  EXPECT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_PROCESS_ID, static_cast<typomat_int32>(0xFFFFFFFCu)), TYPOMAT_OK);
  EXPECT_EQ(Component().WindowProcessId(), 0xFFFFFFFCu);
}

// Each step adds one condition to those already set, so the order matters. The window has process
// id 7, and both its title and its class are matched without regard to case.
TEST_F(OptionsTest, TitleClassAndProcessChooseTheTarget) {
  const HWND other = sim::AddWindow("Other Window", 7);
  sim::SetWindowClass(other, "OtherClass");
  typomat_result record = Record();
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "other"), TYPOMAT_OK);
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_TITLE_MATCH, TYPOMAT_START_MATCH), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.window, other);

  // Both must hold: the title and the class, then the title and the process.
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_CLASS, "SimWindow"), TYPOMAT_OK);
  // The title still fits the window, but its class is OtherClass, so nothing matches.
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_NO_WINDOW);
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_CLASS, "otherclass"), TYPOMAT_OK);
  // The class fits again by now, so only the process id, 1 instead of 7, can cause the next miss.
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_PROCESS_ID, 1), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_NO_WINDOW);
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_PROCESS_ID, 7), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.window, other);
}

// A title in UTF-8: one the code page holds is WindowTitle, any other the wide title.
TEST_F(OptionsTest, ATitleBeyondTheCodePageIsFoundByItsWideTitle) {
  // The window starts with an empty title and gets its real one only in wide form, so that the
  // wide title alone can find it.
  const HWND wide = sim::AddWindow("");
  sim::SetWindowTitleWide(wide, u"\u65E5\u672C Editor");
  // The six escaped bytes are two characters of three bytes each, U+65E5 and U+672C.
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "\xE6\x97\xA5\xE6\x9C\xAC Editor"), TYPOMAT_OK);
  EXPECT_EQ(Component().WindowTitleWide(), u"\u65E5\u672C Editor");
  typomat_result record = Record();
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.window, wide);

  // C3 A9 is U+00E9 in UTF-8 and becomes the single byte E9 in the code page. This second call
  // must also empty the wide title left by the first.
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Caf\xC3\xA9"), TYPOMAT_OK);
  EXPECT_EQ(Component().WindowTitle(), AnsiString("Caf\xE9"));
  EXPECT_TRUE(Component().WindowTitleWide().empty());
}

// The title names the fixture's own window, so typing into the other one shows that the handle
// takes precedence.
TEST_F(OptionsTest, ATargetWindowIsTypedIntoWhateverTheTitleSays) {
  const HWND chosen = sim::AddWindow("Chosen");
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Target"), TYPOMAT_OK);
  ASSERT_EQ(typomat_set_window(handle, TYPOMAT_WINDOW_TARGET, chosen), TYPOMAT_OK);
  typomat_result record = Record();
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.window, chosen);
  EXPECT_EQ(sim::Foreground(), chosen);

  // Cleared, the title chooses again.
  ASSERT_EQ(typomat_set_window(handle, TYPOMAT_WINDOW_TARGET, nullptr), TYPOMAT_OK);
  // The title set at the start was kept while the handle overrode it, so it need not be set again.
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.window, target);
}

// Without activation the keys go to whatever has the focus, and the window in front stays.
TEST_F(OptionsTest, WithoutActivationTheForegroundStays) {
  // The new window is chosen but never brought to the front, so the text lands in the fixture's
  // window, which already was.
  const HWND chosen = sim::AddWindow("Chosen");
  ASSERT_EQ(typomat_set_window(handle, TYPOMAT_WINDOW_TARGET, chosen), TYPOMAT_OK);
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_ACTIVATE, 0), TYPOMAT_OK);
  typomat_result record = Record();
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(sim::Foreground(), target);
  EXPECT_EQ(sim::TypedText(), "a");
}

// Both pushes pass a null record: the ending still comes back as the return value.
TEST_F(OptionsTest, ReturnFocusBringsTheReturnWindowBack) {
  const HWND program = sim::AddWindow("Program");
  sim::SetForeground(program);
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Target"), TYPOMAT_OK);
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_RETURN_FOCUS, 1), TYPOMAT_OK);
  // No window to return to: the focus stays where the push left it.
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(sim::Foreground(), target);

  // The first push left the target in front, so the starting position is restored before the
  // second.
  sim::SetForeground(program);
  ASSERT_EQ(typomat_set_window(handle, TYPOMAT_WINDOW_RETURN, program), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(sim::Foreground(), program);
}

// No key event may be made and the other program must stay in front; the one character arrives as
// exactly one message posted to the target.
TEST_F(OptionsTest, BackgroundPostsMessagesAndLeavesTheKeyboardAlone) {
  const HWND program = sim::AddWindow("Program");
  sim::SetForeground(program);
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Target"), TYPOMAT_OK);
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_BACKGROUND, 1), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(Keys(), "");
  ASSERT_EQ(sim::PostedMessages().size(), 1u);
  EXPECT_EQ(sim::PostedMessages()[0].window, target);
  EXPECT_EQ(sim::Foreground(), program);
}

// The window is scheduled before each push because the push keeps this thread busy until it
// returns. With the default wait of 0 the first push gives up before the window exists; a wait of
// 1000 outlasts the delay of 300.
TEST_F(OptionsTest, TheWaitTimeWaitsForTheWindow) {
  sim::PostTaskAfter(300, [] { sim::AddWindow("Late"); });
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Late"), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_NO_WINDOW);
  sim::PostTaskAfter(300, [] { sim::AddWindow("Late"); });
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_WAIT_TIME, 1000), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_TYPED);
}

}  // namespace
