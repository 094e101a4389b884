// The push entries on the simulated desktop: what each types, the record it fills (and its size
// field), the endings as the component gives them, and stops and other threads.
#include <cstring>
#include <thread>

#include "tests/capi/CApiFixture.h"

namespace {

class CApiPushTest : public CApiTest {};

struct EntryCase {
  const char* name;
  typomat_int32 (*push)(typomat* handle, typomat_result* record);
  const char* typed;  // UTF-8
  typomat_int32 keysSent;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EachEntry : public CApiPushTest, public ::testing::WithParamInterface<EntryCase> {};

const typomat_char16 kGruesse[] = {'G', 'r', 0xFC, '{', 'E', 'N', 'T', 'E', 'R', '}', 0};

TEST_P(EachEntry, TypesIntoTheTargetAndFillsTheRecord) {
  typomat_result record = Record();
  EXPECT_EQ(GetParam().push(handle, &record), TYPOMAT_TYPED);
  EXPECT_EQ(sim::TypedText(), GetParam().typed);
  EXPECT_EQ(record.size, sizeof(typomat_result));
  EXPECT_EQ(record.ending, TYPOMAT_TYPED);
  EXPECT_EQ(record.keys_sent, GetParam().keysSent);
  EXPECT_EQ(record.window, target);
  EXPECT_EQ(record.window_in_front, nullptr);
  EXPECT_EQ(record.last_key, TYPOMAT_KEY_CONFIRMED);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, EachEntry, ::testing::Values(
    EntryCase{"Utf8Sequence", [](typomat* h, typomat_result* r) { return typomat_push_utf8(h, "Gr\xC3\xBC{ENTER}", -1, r); },
              "Gr\xC3\xBC\n", 4},
    EntryCase{"Utf16Sequence", [](typomat* h, typomat_result* r) { return typomat_push_utf16(h, kGruesse, -1, r); },
              "Gr\xC3\xBC\n", 4},
    // Literal text: the braces are characters, a line break is Enter.
    EntryCase{"Utf8Text", [](typomat* h, typomat_result* r) { return typomat_push_text_utf8(h, "{a}\n", -1, r); },
              "{a}\n", 4},
    EntryCase{"Utf16Text", [](typomat* h, typomat_result* r) { return typomat_push_text_utf16(h, kGruesse, -1, r); },
              "Gr\xC3\xBC{ENTER}", 10},
    // A length takes that many bytes or units, NUL or not.
    EntryCase{"Utf8Length", [](typomat* h, typomat_result* r) { return typomat_push_utf8(h, "abcdef", 3, r); }, "abc", 3},
    EntryCase{"Utf16Length", [](typomat* h, typomat_result* r) { return typomat_push_text_utf16(h, kGruesse, 2, r); },
              "Gr", 2},
    EntryCase{"LengthOverANul", [](typomat* h, typomat_result* r) { return typomat_push_text_utf8(h, "a\0b", 3, r); },
              "ab", 3}));

TEST_F(CApiPushTest, ALargerRecordGetsThisRecordsPartAndSaysSo) {
  struct Larger {
    typomat_result known;
    char tail[16];
  } larger;
  std::memset(&larger, 0x5A, sizeof larger);
  larger.known.size = sizeof larger;
  EXPECT_EQ(typomat_push_utf8(handle, "ab", -1, &larger.known), TYPOMAT_TYPED);
  EXPECT_EQ(larger.known.size, sizeof(typomat_result));
  EXPECT_EQ(larger.known.keys_sent, 2);
  for (const char byte : larger.tail) EXPECT_EQ(byte, 0x5A);
}

TEST_F(CApiPushTest, WithoutARecordThePushRunsAndLastPushTells) {
  typomat_result before = Record();
  ASSERT_EQ(typomat_last_push(handle, &before), TYPOMAT_OK);
  EXPECT_EQ(before.keys_sent, 0);
  EXPECT_EQ(before.window, nullptr);

  EXPECT_EQ(typomat_push_utf8(handle, "xyz", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(sim::TypedText(), "xyz");
  typomat_result after = Record();
  ASSERT_EQ(typomat_last_push(handle, &after), TYPOMAT_OK);
  EXPECT_EQ(after.ending, TYPOMAT_TYPED);
  EXPECT_EQ(after.keys_sent, 3);
  EXPECT_EQ(after.window, target);
}

TEST_F(CApiPushTest, EndingsComeFromTheComponent) {
  typomat_result record = Record();
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, "Nowhere"), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, &record), TYPOMAT_NO_WINDOW);
  EXPECT_EQ(record.ending, TYPOMAT_NO_WINDOW);
  EXPECT_EQ(record.window, nullptr);

