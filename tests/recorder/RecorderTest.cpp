// The recorder against the simulated desktop's low-level hook: what the user's keys (sim::UserKey)
// become as a sequence. A script is the user's keys in turn: NAME taps a key, +NAME presses it,
// -NAME lets it go, @N lets N milliseconds pass; the stop key is tapped after the script. Keys
// without @N between them come at one instant: a lock key's tap so, with a key at its instant,
// is a system's sync of its lock lights (Wine's); a user's lock tap takes time (+CAPS @60 -CAPS).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "component/notation/KeyNotation.h"
#include "component/recorder/Recorder.h"
#include "tests/support/CleanState.h"
#include "winapi/sim/SimDesktop.h"

namespace {

int KeyOf(const std::string& name) {
  static const std::map<std::string, int> keys = {
      {"SHIFT", VK_LSHIFT}, {"RSHIFT", VK_RSHIFT}, {"CTRL", VK_LCONTROL}, {"ALT", VK_LMENU}, {"RALT", VK_RMENU},
      {"ENTER", VK_RETURN}, {"TAB", VK_TAB}, {"BS", VK_BACK}, {"SPACE", VK_SPACE}, {"LEFT", VK_LEFT},
      {"RIGHT", VK_RIGHT}, {"HOME", VK_HOME}, {"DEL", VK_DELETE}, {"PAUSE", VK_PAUSE}, {"F12", 0x7B},
      {"CAPS", VK_CAPITAL}, {"NUM", VK_NUMLOCK}, {"SCROLL", VK_SCROLL}, {"NUMPAD5", 0x65}, {"VOLUP", 0xAF}, {"KANA", 0x15},
      {"GRAVE", 0xC0}, {"MINUS", 0xBD}, {"EQUALS", 0xBB}, {"LBRACKET", 0xDB}, {"RBRACKET", 0xDD},
      {"OEM5", 0xDC}, {"OEM6", 0xDD}, {"LWIN", VK_LWIN}, {"RWIN", VK_RWIN},
  };
  if (const auto found = keys.find(name); found != keys.end()) return found->second;
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
    return std::toupper(static_cast<unsigned char>(name[0]));
  ADD_FAILURE() << "no key " << name << " in the test's table";
  return 0;
}

void Play(const std::string& script) {
  std::istringstream words(script);
  std::string word;
  while (words >> word) {
    if (word[0] == '@')
      sim::SetClock(sim::Clock() + static_cast<DWORD>(std::stoul(word.substr(1))));
    else if (word[0] == '+' && word.size() > 1)
      sim::UserKey(KeyOf(word.substr(1)), true);
    else if (word[0] == '-' && word.size() > 1)
      sim::UserKey(KeyOf(word.substr(1)), false);
    else
      sim::UserTap(KeyOf(word));
  }
}

struct RecordCase {
  const char* name;
  sim::Layout layout;
  const char* script;
  const char* sequence;  // UTF-8
  std::vector<std::string> notes = {};
  DWORD pausesFrom = 0;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class Recording : public ::testing::TestWithParam<RecordCase> {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Editor"));
  }
};

TEST_P(Recording, WritesWhatTheUserTyped) {
  const RecordCase& c = GetParam();
  sim::SetLayout(c.layout);
  Typomat::Recorder recorder({VK_PAUSE, c.pausesFrom});
  sim::PostTask([&] { Play(std::string(c.script) + " PAUSE"); });
  EXPECT_EQ(recorder.Record(), c.sequence);
  EXPECT_EQ(recorder.Notes(), c.notes);
}

INSTANTIATE_TEST_SUITE_P(Keys, Recording, ::testing::Values(
    RecordCase{"PlainTextAsItStands", sim::Layout::UsEnglish, "+SHIFT h -SHIFT e l l o SPACE 4 2", "Hello 42"},
    // The notation's own characters in braces; parentheses outside a group are plain.
    RecordCase{"NotationCharactersEscaped", sim::Layout::UsEnglish,
               "+SHIFT EQUALS 6 5 1 GRAVE LBRACKET RBRACKET 9 0 -SHIFT", "{+}{^}{%}{!}{~}{{}{}}()"},
    RecordCase{"EnterIsTildeAndNamedKeysTheirNames", sim::Layout::UsEnglish, "a ENTER TAB BS DEL HOME NUMPAD5 b",
               "a~{TAB}{BS}{DEL}{HOME}{NUMPAD5}b"},
    RecordCase{"RunsOfANamedKeyAsACount", sim::Layout::UsEnglish, "LEFT LEFT LEFT x RIGHT ENTER ENTER",
               "{LEFT 3}x{RIGHT}~~"},
    // A key held down repeats: presses without releases.
    RecordCase{"HeldKeysRepeat", sim::Layout::UsEnglish, "+LEFT +LEFT +LEFT -LEFT +a +a -a", "{LEFT 3}aa"},
    RecordCase{"ShiftOverANamedKey", sim::Layout::UsEnglish, "+SHIFT LEFT LEFT -SHIFT x +RSHIFT TAB -RSHIFT",
               "+{LEFT 2}x+{TAB}"},
    RecordCase{"CtrlChordIsTheKeysOwnCharacter", sim::Layout::UsEnglish, "+CTRL c -CTRL +SHIFT +CTRL s -CTRL -SHIFT",
               "^c^(+s)"},
    RecordCase{"ChordsInARowShareAGroup", sim::Layout::UsEnglish, "+CTRL a x v -CTRL z", "^(axv)z"},
    RecordCase{"ModifiersNestOverOneKey", sim::Layout::UsEnglish, "+CTRL +ALT DEL -ALT +SHIFT LEFT ENTER -SHIFT -CTRL",
               "^(%{DEL})^(+({LEFT}~))"},
    RecordCase{"EnterUnderAModifierAlone", sim::Layout::UsEnglish, "+CTRL ENTER -CTRL +ALT 4 -ALT", "^{ENTER}%4"},
    RecordCase{"NotationCharacterUnderCtrl", sim::Layout::UsEnglish, "+CTRL EQUALS -CTRL", "^="},
    // German: a dead key and the letter after it are one character; the accent alone before a
    // space, and before a letter it does not go on, the accent and the letter.
    RecordCase{"DeadKeyAndALetter", sim::Layout::German, "OEM6 e +SHIFT OEM6 -SHIFT a OEM5 o",
               "\xC3\xA9\xC3\xA0\xC3\xB4"},
    RecordCase{"DeadKeyAlone", sim::Layout::German, "OEM5 SPACE OEM5 x", "{^}{^}x"},
    RecordCase{"GermanLayoutsOwnKeys", sim::Layout::German, "z y +CTRL +RALT q -RALT -CTRL", "zy@"},
    RecordCase{"CapsLockLettersAndTheKey", sim::Layout::UsEnglish, "+CAPS @60 -CAPS a +SHIFT b -SHIFT +CAPS @60 -CAPS c",
               "{CAPSLOCK}Ab{CAPSLOCK}c"},
    // Lock keys that no user pressed: a tap of no time with a key at its instant. Caps Lock's
    // still turns the letters after it, as the light did.
    RecordCase{"LockSyncBeforeAKeyIsLeftOut", sim::Layout::UsEnglish, "NUM a b", "ab"},
    RecordCase{"CapsLockSyncTurnsTheLetters", sim::Layout::UsEnglish, "CAPS a +SHIFT b -SHIFT 1", "Ab1"},
    RecordCase{"SeveralLocksSyncedAtOneKey", sim::Layout::UsEnglish, "CAPS NUM SCROLL x", "X"},
    RecordCase{"LockSyncBeforeTheStopKey", sim::Layout::UsEnglish, "a NUM", "a"},
    // The user's lock keys.
    RecordCase{"UsersLockTaps", sim::Layout::UsEnglish, "+NUM @90 -NUM a +SCROLL @70 -SCROLL", "{NUMLOCK}a{SCROLLLOCK}"},
    RecordCase{"LockTapOfNoTimeWithNoKeyAtItsInstant", sim::Layout::UsEnglish, "NUM @40 a", "{NUMLOCK}a"},
    RecordCase{"LockKeyHeldOverAKey", sim::Layout::UsEnglish, "+NUM a -NUM b", "{NUMLOCK}ab"},
    RecordCase{"ModifierHeldOverALockKey", sim::Layout::UsEnglish, "+SHIFT +NUM @80 -SHIFT -NUM a", "+{NUMLOCK}a"},
    RecordCase{"HeldLockKeyTurnsItsLightOnce", sim::Layout::UsEnglish, "+CAPS @500 +CAPS +CAPS @30 -CAPS a", "{CAPSLOCK}A"},
    RecordCase{"PausesCountFromALockKeysPress", sim::Layout::UsEnglish, "a @500 +NUM @250 -NUM b", "a{SLEEP 500}{NUMLOCK}b",
               {}, 300},
    RecordCase{"KeyWithoutANameIsSkippedWithANote", sim::Layout::UsEnglish, "a VOLUP b KANA", "ab",
               {"the key Volume Up (virtual key AF) was skipped: the notation has no name for it",
                "the key with virtual key 15 was skipped: the notation has no name for it"}},
    RecordCase{"PausesFromTheThreshold", sim::Layout::UsEnglish, "a @500 b @299 c @300 LEFT LEFT", "a{SLEEP 500}bc{SLEEP 300}{LEFT 2}",
               {}, 300},
    RecordCase{"NoPausesUnlessAsked", sim::Layout::UsEnglish, "a @5000 b", "ab"},
    RecordCase{"NothingTyped", sim::Layout::UsEnglish, "+SHIFT -SHIFT", ""}));

class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    sim::SetForeground(sim::AddWindow("Editor"));
  }
};

