// The layout's answers for a character and for a named key are asked once per layout: a long
// text costs a lookup per distinct character, and a target on another layout starts a table of
// its own while the first one's stays.
#include <gtest/gtest.h>

#include <string>

#include "component/Typomat.h"
#include "component/output/LayoutAnswers.h"
#include "tests/support/CleanState.h"
#include "tests/support/TestPush.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class LayoutAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    us = sim::AddWindow("US");
    german = sim::AddWindow("German");
    sim::SetThreadLayout(sim::WindowThread(german), sim::Layout::German);
  }
  void TearDown() override { ResetDesktopAndModule(); }

  sim::Counters PushInto(const char* title, const std::string& sequence) {
    sim::ClearLog();
    TTypomat component(nullptr);
    component.SetWindowTitle(title);
    component.Push(AnsiString(sequence));
    return sim::Counts();
  }

  HWND us = nullptr;
  HWND german = nullptr;
};

}  // namespace

TEST_F(LayoutAnswersTest, EachCharacterIsLookedUpOncePerLayout) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "zy.";
  sim::Counters counts = PushInto("US", text);
  EXPECT_EQ(counts.keyDowns, 600u);
  EXPECT_EQ(counts.characterLookups, 3u);
  EXPECT_EQ(counts.scanCodeLookups, 3u) << "the OEM lookup's scan code, once per character";

  counts = PushInto("German", text);
  EXPECT_EQ(counts.characterLookups, 3u) << "a new layout starts a table of its own";
  EXPECT_EQ(sim::TypedText(), text);

  counts = PushInto("US", text + "x");
  EXPECT_EQ(counts.characterLookups, 1u) << "the first layout's table is kept";
}

TEST_F(LayoutAnswersTest, NamedKeyScanCodesAreLookedUpOncePerLayout) {
  EXPECT_EQ(PushInto("US", "{F1 40}{ENTER 3}{NUMPAD0}").scanCodeLookups, 3u);
  EXPECT_EQ(PushInto("US", "{F1}{ENTER}").scanCodeLookups, 0u);
  EXPECT_EQ(PushInto("German", "{F1}").scanCodeLookups, 1u);
}

// The OEM lookup goes through the target's layout, where OemKeyScan knows only the calling
// thread's: for the calling thread's layout it answers as OemKeyScan does, for every byte.
TEST_F(LayoutAnswersTest, OemLookupAnswersAsOemKeyScanForEveryByte) {
  for (const sim::Layout layout : {sim::Layout::UsEnglish, sim::Layout::German}) {
    ResetDesktopAndModule();
    sim::SetLayout(layout);
    TestPush push;
    for (int byte = 0; byte < 256; ++byte) {
      const char character = static_cast<char>(byte);
      WCHAR wide = 0;
      char oem = 0;
      BOOL usedDefault = FALSE;
      DWORD expected = Typomat::NoOemAnswer;
      if (byte < 128)
        expected = OemKeyScan(static_cast<WORD>(byte));
      else if (MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1) == 1 &&
               WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, &wide, 1, &oem, 1, nullptr, &usedDefault) == 1 &&
               !usedDefault)
        expected = OemKeyScan(static_cast<unsigned char>(oem));
      const Typomat::CharacterLookup lookup = Typomat::LookUpCharacter(push, character);
      EXPECT_EQ(lookup.oem, expected) << "byte " << byte;
      EXPECT_EQ(lookup.key, VkKeyScanA(character)) << "byte " << byte;
    }
  }
}
