// Typing in the background: every key and character goes to the target's focused control as a
// posted message; the foreground, the system's input and the user's keys are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "tests/support/KeyLog.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktopAndModule();
    editor = sim::AddWindow("Editor");
    target = sim::AddWindow("Target");
    edit = sim::AddControl(target);
    sim::SetFocusedControl(sim::WindowThread(target), edit);
    sim::SetForeground(editor);
    component.SetWindowTitle("Target");
    component.SetBackground(true);
    log.Attach(component);
  }

  void TearDown() override {
    // Nothing went through the system's input, and the user's window kept the front.
    EXPECT_EQ(sim::KeyEvents(), std::vector<std::string>{});
    EXPECT_EQ(sim::Counts().foregroundChanges, 0u);
    EXPECT_EQ(sim::Foreground(), editor);
    for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
      EXPECT_FALSE(sim::ThreadKeyDown(sim::WindowThread(target), key)) << "left down in the target: " << key;
  }

  // The posted messages, each with " @edit", " @target" or " @other" when it went elsewhere
  // than the edit control.
  std::vector<std::string> Posted() const {
    std::vector<std::string> lines;
    for (const sim::PostedMessage& m : sim::PostedMessages())
      lines.push_back(m.line + (m.window == edit ? "" : m.window == target ? " @target" : " @other"));
    return lines;
  }

  HWND editor = nullptr;
  HWND target = nullptr;
  HWND edit = nullptr;
  TTypomat component{nullptr};
  KeyLog log;
};

TEST_F(BackgroundTest, CharactersAsCharMessagesAndNamedKeysAsKeyMessages) {
  EXPECT_EQ(component.Push("Hi{ENTER}W{BACKSPACE}d{TAB}!"), target);
  EXPECT_EQ(component.LastPush().Ending, peTyped);
  EXPECT_EQ(component.LastPush().KeysSent, 8);
  EXPECT_EQ(Posted(), (std::vector<std::string>{
                          "CHAR 48 00000001", "CHAR 69 00000001",                      // H i
                          "KEYDOWN 0D 001C0001", "KEYUP 0D C01C0001",                 // Enter
                          "CHAR 57 00000001",                                          // W
                          "KEYDOWN 08 000E0001", "KEYUP 08 C00E0001",                 // Backspace
                          "CHAR 64 00000001",                                          // d
                          "KEYDOWN 09 000F0001", "KEYUP 09 C00F0001", "CHAR 21 00000001"}));  // Tab !
  // OnKey reports as ever.
  EXPECT_EQ(log.Text(), "key H | key i | key {ENTER} | key W | key {BACKSPACE} | key d | key {TAB} | key !");
}

// A push inside one that holds Shift in the background: the Shift goes up in the outer's target
// before the inner push types, and down again there when it has ended.
TEST_F(BackgroundTest, ANestedPushGivesTheOuterItsShiftBackInItsTarget) {
  sim::AddWindow("Other");
  TTypomat inner(nullptr);
  inner.SetWindowTitle("Other");
  inner.SetBackground(true);
  sim::PostTask([&] { inner.Push("x"); });
  EXPECT_EQ(component.Push("+(a{SLEEP 5}b)"), target);
  EXPECT_EQ(Posted(), (std::vector<std::string>{
                          "KEYDOWN 10 002A0001 shift", "CHAR 41 00000001 shift",
                          "KEYUP 10 C02A0001",           // let go for the inner push
                          "CHAR 78 00000001 @other",     // its x, not shifted
                          "KEYDOWN 10 002A0001 shift",  // given back
                          "CHAR 42 00000001 shift", "KEYUP 10 C02A0001"}));
}

TEST_F(BackgroundTest, AnyCharacterArrivesWhateverTheLayout) {
  sim::SetLayout(sim::Layout::German);
  component.Push("z\xFC\x80@");  // z, u-umlaut, euro sign, at sign (AltGr+Q on the German layout)
  EXPECT_EQ(Posted(), (std::vector<std::string>{"CHAR 7A 00000001", "CHAR FC 00000001", "CHAR 20AC 00000001",
                                                "CHAR 40 00000001"}));
}

struct ChordCase {
  const char* sequence;
  std::vector<std::string> posted;
};
void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.sequence; }

class Chords : public BackgroundTest, public ::testing::WithParamInterface<ChordCase> {};