// The keys a program sends are not the user's.
TEST_F(RecorderTest, InjectedKeysAreNotRecorded) {
  Typomat::Recorder recorder({});
  TTypomat typomat(nullptr);
  sim::PostTask([&] {
    Play("a");
    typomat.Push("+(xy){LEFT}");
    Play("b PAUSE");
  });
  EXPECT_EQ(recorder.Record(), "ab");
  EXPECT_EQ(sim::TypedText(), "XY");
}

// Caps Lock as the user left it before the recorder started, a program whose key state has
// read none of the user's keys: the letters as they came out, and pushed again, the same text.
struct CapsAtStartCase {
  const char* name;
  bool capsOn;
  const char* script;
  const char* sequence;
  const char* replayed;
};

void PrintTo(const CapsAtStartCase& c, std::ostream* os) { *os << c.name; }

class CapsLockAtTheStart : public RecorderTest, public ::testing::WithParamInterface<CapsAtStartCase> {};

TEST_P(CapsLockAtTheStart, LettersAsTheyCameOut) {
  const CapsAtStartCase& c = GetParam();
  if (c.capsOn) sim::UserTap(VK_CAPITAL);
  sim::StartProgramAfresh();
  Typomat::Recorder recorder({});
  sim::PostTask([&] { Play(std::string(c.script) + " PAUSE"); });
  const std::string sequence = recorder.Record();
  EXPECT_EQ(sequence, c.sequence);
  sim::ClearLog();
  TTypomat typomat(nullptr);
  typomat.Push(AnsiString(sequence));
  EXPECT_EQ(sim::TypedText(), c.replayed);
}

