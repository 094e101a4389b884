// Every entry's argument checks: a null handle, text or pointer, a length below -1, a record
// whose size field is too small, an option that is not the entry's. None types anything.
#include <functional>
#include <set>
#include <string>

#include "tests/capi/CApiFixture.h"

namespace {

class EntryArgumentsTest : public CApiTest {};

struct ArgumentCase {
  const char* name;
  std::function<typomat_int32(typomat* handle, typomat_result* record)> call;
  typomat_int32 expected;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class Refused : public EntryArgumentsTest, public ::testing::WithParamInterface<ArgumentCase> {};

const typomat_char16 kUtf16Text[] = {'a', 0};

TEST_P(Refused, WithItsCodeAndNothingTyped) {
  typomat_result record = Record();
  EXPECT_EQ(GetParam().call(handle, &record), GetParam().expected);
  EXPECT_TRUE(sim::Log().empty());
  EXPECT_EQ(sim::Foreground(), target);
}

INSTANTIATE_TEST_SUITE_P(Entries, Refused, ::testing::Values(
    ArgumentCase{"CreateWithoutPlace", [](typomat*, typomat_result*) { return typomat_create(nullptr); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"DestroyNull", [](typomat*, typomat_result*) { return typomat_destroy(nullptr); }, TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"OptionOnNull", [](typomat*, typomat_result*) { return typomat_set_option(nullptr, TYPOMAT_OPTION_ANSI, 1); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"TextOnNull", [](typomat*, typomat_result*) { return typomat_set_text(nullptr, TYPOMAT_TEXT_TITLE, nullptr); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"NullText", [](typomat* h, typomat_result*) { return typomat_set_text(h, TYPOMAT_TEXT_TITLE, nullptr); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"WindowOnNull", [](typomat*, typomat_result*) { return typomat_set_window(nullptr, TYPOMAT_WINDOW_TARGET, nullptr); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"CallbackOnNull", [](typomat*, typomat_result*) { return typomat_set_key_callback(nullptr, nullptr, nullptr); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"PushOnNull", [](typomat*, typomat_result* r) { return typomat_push_utf8(nullptr, "a", -1, r); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"PushNullSequence", [](typomat* h, typomat_result* r) { return typomat_push_utf8(h, nullptr, -1, r); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"Utf16PushNullSequence", [](typomat* h, typomat_result* r) { return typomat_push_utf16(h, nullptr, 1, r); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"TextPushOnNull", [](typomat*, typomat_result* r) { return typomat_push_text_utf8(nullptr, "a", -1, r); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"TextPushNullText", [](typomat* h, typomat_result* r) { return typomat_push_text_utf16(h, nullptr, -1, r); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"LengthBelowMinusOne", [](typomat* h, typomat_result* r) { return typomat_push_utf8(h, "a", -2, r); },
                 TYPOMAT_E_BAD_VALUE},
    ArgumentCase{"Utf16LengthBelowMinusOne",
                 [](typomat* h, typomat_result* r) { return typomat_push_text_utf16(h, kUtf16Text, -5, r); },
                 TYPOMAT_E_BAD_VALUE},
    ArgumentCase{"RecordSizeZero",
                 [](typomat* h, typomat_result* r) {
                   r->size = 0;
                   return typomat_push_utf8(h, "a", -1, r);
                 },
                 TYPOMAT_E_BAD_SIZE},
    ArgumentCase{"RecordOneByteShort",
                 [](typomat* h, typomat_result* r) {
                   r->size = sizeof(typomat_result) - 1;
                   return typomat_push_text_utf8(h, "a", -1, r);
                 },
                 TYPOMAT_E_BAD_SIZE},
    ArgumentCase{"Utf16RecordShort",
                 [](typomat* h, typomat_result* r) {
                   r->size = 4;
                   return typomat_push_utf16(h, kUtf16Text, -1, r);
                 },
                 TYPOMAT_E_BAD_SIZE},
    ArgumentCase{"LastPushOnNull", [](typomat*, typomat_result* r) { return typomat_last_push(nullptr, r); },
                 TYPOMAT_E_NULL_HANDLE},
    ArgumentCase{"LastPushWithoutRecord", [](typomat* h, typomat_result*) { return typomat_last_push(h, nullptr); },
                 TYPOMAT_E_NULL_ARGUMENT},
    ArgumentCase{"LastPushRecordShort",
                 [](typomat* h, typomat_result* r) {
                   r->size = 8;
                   return typomat_last_push(h, r);
                 },
                 TYPOMAT_E_BAD_SIZE},
    // The three kinds of option have numbers apart, so one handed to the wrong entry is refused.
    ArgumentCase{"TextOptionAsNumber", [](typomat* h, typomat_result*) { return typomat_set_option(h, TYPOMAT_TEXT_TITLE, 1); },
                 TYPOMAT_E_UNKNOWN_OPTION},
    ArgumentCase{"NumberOptionAsText",
                 [](typomat* h, typomat_result*) { return typomat_set_text(h, TYPOMAT_OPTION_ANSI, "1"); },
                 TYPOMAT_E_UNKNOWN_OPTION},
    ArgumentCase{"TextOptionAsWindow",
                 [](typomat* h, typomat_result*) { return typomat_set_window(h, TYPOMAT_TEXT_CLASS, nullptr); },
                 TYPOMAT_E_UNKNOWN_OPTION},
    ArgumentCase{"NoSuchOption", [](typomat* h, typomat_result*) { return typomat_set_option(h, 0, 0); },
                 TYPOMAT_E_UNKNOWN_OPTION},
    ArgumentCase{"NotAWindow",
                 [](typomat* h, typomat_result*) {
                   return typomat_set_window(h, TYPOMAT_WINDOW_TARGET, reinterpret_cast<void*>(0x4711));
                 },
                 TYPOMAT_E_BAD_VALUE},
    ArgumentCase{"TitleNotUtf8", [](typomat* h, typomat_result*) { return typomat_set_text(h, TYPOMAT_TEXT_TITLE, "T\xC3"); },
                 TYPOMAT_E_BAD_TEXT},
    ArgumentCase{"ClassBeyondTheCodePage",
                 [](typomat* h, typomat_result*) { return typomat_set_text(h, TYPOMAT_TEXT_CLASS, "\xE6\x97\xA5"); },
                 TYPOMAT_E_BAD_TEXT}));

// A value outside an option's range leaves the option as it was.
struct RangeCase {
  const char* name;
  typomat_int32 option;
  typomat_int32 value;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class OutOfRange : public EntryArgumentsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OutOfRange, IsRefused) {
  EXPECT_EQ(typomat_set_option(handle, GetParam().option, GetParam().value), TYPOMAT_E_BAD_VALUE);
}

INSTANTIATE_TEST_SUITE_P(Options, OutOfRange, ::testing::Values(
    RangeCase{"MatchRuleBelow", TYPOMAT_OPTION_TITLE_MATCH, -1},
    RangeCase{"MatchRuleAbove", TYPOMAT_OPTION_TITLE_MATCH, 3},
    RangeCase{"YesNoTwo", TYPOMAT_OPTION_ANSI, 2},
    RangeCase{"YesNoNegative", TYPOMAT_OPTION_ACTIVATE, -1},
    RangeCase{"HoldTimeNegative", TYPOMAT_OPTION_HOLD_TIME, -1},
    RangeCase{"WaitTimeNegative", TYPOMAT_OPTION_WAIT_TIME, -1000}));

TEST_F(EntryArgumentsTest, ARefusedValueChangesNothing) {
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_TITLE_MATCH, TYPOMAT_START_MATCH), TYPOMAT_OK);
  EXPECT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_TITLE_MATCH, 7), TYPOMAT_E_BAD_VALUE);
  EXPECT_EQ(Component().TitleMatch(), wmStartMatch);
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Target"), TYPOMAT_OK);
  EXPECT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "\xFF"), TYPOMAT_E_BAD_TEXT);
  EXPECT_EQ(Component().WindowTitle(), AnsiString("Target"));
}

// The ending texts: one for each ending and error code, each its own, and one for any other
// number; never null.
TEST(EndingText, EachCodeHasItsOwn) {
  std::set<std::string> texts;
  for (typomat_int32 code = TYPOMAT_E_INTERNAL; code <= TYPOMAT_BUSY; ++code) {
    const char* text = typomat_ending_text(code);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(texts.insert(text).second) << "code " << code << " shares \"" << text << "\"";
  }
  EXPECT_STREQ(typomat_ending_text(TYPOMAT_TYPED), "the whole sequence was sent");
  EXPECT_STREQ(typomat_ending_text(TYPOMAT_NO_WINDOW), "no window matched; nothing was typed");
  EXPECT_STREQ(typomat_ending_text(TYPOMAT_E_BAD_SIZE), "the record's size field is below the size of the record");
  EXPECT_STREQ(typomat_ending_text(TYPOMAT_BUSY + 1), "not an ending or error code of typomat.dll");
  EXPECT_STREQ(typomat_ending_text(-1000), "not an ending or error code of typomat.dll");
}

TEST(Version, IsTheProjectVersion) { EXPECT_STREQ(typomat_version(), PROJECT_VERSION_TEXT); }

}  // namespace
