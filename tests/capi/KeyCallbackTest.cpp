// The key callback: every key token reported before it is sent, in UTF-8 with its modifiers;
// a rewrite of the text or the state, a skip; and an answer that cannot be used, which stops
// the push with every key released and is reported, never thrown.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/capi/CApiFixture.h"

namespace {

// The callback's context: what it was handed, and what it does with each key.
struct Listener {
  std::vector<std::string> reports;
  std::function<typomat_int32(typomat_key& key)> answer = [](typomat_key&) { return TYPOMAT_KEY_SEND; };

  static typomat_int32 TYPOMAT_CALL Callback(void* context, typomat_key* key) {
    auto& self = *static_cast<Listener*>(context);
    std::string line = key->text;
    if (key->state & TYPOMAT_SHIFT) line += " Shift";
    if (key->state & TYPOMAT_CTRL) line += " Ctrl";
    if (key->state & TYPOMAT_ALT) line += " Alt";
    self.reports.push_back(line);
    return self.answer(*key);
  }
};

class KeyCallbackTest : public CApiTest {
 protected:
  void SetUp() override {
    CApiTest::SetUp();
    ASSERT_EQ(typomat_set_key_callback(handle, &Listener::Callback, &listener), TYPOMAT_OK);
  }
  Listener listener;
};

TEST_F(KeyCallbackTest, ReportsEveryKeyInUtf8WithItsModifiers) {
  EXPECT_EQ(typomat_push_utf8(handle, "a+b^{F2}\xC3\xA9", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(listener.reports, (std::vector<std::string>{"a", "b Shift", "{F2} Ctrl", "\xC3\xA9"}));
}

TEST_F(KeyCallbackTest, RewritesTheTextAndTheState) {
  listener.answer = [](typomat_key& key) {
    if (std::string(key.text) == "a") key.text = "{TAB}";
    if (std::string(key.text) == "b") key.state = TYPOMAT_SHIFT;
    if (std::string(key.text) == "c") key.text = "\xC3\xBC";  // a character of the code page, in UTF-8
    return TYPOMAT_KEY_SEND;
  };
  EXPECT_EQ(typomat_push_utf8(handle, "abc", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(sim::TypedText(), "\tB\xC3\xBC");
  EXPECT_TRUE(sim::KeysDown().empty());
}

TEST_F(KeyCallbackTest, SkipsAKeyByItsAnswerOrAnEmptyText) {
  listener.answer = [](typomat_key& key) {
    if (std::string(key.text) == "b") return TYPOMAT_KEY_SKIP;
    if (std::string(key.text) == "c") key.text = "";
    return TYPOMAT_KEY_SEND;
  };
  typomat_result record = Record();
  EXPECT_EQ(typomat_push_utf8(handle, "abcd", -1, &record), TYPOMAT_TYPED);
  EXPECT_EQ(sim::TypedText(), "ad");
  EXPECT_EQ(record.keys_sent, 2);
}

// A character beyond the code page is reported as "?" and, left alone, typed as itself.
TEST_F(KeyCallbackTest, AKeyLeftAloneKeepsItsCharacterBeyondTheCodePage) {
  ASSERT_EQ(typomat_set_option(handle, TYPOMAT_OPTION_SEND_TEXT, 1), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "\xE6\x97\xA5", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(listener.reports, std::vector<std::string>{"?"});
  EXPECT_EQ(sim::TypedText(), "\xE6\x97\xA5");
}

struct TroubleCase {
  const char* name;
  std::function<typomat_int32(typomat_key& key)> answer;
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class Trouble : public KeyCallbackTest, public ::testing::WithParamInterface<TroubleCase> {};

// The second key's answer is bad: the push stops there, the Shift it held goes up, nothing
// more is typed, and the record tells the ending.
TEST_P(Trouble, StopsThePushAndIsReported) {
  listener.answer = [](typomat_key& key) {
    return std::string(key.text) == "b" ? GetParam().answer(key) : TYPOMAT_KEY_SEND;
  };
  typomat_result record = Record();
  EXPECT_EQ(typomat_push_utf8(handle, "+(ab)c", -1, &record), TYPOMAT_E_CALLBACK);
  EXPECT_EQ(record.ending, TYPOMAT_INTERRUPTED);
  EXPECT_EQ(record.keys_sent, 1);
  EXPECT_EQ(sim::TypedText(), "A");
  EXPECT_TRUE(sim::KeysDown().empty());
  // The handle is as good as before.
  listener.answer = [](typomat_key&) { return TYPOMAT_KEY_SEND; };
  EXPECT_EQ(typomat_push_utf8(handle, "d", -1, nullptr), TYPOMAT_TYPED);
}

INSTANTIATE_TEST_SUITE_P(Answers, Trouble, ::testing::Values(
    TroubleCase{"UnknownAnswer", [](typomat_key&) { return 2; }},
    TroubleCase{"NegativeAnswer", [](typomat_key&) { return -1; }},
    TroubleCase{"UnknownModifier",
                [](typomat_key& key) {
                  key.state |= 8u;
                  return TYPOMAT_KEY_SEND;
                }},
    TroubleCase{"NullText",
                [](typomat_key& key) {
                  key.text = nullptr;
                  return TYPOMAT_KEY_SEND;
                }},
    TroubleCase{"TextNotUtf8",
                [](typomat_key& key) {
                  key.text = "\xC3";
                  return TYPOMAT_KEY_SEND;
                }},
    TroubleCase{"TextBeyondTheCodePage",
                [](typomat_key& key) {
                  key.text = "\xE6\x97\xA5";
                  return TYPOMAT_KEY_SEND;
                }},
    // A C++ callback that throws: caught in the DLL like the rest.
    TroubleCase{"Throws", [](typomat_key&) -> typomat_int32 { throw std::runtime_error("callback"); }}));

// The callback runs on the pushing thread and may call the DLL: set an option, push with
// another handle (a nested push), but not destroy the handle that is pushing.
TEST_F(KeyCallbackTest, MayCallTheDllButNotDestroyItsPushingHandle) {
  typomat* inner = nullptr;
  ASSERT_EQ(typomat_create(&inner), TYPOMAT_OK);
  std::vector<typomat_int32> answers;
  listener.answer = [&](typomat_key& key) {
    if (std::string(key.text) == "a") {
      answers.push_back(typomat_destroy(handle));
      answers.push_back(typomat_set_option(handle, TYPOMAT_OPTION_KEY_DELAY, 5));
      answers.push_back(typomat_push_utf8(inner, "xy", -1, nullptr));
      answers.push_back(typomat_destroy(inner));
    }
    return TYPOMAT_KEY_SEND;
  };
  EXPECT_EQ(typomat_push_utf8(handle, "ab", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_EQ(answers, (std::vector<typomat_int32>{TYPOMAT_E_BUSY, TYPOMAT_OK, TYPOMAT_TYPED, TYPOMAT_OK}));
  EXPECT_EQ(sim::TypedText(), "xyab");
  EXPECT_EQ(Component().KeyDelay(), 5);
}

TEST_F(KeyCallbackTest, ANullCallbackReportsNoMore) {
  ASSERT_EQ(typomat_set_key_callback(handle, nullptr, nullptr), TYPOMAT_OK);
  EXPECT_EQ(typomat_push_utf8(handle, "ab", -1, nullptr), TYPOMAT_TYPED);
  EXPECT_TRUE(listener.reports.empty());
  EXPECT_EQ(sim::TypedText(), "ab");
}

}  // namespace