INSTANTIATE_TEST_SUITE_P(Recorder, CapsLockAtTheStart, ::testing::Values(
    CapsAtStartCase{"On", true, "a b +SHIFT c -SHIFT 1", "ABc1", "ABc1"},
    CapsAtStartCase{"Off", false, "a b +SHIFT c -SHIFT 1", "abC1", "abC1"},
    CapsAtStartCase{"OnThenTapped", true, "a +CAPS @60 -CAPS b", "A{CAPSLOCK}b", "Ab"}));

// Another stop key; Pause is then a key like any other. No window receives the stop key.
TEST_F(RecorderTest, TheStopKeyIsNeitherRecordedNorPassedOn) {
  Typomat::Recorder recorder({0x7B, 0});
  sim::PostTask([] { Play("PAUSE a F12 b"); });
  EXPECT_EQ(recorder.Record(), "{PAUSE}a");
  EXPECT_FALSE(sim::IsKeyDown(0x7B));
}

// Ctrl+C in the console asks for the stop: that chord is not part of what was recorded.
TEST_F(RecorderTest, AStopRequestLeavesOutTheCtrlCThatAskedForIt) {
  Typomat::Recorder recorder({});
  sim::PostTask([&] {
    Play("+CTRL a -CTRL b +CTRL c");
    recorder.RequestStop();
    Play("-CTRL d");
  });
  EXPECT_EQ(recorder.Record(), "^ab");
}

// A lock key's tap of no time with nothing at its instant, the last thing before a stop
// request: no system's sync, since none comes without a key.
TEST_F(RecorderTest, ALockTapRightBeforeAStopRequestIsWritten) {
  Typomat::Recorder recorder({});
  sim::PostTask([&] {
    Play("a NUM");
    recorder.RequestStop();
  });
  EXPECT_EQ(recorder.Record(), "a{NUMLOCK}");
}

