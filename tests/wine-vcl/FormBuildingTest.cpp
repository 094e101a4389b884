// A form built from its form-file resource, read back through the system as another program would.
#include <cstring>

#include "FormFixture.h"

namespace {
struct ControlCase {
  const char* name;
  const char* windowClass;
  int left, top, width, height;
  const char* text;
};

const ControlCase kControls[] = {
    {"Heading", "Static", 10, 6, 200, 20, "Heading"},
    {"Edit1", "Edit", 10, 32, 180, 21, "Edit text"},
    {"Memo1", "Edit", 10, 60, 180, 80, "first\r\nsecond\r\n"},
    {"Button1", "Button", 200, 32, 90, 25, "Press"},
    {"ExitButton", "Button", 200, 64, 90, 25, "E&xit"},
    {"CheckBox1", "Button", 200, 96, 120, 17, "Check me"},
    {"ListBox1", "ListBox", 10, 150, 180, 60, ""},
    {"ListView1", "SysListView32", 200, 150, 190, 80, ""},
    {"Panel1", "TypomatPanel", 10, 240, 120, 50, "Panel"},
};

bool SameClass(const std::string& a, const char* b) { return _stricmp(a.c_str(), b) == 0; }
}  // namespace

TEST_F(FormTest, EveryControlIsAWindowOfItsClassAtItsPlaceWithItsText) {
  HWND window = form->Handle();
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    auto* control = dynamic_cast<TWindowedControl*>(form->FindComponent(c.name));
    ASSERT_NE(control, nullptr);
    HWND child = control->Handle();
    EXPECT_EQ(GetParent(child), window);
    EXPECT_TRUE(SameClass(WindowClass(child), c.windowClass)) << WindowClass(child);
    RECT r = PlaceOf(child);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
    EXPECT_EQ(WindowText(child), c.text);
  }
}

TEST_F(FormTest, PublishedFieldsPointAtTheControlsOfTheirNames) {
  EXPECT_EQ(form->Edit1, form->FindComponent("Edit1"));
  EXPECT_EQ(form->Panel1, form->FindComponent("Panel1"));
  EXPECT_EQ(form->ListView1->Parent(), form);
  EXPECT_EQ(form->ComponentCount(), 9);
}

TEST_F(FormTest, TheFormIsAHiddenSingleBorderWindowWithOnlyTheSystemMenu) {
  HWND window = form->Handle();
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(WindowText(window), "Form Test Window");
  EXPECT_EQ(GetParent(window), nullptr);
  LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 120);
  EXPECT_EQ(outer.top, 90);
  EXPECT_EQ(form->Width(), outer.right - outer.left);
  EXPECT_GT(form->Width(), 400);
}

TEST_F(FormTest, StylesFollowTheControlsSettings) {
  EXPECT_TRUE(GetWindowLongA(form->Heading->Handle(), GWL_STYLE) & SS_CENTER);
  LONG memo = GetWindowLongA(form->Memo1->Handle(), GWL_STYLE);
  EXPECT_TRUE(memo & ES_MULTILINE);
  EXPECT_TRUE(memo & WS_VSCROLL);
  EXPECT_FALSE(memo & WS_HSCROLL);
  EXPECT_FALSE(GetWindowLongA(form->Edit1->Handle(), GWL_STYLE) & ES_MULTILINE);
  EXPECT_EQ(GetWindowLongA(form->CheckBox1->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
  EXPECT_EQ(SendMessageA(form->CheckBox1->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(GetWindowLongA(form->Button1->Handle(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongA(form->ExitButton->Handle(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_EQ(GetWindowLongA(form->ListView1->Handle(), GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
}

TEST_F(FormTest, ControlsTakeTheFormsFontUnlessGivenTheirOwn) {
  EXPECT_TRUE(form->Edit1->ParentFont());
  EXPECT_EQ(form->Edit1->Font()->Name(), AnsiString("MS Sans Serif"));
  EXPECT_EQ(form->Edit1->Font()->Height(), -11);
  EXPECT_FALSE(form->Heading->ParentFont());
  EXPECT_EQ(form->Heading->Font()->Height(), -16);
  EXPECT_EQ(form->Heading->Font()->Color(), clNavy);
  EXPECT_TRUE(form->Heading->Font()->Style().Contains(fsBold));
  LOGFONTA font = {};
  HFONT given = reinterpret_cast<HFONT>(SendMessageA(form->Heading->Handle(), WM_GETFONT, 0, 0));
  ASSERT_NE(given, nullptr);
  GetObjectA(given, sizeof font, &font);
  // Made at the height that the face needs here to be no wider than designed.
  TFont heading;
  heading.SetHeight(-16);
  LOGFONTA expected = {};
  GetObjectA(heading.Handle(), sizeof expected, &expected);
  EXPECT_EQ(font.lfHeight, expected.lfHeight);
  EXPECT_EQ(font.lfWeight, FW_BOLD);

  // A change of the form's font reaches the controls that follow it, not the others.
  form->Font()->SetHeight(-13);
  EXPECT_EQ(form->Edit1->Font()->Height(), -13);
  EXPECT_EQ(form->Heading->Font()->Height(), -16);
}

TEST_F(FormTest, TabOrderOfTheFormFileIsTheOrderOfTheChildWindows) {
  const char* expected[] = {"Edit1", "Button1", "Memo1", "ExitButton", "CheckBox1", "ListBox1", "ListView1", "Panel1"};
  for (int i = 0; i < 8; ++i) {
    auto* control = dynamic_cast<TWindowedControl*>(form->FindComponent(expected[i]));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->TabOrder(), i) << expected[i];
  }
  // Dialog navigation walks the child windows in stacking order.
  HWND w = GetWindow(form->Handle(), GW_CHILD);
  for (const char* name : expected) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TWindowedControl::FromHandle(w)->Name(), AnsiString(name));
    w = GetWindow(w, GW_HWNDNEXT);
  }
}

TEST_F(FormTest, ChangingATabOrderMovesTheOthersOnePlace) {
  form->CheckBox1->SetTabOrder(0);
  EXPECT_EQ(form->CheckBox1->TabOrder(), 0);
  EXPECT_EQ(form->Edit1->TabOrder(), 1);
  EXPECT_EQ(form->Button1->TabOrder(), 2);
  EXPECT_EQ(GetWindow(form->Handle(), GW_CHILD), form->CheckBox1->Handle());
}

TEST_F(FormTest, PropertiesSetAfterCreationGoStraightToTheWindows) {
  form->SetCaption("Renamed");
  EXPECT_EQ(WindowText(form->Handle()), "Renamed");
  form->Edit1->SetText("typed");
  EXPECT_EQ(WindowText(form->Edit1->Handle()), "typed");
  SetWindowTextA(form->Edit1->Handle(), "from outside");
  EXPECT_EQ(form->Edit1->Text(), AnsiString("from outside"));
  form->SetLeft(150);
  RECT r;
  GetWindowRect(form->Handle(), &r);
  EXPECT_EQ(r.left, 150);
  form->SetClientWidth(350);
  GetClientRect(form->Handle(), &r);
  EXPECT_EQ(r.right, 350);
  form->Button1->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(form->Button1->Handle()));
  form->Panel1->SetVisible(false);
  EXPECT_FALSE(GetWindowLongA(form->Panel1->Handle(), GWL_STYLE) & WS_VISIBLE);
}
