// What each standard control holds, read back through its window.
#include "FormFixture.h"
#include "tests/wine-support/Clipboard.h"
#include "vcl/SysUtils.h"

namespace {
std::string ListViewText(HWND view, int row, int column) {
  char text[256] = {};
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(view, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

COLORREF PixelOf(HWND window, int x, int y) {
  UpdateWindow(window);
  HDC dc = GetDC(window);
  COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}
}  // namespace

TEST_F(FormTest, ListBoxAppendsLastAndRefusesAnInvalidIndex) {
  TControlStrings* items = form->ListBox1->Items();
  ASSERT_EQ(items->Count(), 2);
  items->Add("three");
  HWND box = form->ListBox1->Handle();
  EXPECT_EQ(SendMessageA(box, LB_GETCOUNT, 0, 0), 3);
  char text[32] = {};
  SendMessageA(box, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "three");
  EXPECT_EQ(items->Strings(0), AnsiString("one"));

  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
  try {
    items->Strings(form->ListBox1->ItemIndex());
    FAIL() << "no index error";
  } catch (const EListError& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
  }
  EXPECT_THROW(items->Strings(3), EListError);

  form->ListBox1->SetItemIndex(1);
  EXPECT_EQ(SendMessageA(box, LB_GETCURSEL, 0, 0), 1);
  items->Clear();
  EXPECT_EQ(SendMessageA(box, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
}

TEST_F(FormTest, ListBoxItemHeightComesFromTheFormFile) {
  EXPECT_EQ(SendMessageA(form->ListBox1->Handle(), LB_GETITEMHEIGHT, 0, 0), 13);
}

TEST_F(FormTest, ListViewShowsColumnsAndRowsWithSubItemsInOrder) {
  HWND view = form->ListView1->Handle();
  char caption[32] = {};
  LVCOLUMNA column = {};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.pszText = caption;
  column.cchTextMax = sizeof caption;
  ASSERT_TRUE(SendMessageA(view, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)));
  EXPECT_STREQ(caption, "Key");
  EXPECT_EQ(column.cx, 100);
  EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);
  EXPECT_EQ(SendMessageA(view, LVM_GETCOLUMNWIDTH, 0, 0), 0);

  TListItem* row = form->ListView1->Items()->Add();
  row->SubItems()->Add("{F3}");
  row->SubItems()->Add("True");
  TListItem* second = form->ListView1->Items()->Add();
  second->SetCaption("own");
  second->SubItems()->Add("H");
  EXPECT_EQ(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(ListViewText(view, 0, 0), "");
  EXPECT_EQ(ListViewText(view, 0, 1), "{F3}");
  EXPECT_EQ(ListViewText(view, 0, 2), "True");
  EXPECT_EQ(ListViewText(view, 1, 0), "own");
  EXPECT_EQ(ListViewText(view, 1, 1), "H");

  form->ListView1->Items()->Clear();
  EXPECT_EQ(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(form->ListView1->Items()->Count(), 0);
  EXPECT_THROW(form->ListView1->Items()->Item(0), EListError);
}

// Rows added during an update are drawn only once the last of nested updates has ended.
TEST_F(FormTest, ListViewDrawsRowsAddedDuringAnUpdateWhenTheLastUpdateEnds) {
  ASSERT_TRUE(Activate(*form));
  HWND view = form->ListView1->Handle();
  TListItems* items = form->ListView1->Items();
  // Any pixel on the first row's middle line in other than the list's background.
  auto firstRowDrawn = [&] {
    RECT row = {};
    row.left = LVIR_BOUNDS;
    if (!SendMessageA(view, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row))) return false;
    HDC dc = GetDC(view);
    const COLORREF background = ColorToRGB(form->ListView1->Color());
    bool drawn = false;
    for (int x = 0; x < 100 && !drawn; ++x) drawn = GetPixel(dc, x, (row.top + row.bottom) / 2) != background;
    ReleaseDC(view, dc);
    return drawn;
  };
  items->BeginUpdate();
  items->BeginUpdate();
  for (int i = 0; i < 3; ++i) items->Add()->SubItems()->Add("WWWWWW");
  PumpFor(100);
  EXPECT_FALSE(firstRowDrawn());
  items->EndUpdate();
  PumpFor(100);
  EXPECT_FALSE(firstRowDrawn()) << "drawn while the outer update still runs";
  items->EndUpdate();
  PumpFor(100);
  EXPECT_TRUE(firstRowDrawn());
  EXPECT_EQ(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(ListViewText(view, 2, 1), "WWWWWW");
  // An end without a beginning is ignored: the next update still suspends drawing.
  items->EndUpdate();
  items->Clear();
  items->BeginUpdate();
  items->Add()->SubItems()->Add("WWWWWW");
  PumpFor(100);
  EXPECT_FALSE(firstRowDrawn());
  items->EndUpdate();
}

TEST_F(FormTest, MemoLinesAndText) {
  TControlStrings* lines = form->Memo1->Lines();
  ASSERT_EQ(lines->Count(), 2);
  EXPECT_EQ(lines->Strings(1), AnsiString("second"));
  lines->Add("third");
  EXPECT_EQ(WindowText(form->Memo1->Handle()), "first\r\nsecond\r\nthird\r\n");
  form->Memo1->Clear();
  EXPECT_EQ(WindowText(form->Memo1->Handle()), "");
  EXPECT_EQ(lines->Count(), 0);
}

TEST_F(FormTest, CheckBoxStateIsTheWindowsState) {
  EXPECT_TRUE(form->CheckBox1->Checked());
  SendMessageA(form->CheckBox1->Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_FALSE(form->CheckBox1->Checked());
  form->CheckBox1->SetChecked(true);
  EXPECT_EQ(SendMessageA(form->CheckBox1->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(FormTest, PanelPaintsItsColourAndChangesItAtOnce) {
  ASSERT_TRUE(Activate(*form));
  HWND panel = form->Panel1->Handle();
  EXPECT_EQ(PixelOf(panel, 8, 8), RGB(255, 0, 0));
  form->Panel1->SetColor(0x00336699);
  EXPECT_EQ(PixelOf(panel, 8, 8), RGB(0x99, 0x66, 0x33));
  // The bevel is drawn at the edge, not in the colour.
  EXPECT_NE(PixelOf(panel, 0, 0), RGB(0x99, 0x66, 0x33));
}

TEST_F(FormTest, ButtonClickRaisesOnClickAndTheHintIsATooltip) {
  int clicks = 0;
  form->onButton1 = [&] { ++clicks; };
  SendMessageA(form->Button1->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  HWND tip = form->ToolTipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  char text[64] = {};
  TTTOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.hwnd = form->Handle();
  info.uId = reinterpret_cast<UINT_PTR>(form->Button1->Handle());
  info.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_STREQ(text, "Press it");
}

namespace {
// Puts text on the clipboard and pastes it into the control, as Ctrl+V would.
void Paste(HWND control, const std::string& text) {
  ASSERT_TRUE(PutOnClipboard(control, text));
  SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessageA(control, WM_PASTE, 0, 0);
}
}  // namespace

// 100,000 characters: for a memo in lines of 50 with their line breaks, as text arrives there.
std::string LongText(bool lines) {
  std::string text;
  while (text.size() < 100000) text += lines ? std::string(48, 'k') + "\r\n" : std::string(50, 'k');
  return text;
}

// MaxLength 0 is no limit at all, not the control's own default of 30,000 characters.
TEST_F(FormTest, EditAndMemoTakeAsMuchPastedTextAsMaxLengthAllows) {
  struct Case {
    const char* name;
    TCustomEdit* control;
    int maxLength;
    int kept;
  };
  const Case cases[] = {
      {"edit, no limit", form->Edit1, 0, 100000},
      {"memo, no limit", form->Memo1, 0, 100000},
      {"edit, limit 5", form->Edit1, 5, 5},
      {"memo, limit 40000", form->Memo1, 40000, 40000},
      {"edit, limit lifted again", form->Edit1, 0, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.control->SetMaxLength(c.maxLength);
    Paste(c.control->Handle(), LongText(c.control == form->Memo1));
    EXPECT_EQ(GetWindowTextLengthA(c.control->Handle()), c.kept);
  }
  // Set before the window exists, the limit is applied when it is created.
  TEdit* late = new TEdit(form);
  late->SetMaxLength(7);
  late->SetParent(form);
  Paste(late->Handle(), LongText(false));
  EXPECT_EQ(GetWindowTextLengthA(late->Handle()), 7);
}