TEST_F(RecorderTest, OneRecordingAtATimeAndTheHookGoesWithIt) {
  Typomat::Recorder outer({});
  Typomat::Recorder inner({});
  std::string refusal;
  sim::PostTask([&] {
    try {
      inner.Record();
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    Play("a PAUSE");
  });
  EXPECT_EQ(outer.Record(), "a");
  EXPECT_EQ(refusal, "a recording is running already");
  // Unhooked: the user's keys go by unseen.
  sim::UserTap('Q');
  EXPECT_EQ(outer.Sequence(), "a");
}

// Told once the keyboard is watched: what the user types from then on is recorded.
TEST_F(RecorderTest, WatchingIsToldOnceTheHookIsIn) {
  Typomat::Recorder recorder({});
  int told = 0;
  sim::PostTask([] { Play("b PAUSE"); });
  EXPECT_EQ(recorder.Record([&] {
    ++told;
    sim::UserTap('A');
  }), "ab");
  EXPECT_EQ(told, 1);
}

// Every key name the recorder writes is the notation's name for that very key.
TEST(RecordedKeyNames, AreTheNotationsNamesForTheSameKey) {
  for (int vk = 1; vk < 255; ++vk) {
    const char* name = Typomat::RecordedKeyName(static_cast<BYTE>(vk));
    if (name != nullptr) {
      EXPECT_EQ(Typomat::KeyNameToVk(AnsiString(name)), vk) << name;
    }
  }
}

// A Windows key held over other keys: the extended notation says it, and a push in that reading
// gives the same keys back; the classic notation writes a tap. Alone it is a tap in both.
struct WindowsKeyCase {
  const char* name;
  const char* script;
  const char* extended;
  const char* classic;
  const char* replayed;  // the key events the extended sequence pushes
};

void PrintTo(const WindowsKeyCase& c, std::ostream* os) { *os << c.name; }

class WindowsKey : public RecorderTest, public ::testing::WithParamInterface<WindowsKeyCase> {};

std::string Record(const std::string& script, bool extended) {
  Typomat::Recorder recorder({VK_PAUSE, 0, extended});
  sim::PostTask([&] { Play(script + " PAUSE"); });
  return recorder.Record();
}

TEST_P(WindowsKey, IsWrittenInTheReadingAskedFor) {
  const WindowsKeyCase& c = GetParam();
  EXPECT_EQ(Record(c.script, false), c.classic);
  const std::string sequence = Record(c.script, true);
  EXPECT_EQ(sequence, c.extended);
  sim::ClearLog();
  TTypomat typomat(nullptr);
  typomat.SetExtendedNotation(true);
  typomat.Push(AnsiString(sequence));
  EXPECT_EQ(typomat.LastPush().Ending, peTyped);
  std::string events;
  for (const std::string& line : sim::KeyEvents()) events += (events.empty() ? "" : " | ") + line;
  EXPECT_EQ(events, c.replayed);
  EXPECT_TRUE(sim::KeysDown().empty());
}

INSTANTIATE_TEST_SUITE_P(Chords, WindowsKey, ::testing::Values(
    WindowsKeyCase{"WinR", "+LWIN r -LWIN", "{LWIN DOWN}r{LWIN UP}", "{LEFTWIN}r",
                   "down 5B 5B ext | down 52 13 | up 52 13 | up 5B 5B ext"},
    WindowsKeyCase{"RightWinOverTwoKeys", "+RWIN e LEFT -RWIN x", "{RWIN DOWN}e{LEFT}{RWIN UP}x", "{RIGHTWIN}e{LEFT}x",
                   "down 5C 5C ext | down 45 12 | up 45 12 | down 25 4B ext | up 25 4B ext | up 5C 5C ext"
                   " | down 58 2D | up 58 2D"},
    WindowsKeyCase{"WinAndShiftS", "+SHIFT +LWIN s -LWIN -SHIFT", "{LWIN DOWN}S{LWIN UP}", "+{LEFTWIN}S",
                   "down 5B 5B ext | down 10 2A | down 53 1F | up 53 1F | up 10 2A | up 5B 5B ext"},
    WindowsKeyCase{"WinAloneIsATap", "LWIN a", "{LEFTWIN}a", "{LEFTWIN}a", "down 5B 5B ext | up 5B 5B ext | down 41 1E | up 41 1E"}));

// What the user typed, recorded and pushed again, types the same text: every printable ASCII
// character, typed with the keys the layout has for it.
TEST_F(RecorderTest, ARecordedTextReplaysToTheSameText) {
  std::string text;
  for (char c = ' '; c < 0x7F; ++c) text += c;
  text += "\nend";
  Typomat::Recorder recorder({});
  sim::PostTask([&] {
    for (const char c : text) {
      if (c == '\n') {
        sim::UserTap(VK_RETURN);
        continue;
      }
      const SHORT key = VkKeyScanA(c);
      if (key & 0x100) sim::UserKey(VK_LSHIFT, true);
      sim::UserTap(key & 0xFF);
      if (key & 0x100) sim::UserKey(VK_LSHIFT, false);
    }
    sim::UserTap(VK_PAUSE);
  });
  const std::string sequence = recorder.Record();
  sim::ClearLog();
  TTypomat typomat(nullptr);
  typomat.Push(AnsiString(sequence));
  EXPECT_EQ(sim::TypedText(), text) << sequence;
}

}  // namespace