  // Not UTF-8: refused at its first bad byte, nothing typed.
  ASSERT_EQ(typomat_set_text(handle, TYPOMAT_TEXT_TITLE, ""), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "ab\xFF", -1, &record), TYPOMAT_REFUSED);
  EXPECT_EQ(record.refused_at, 3);
  EXPECT_EQ(record.refused_character, 0u);
  // Outside the text mode, a character beyond the code page: that character and its place.
  EXPECT_EQ(typomat_push_utf8(handle, "a\xE6\x97\xA5", -1, &record), TYPOMAT_REFUSED);
  EXPECT_EQ(record.refused_at, 2);
  EXPECT_EQ(record.refused_character, 0x65E5u);
  EXPECT_TRUE(sim::Log().empty());

  // The target closed after the first key: the rest is not typed.
  sim::AfterKeyEvents(2, [this] { sim::DestroyWindow(target); });
  EXPECT_EQ(typomat_push_utf8(handle, "abc", -1, &record), TYPOMAT_TARGET_LOST);
  EXPECT_EQ(record.keys_sent, 1);
  EXPECT_EQ(sim::TypedText(), "a");
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(CApiPushTest, SkippedCharactersAreCounted) {
  sim::SetForeground(target);
  typomat_result record = Record();
  // The text mode types what the layout has no key for as packets, but not under a modifier.
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_SEND_TEXT, 1), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "+(\xE6\x97\xA5\xE2\x88\x91)", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(record.skipped, 2);
}

// A stop from another thread ends the push at its next step, every key released.
TEST_F(CApiPushTest, AStopFromAnotherThreadEndsThePush) {
  typomat_result record = Record();
  sim::AfterKeyEvents(1, [] { std::thread([] { typomat_stop(); }).join(); });
  EXPECT_EQ(typomat_push_utf8(handle, "+(abc)", -1, &record), TYPOMAT_INTERRUPTED);
  EXPECT_EQ(record.ending, TYPOMAT_INTERRUPTED);
  EXPECT_EQ(sim::TypedText(), "");
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(CApiPushTest, StopWhileNoPushRunsDoesNothing) {
  typomat_stop();
  EXPECT_EQ(typomat_push_utf8(handle, "a", -1, nullptr), TYPOMAT_TYPED);
}

// The component's module state belongs to one push at a time: another thread is told so, on
// every entry that reaches a handle, and its call changes nothing.
TEST_F(CApiPushTest, AnotherThreadIsBusyWhileAPushRuns) {
  typomat* other = nullptr;
  ASSERT_EQ(typomat_create(&other), TYPOMAT_OK);
  std::vector<typomat_int32> answers;
  sim::AfterKeyEvents(1, [&] {
    std::thread([&] {
      typomat* made = nullptr;
      answers = {typomat_push_utf8(other, "x", -1, nullptr), typomat_set_option(handle, TYPOMAT_OPTION_ANSI, 1),
                 typomat_set_text(other, TYPOMAT_TEXT_TITLE, "x"), typomat_set_window(other, TYPOMAT_WINDOW_TARGET, nullptr),
                 typomat_set_key_callback(other, nullptr, nullptr), typomat_destroy(other), typomat_create(&made)};
    }).join();
  });
  EXPECT_EQ(typomat_push_utf8(handle, "ab", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(answers, std::vector<typomat_int32>(7, TYPOMAT_E_BUSY));
  EXPECT_FALSE(Component().UseANSI());
  EXPECT_EQ(sim::TypedText(), "ab");
  // Once it has ended, the other thread may push.
  std::thread([&] { EXPECT_EQ(typomat_destroy(other), TYPOMAT_OK); }).join();
}

}  // namespace
