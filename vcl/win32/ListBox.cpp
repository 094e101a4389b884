#include <vector>

#include "vcl/SysUtils.h"
#include "vcl/win32/StdCtrls.h"

// The entries live in the LISTBOX window once there is one, before that in the control.
class TListBoxStrings : public TControlStrings {
 public:
  explicit TListBoxStrings(TListBox& box) : FBox(box) {}

  int Count() const override {
    if (!FBox.HandleAllocated()) return static_cast<int>(FBox.FPending.size());
    return static_cast<int>(Send(LB_GETCOUNT, 0, 0));
  }
  AnsiString Strings(int index) const override {
    CheckIndex(index, Count());
    if (!FBox.HandleAllocated()) return FBox.FPending[static_cast<std::size_t>(index)];
    LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    AnsiString text;
    text.SetLength(static_cast<int>(length) + 1);
    LRESULT got = Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.SetLength(got < 0 ? 0 : static_cast<int>(got));
    return text;
  }
  void SetStrings(int index, const AnsiString& value) override {
    CheckIndex(index, Count());
    int selected = FBox.ItemIndex();
    Delete(index);
    Insert(index, value);
    if (selected == index) FBox.SetItemIndex(index);
  }
  int Add(const AnsiString& value) override {
    if (!FBox.HandleAllocated()) {
      FBox.FPending.push_back(value);
      return static_cast<int>(FBox.FPending.size()) - 1;
    }
    return Checked(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(value.c_str())));
  }
  void Insert(int index, const AnsiString& value) override {
    CheckIndex(index, Count() + 1);
    if (!FBox.HandleAllocated()) {
      FBox.FPending.insert(FBox.FPending.begin() + index, value);
      return;
    }
    Checked(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(value.c_str())));
  }
  void Delete(int index) override {
    CheckIndex(index, Count());
    if (!FBox.HandleAllocated()) {
      FBox.FPending.erase(FBox.FPending.begin() + index);
      return;
    }
    Send(LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  }
  void Clear() override {
    FBox.FPending.clear();
    if (FBox.HandleAllocated()) Send(LB_RESETCONTENT, 0, 0);
  }

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(FBox.Handle(), message, wParam, lParam);
  }
  static int Checked(LRESULT result) {
    if (result == LB_ERR || result == LB_ERRSPACE) throw Exception("The list box has no room for another entry");
    return static_cast<int>(result);
  }
  TListBox& FBox;
};

TListBox::TListBox(TComponent* AOwner) : TWindowedControl(AOwner), FItems(std::make_unique<TListBoxStrings>(*this)) {
  SetTabStop(true);
  SetColor(clWindow);
  FWidth = 121;
  FHeight = 97;
}

TListBox::~TListBox() = default;

void TListBox::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "LISTBOX";
  params.ExStyle |= WS_EX_CLIENTEDGE;
  params.Style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | LBS_HASSTRINGS;
  if (FSorted) params.Style |= LBS_SORT;
  if (FMultiSelect) params.Style |= LBS_EXTENDEDSEL;
}

void TListBox::CreateWnd() {
  SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, FItemHeight);
  std::vector<AnsiString> entries;
  entries.swap(FPending);
  for (const AnsiString& entry : entries) SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  if (FItemIndex >= 0) SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

void TListBox::DestroyWnd() {
  std::vector<AnsiString> entries;
  for (int i = 0, n = FItems->Count(); i < n; ++i) entries.push_back(FItems->Strings(i));
  FItemIndex = ItemIndex();
  FPending = std::move(entries);
  TWindowedControl::DestroyWnd();
}

void TListBox::CommandNotify(WORD code) {
  if (code == LBN_SELCHANGE) Click();
}

int TListBox::ItemIndex() const {
  if (!HandleAllocated()) return FItemIndex;
  HWND window = const_cast<TListBox*>(this)->Handle();
  if (FMultiSelect) return static_cast<int>(SendMessageA(window, LB_GETCARETINDEX, 0, 0));
  LRESULT selected = SendMessageA(window, LB_GETCURSEL, 0, 0);
  return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

void TListBox::SetItemIndex(int value) {
  if (value < -1 || value >= FItems->Count()) value = -1;
  FItemIndex = value;
  if (HandleAllocated()) SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void TListBox::SetItemHeight(int value) {
  if (value <= 0) return;
  FItemHeight = value;
  if (HandleAllocated()) {
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, value);
    Invalidate();
  }
}

void TListBox::SetSorted(bool value) {
  FSorted = value;
  if (HandleAllocated()) {
    DestroyHandle();
    Handle();
  }
}

void TListBox::SetMultiSelect(bool value) {
  FMultiSelect = value;
  if (HandleAllocated()) {
    DestroyHandle();
    Handle();
  }
}

namespace {
std::vector<AnsiString> ListBoxEntries(TListBox& box) {
  std::vector<AnsiString> entries;
  for (int i = 0, n = box.Items()->Count(); i < n; ++i) entries.push_back(box.Items()->Strings(i));
  return entries;
}
void SetListBoxEntries(TListBox& box, const std::vector<AnsiString>& entries) {
  box.Items()->Clear();
  for (const AnsiString& entry : entries) box.Items()->Add(entry);
}
}  // namespace

const TClassInfo& TListBox::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TListBox, TWindowedControl>("TListBox", [](auto& p) {
    p.DefineIntegerProperty("ItemHeight", 16, &TListBox::ItemHeight, &TListBox::SetItemHeight);
    p.DefineStringListProperty("Items.Strings", ListBoxEntries, SetListBoxEntries);
    p.DefineBooleanProperty("Sorted", false, &TListBox::Sorted, &TListBox::SetSorted);
    p.DefineBooleanProperty("MultiSelect", false, &TListBox::MultiSelect, &TListBox::SetMultiSelect);
    p.DefineBooleanProperty("TabStop", true, &TListBox::TabStop, &TListBox::SetTabStop);
    p.DefineIntegerProperty("Color", clWindow, &TListBox::Color, &TListBox::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", false, &TListBox::ParentColor, &TListBox::SetParentColor);
  });
  return info;
}