// A modifier is in the target thread's key state while the keys under it are posted, and its
// own press and release are posted too; under Alt without Ctrl they are system keys.
TEST_P(Chords, ModifiersReachTheTargetThreadsKeyState) {
  component.Push(GetParam().sequence);
  EXPECT_EQ(Posted(), GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(Background, Chords, ::testing::Values(
    ChordCase{"^a", {"KEYDOWN 11 001D0001 ctrl", "KEYDOWN 41 001E0001 ctrl", "KEYUP 41 C01E0001 ctrl",
                     "KEYUP 11 C01D0001"}},
    ChordCase{"%f", {"SYSKEYDOWN 12 20380001 alt", "SYSKEYDOWN 46 20210001 alt", "SYSKEYUP 46 E0210001 alt",
                     "SYSKEYUP 12 E0380001"}},
    // Under Shift alone a character goes as itself.
    ChordCase{"+a", {"KEYDOWN 10 002A0001 shift", "CHAR 41 00000001 shift", "KEYUP 10 C02A0001"}},
    ChordCase{"+{F2}", {"KEYDOWN 10 002A0001 shift", "KEYDOWN 71 003C0001 shift", "KEYUP 71 C03C0001 shift",
                        "KEYUP 10 C02A0001"}},
    // Alt held for a character that is skipped: its tap masked, as in front (AltMaskTest).
    ChordCase{"%\xE9", {"SYSKEYDOWN 12 20380001 alt", "SYSKEYDOWN E8 20000001 alt", "SYSKEYUP E8 E0000001 alt",
                        "SYSKEYUP 12 E0380001"}},
    // AltGr is Alt and Ctrl: keys under it are no system keys.
    ChordCase{"!e", {"SYSKEYDOWN 12 20380001 alt", "KEYDOWN 11 001D0001 ctrl+alt", "KEYDOWN 45 00120001 ctrl+alt",
                     "KEYUP 45 C0120001 ctrl+alt", "KEYUP 12 C0380001 ctrl", "KEYUP 11 C01D0001"}},
    // The extended flag of the keys a keyboard sends with E0.
    ChordCase{"{LEFT}", {"KEYDOWN 25 014B0001", "KEYUP 25 C14B0001"}},
    ChordCase{"^{END}", {"KEYDOWN 11 001D0001 ctrl", "KEYDOWN 23 014F0001 ctrl", "KEYUP 23 C14F0001 ctrl",
                         "KEYUP 11 C01D0001"}}));

TEST_F(BackgroundTest, WhereTheSystemRefusesTheKeyStateTheMessagesGoWithoutIt) {
  sim::RefuseAttach(true);
  component.Push("^a");
  EXPECT_EQ(Posted(), (std::vector<std::string>{"KEYDOWN 11 001D0001", "KEYDOWN 41 001E0001", "KEYUP 41 C01E0001",
                                                "KEYUP 11 C01D0001"}));
}

TEST_F(BackgroundTest, EachMessageGoesWhereTheFocusIsThen) {
  const HWND other = sim::AddControl(target);
  sim::AfterKeyEvents(1, [&] { sim::SetFocusedControl(sim::WindowThread(target), other); });
  component.Push("ab");
  EXPECT_EQ(Posted(), (std::vector<std::string>{"CHAR 61 00000001", "CHAR 62 00000001 @other"}));
}

// Without a focus the choice is made again for every message: a control that was the first tab
// stop and is disabled meanwhile (by the target, in answer to a key) gets no more.
TEST_F(BackgroundTest, WithoutAFocusEachMessageGoesWhereActivatingWouldPutItThen) {
  sim::SetFocusedControl(sim::WindowThread(target), nullptr);
  const HWND first = sim::AddControl(target, true);
  sim::AddControl(target, true);
  sim::AfterKeyEvents(1, [&] { sim::SetControlEnabled(first, false); });
  component.Push("ab");
  component.Push("c");
  EXPECT_EQ(Posted(), (std::vector<std::string>{"CHAR 61 00000001 @other", "CHAR 62 00000001 @other",
                                                "CHAR 63 00000001 @other"}));
  EXPECT_EQ(sim::PostedMessages()[0].window, first);
  EXPECT_NE(sim::PostedMessages()[1].window, first);
  EXPECT_EQ(sim::PostedMessages()[2].window, sim::PostedMessages()[1].window);
}

// A thread that is not in front may have no focus: the keys go where activating the window
// would put it.
TEST_F(BackgroundTest, WithoutAFocusTheFirstTabStopThenTheFirstControlThenTheWindow) {
  const struct {
    const char* title;
    int controls;  // 0 none, 1 one plain control, 2 a plain one and a tab stop
    const char* where;
  } cases[] = {{"Plain", 1, ""}, {"Dialog", 2, " @other"}, {"Bare", 0, " @target"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    sim::ClearLog();
    target = sim::AddWindow(c.title);
    edit = c.controls > 0 ? sim::AddControl(target) : nullptr;
    if (c.controls > 1) sim::AddControl(target, true);
    component.SetWindowTitle(c.title);
    component.Push("a");
    EXPECT_EQ(Posted(), std::vector<std::string>{std::string("CHAR 61 00000001") + c.where});
  }
}

TEST_F(BackgroundTest, ATargetThatClosesEndsThePushAsLost) {
  sim::AfterKeyEvents(3, [&] { sim::DestroyWindow(target); });
  EXPECT_EQ(component.Push("^(abcd)"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peTargetLost);
  EXPECT_EQ(component.LastPush().KeysSent, 1);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"KEYDOWN 11 001D0001 ctrl", "KEYDOWN 41 001E0001 ctrl",
                                                "KEYUP 41 C01E0001 ctrl"}));
}

TEST_F(BackgroundTest, ATargetThatTakesNoMessageEndsThePushAsBlocked) {
  sim::RefusePosting(true);
  EXPECT_EQ(component.Push("ab"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peBlocked);
  EXPECT_EQ(component.LastPush().KeysSent, 0);
}

TEST_F(BackgroundTest, NoWindowNoPush) {
  component.SetWindowTitle("Nothing");
  EXPECT_EQ(component.Push("a"), nullptr);
  EXPECT_EQ(component.LastPush().Ending, peNoWindow);
  EXPECT_EQ(Posted(), std::vector<std::string>{});
}

// Neither the user's held keys nor Caps Lock change what a character is, and nothing of the
// user's keyboard is touched.
TEST_F(BackgroundTest, TheUsersKeyboardIsLeftAlone) {
  sim::SetPhysicalKey(VK_SHIFT, true);
  sim::SetCapsLock(true);
  component.Push("ab");
  EXPECT_EQ(Posted(), (std::vector<std::string>{"CHAR 61 00000001", "CHAR 62 00000001"}));
  EXPECT_TRUE(sim::IsKeyDown(VK_SHIFT));
  EXPECT_TRUE(sim::CapsLockOn());
  sim::SetPhysicalKey(VK_SHIFT, false);
}

// The user's Shift reaches the target thread's key state too (as under Wine): each key press goes
// with the push's own modifiers there, and a character under the push's Shift goes as itself.
TEST_F(BackgroundTest, TheUsersShiftChangesNoKeyAndNoCharacter) {
  for (const int key : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}) sim::SetThreadKey(sim::WindowThread(target), key, true);
  component.Push("a{LEFT}+(b1){END}^c");
  EXPECT_EQ(Posted(), (std::vector<std::string>{
                          "CHAR 61 00000001 shift",                                    // as the user left it
                          "KEYDOWN 25 014B0001", "KEYUP 25 C14B0001",                  // {LEFT}: no selection
                          "KEYDOWN 10 002A0001 shift", "CHAR 42 00000001 shift",      // B
                          "CHAR 21 00000001 shift", "KEYUP 10 C02A0001",             // ! (Shift+1)
                          "KEYDOWN 23 014F0001", "KEYUP 23 C14F0001",                 // {END}
                          "KEYDOWN 11 001D0001 ctrl", "KEYDOWN 43 002E0001 ctrl", "KEYUP 43 C02E0001 ctrl",
                          "KEYUP 11 C01D0001"}));
  EXPECT_FALSE(sim::ThreadKeyDown(sim::WindowThread(target), VK_RSHIFT));
}

// Under Shift alone the character its key types there, on the target's layout; where that is
// none (a dead key), and under AltGr, the key as before.
TEST_F(BackgroundTest, UnderShiftTheCharacterOfTheKeyOnTheLayout) {
  sim::SetLayout(sim::Layout::German);
  component.Push("+(z7)");
  EXPECT_EQ(Posted(), (std::vector<std::string>{"KEYDOWN 10 002A0001 shift", "CHAR 5A 00000001 shift",
                                                "CHAR 2F 00000001 shift", "KEYUP 10 C02A0001"}));
}

TEST_F(BackgroundTest, KeyMessagesAreHeldForTheHoldTime) {
  component.SetKeyHoldTime(40);
  component.Push("{F2}");
  std::vector<DWORD> clocks;
  for (const sim::Event& event : sim::Log())
    if (event.kind == sim::EventKind::Posted) clocks.push_back(event.clock);
  ASSERT_EQ(clocks.size(), 2u);
  // The release also waits, a few milliseconds, until the target has handled the press.
  EXPECT_GE(clocks[1] - clocks[0], 40u);
  EXPECT_LT(clocks[1] - clocks[0], 60u);
}

}  // namespace
