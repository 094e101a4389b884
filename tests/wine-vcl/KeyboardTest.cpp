// Keys typed into a form, injected through the system's input queue.
#include "FormFixture.h"

namespace {
bool FocusIs(TWindowedControl* control) {
  return PumpUntil([&] { return GetFocus() == control->Handle(); }, 3000);
}
}  // namespace

TEST_F(FormTest, ShowingGivesTheFocusToTheFirstTabStopAndRaisesOnShow) {
  ASSERT_TRUE(Activate(*form));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(form->shows, 1);
  EXPECT_TRUE(FocusIs(form->Edit1));
}

TEST_F(FormTest, TabWalksTheTabOrderSkipsNonStopsAndStaysInAMemoThatWantsTabs) {
  ASSERT_TRUE(Activate(*form));
  ASSERT_TRUE(FocusIs(form->Edit1));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusIs(form->Button1));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusIs(form->Memo1));
  form->Memo1->Clear();
  PressKey(VK_TAB);
  EXPECT_TRUE(PumpUntil([&] { return form->Memo1->Text() == AnsiString("\t"); }));
  EXPECT_EQ(GetFocus(), form->Memo1->Handle());

  form->CheckBox1->SetFocus();
  ASSERT_TRUE(FocusIs(form->CheckBox1));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusIs(form->ListBox1));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusIs(form->ListView1));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusIs(form->Edit1));  // round again, past the panel

  HoldKey(VK_SHIFT);
  PressKey(VK_TAB);
  ReleaseKey(VK_SHIFT);
  EXPECT_TRUE(FocusIs(form->ListView1));
}

TEST_F(FormTest, KeyPreviewSeesAltF3AsASystemKeyWithAlt) {
  ASSERT_TRUE(Activate(*form));
  ASSERT_TRUE(FocusIs(form->Edit1));
  HoldKey(VK_MENU);
  PressKey(VK_F3);
  ReleaseKey(VK_MENU);
  PressKey(VK_F2);
  ASSERT_TRUE(PumpUntil([&] {
    for (auto& k : form->keys)
      if (k.key == VK_F2) return true;
    return false;
  }));
  bool altF3 = false;
  for (auto& k : form->keys) {
    if (k.key == VK_F3) {
      altF3 = true;
      EXPECT_TRUE(k.shift.Contains(ssAlt));
      EXPECT_FALSE(k.shift.Contains(ssShift));
      EXPECT_EQ(k.focus, form->Edit1->Handle());  // seen before the focused control
    }
    if (k.key == VK_F2) {
      EXPECT_FALSE(k.shift.Contains(ssAlt));
    }
  }
  EXPECT_TRUE(altF3);
}

TEST_F(FormTest, PreviewedKeysGoOnToTheControlUnlessTheHandlerSwallowsThem) {
  ASSERT_TRUE(Activate(*form));
  ASSERT_TRUE(FocusIs(form->Edit1));
  form->Edit1->SetText("");
  form->swallow = {'B'};
  PressKey('A');
  PressKey('B');
  PressKey('C');
  ASSERT_TRUE(PumpUntil([&] { return form->Edit1->Text().Length() >= 2; }));
  PumpFor(100);
  EXPECT_EQ(form->Edit1->Text(), AnsiString("ac"));
  int seen = 0;
  for (auto& k : form->keys)
    if (k.key == 'A' || k.key == 'B' || k.key == 'C') ++seen;
  EXPECT_EQ(seen, 3);
}

TEST_F(FormTest, AltAndTheUnderlinedLetterPressesTheButton) {
  ASSERT_TRUE(Activate(*form));
  HoldKey(VK_MENU);
  PressKey('X');
  ReleaseKey(VK_MENU);
  EXPECT_TRUE(PumpUntil([&] { return form->exitClicks == 1; }));
}

TEST_F(FormTest, ActivationReturnsTheFocusToTheControlThatHadIt) {
  ASSERT_TRUE(Activate(*form));
  form->Memo1->SetFocus();
  ASSERT_TRUE(FocusIs(form->Memo1));
  TSecondForm* other = nullptr;
  Application->CreateForm(other);
  ASSERT_TRUE(Activate(*other));
  EXPECT_TRUE(FocusIs(other->Edit1));
  ASSERT_TRUE(Activate(*form));
  EXPECT_TRUE(FocusIs(form->Memo1));
  delete other;
}
