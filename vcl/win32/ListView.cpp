#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>

#include "vcl/SysUtils.h"
#include "vcl/win32/ComCtrls.h"

namespace {
int ColumnFormat(TAlignment alignment) {
  switch (alignment) {
    case taCenter:
      return LVCFMT_CENTER;
    case taRightJustify:
      return LVCFMT_RIGHT;
    default:
      return LVCFMT_LEFT;
  }
}
}  // namespace

TListColumn::TListColumn(TListColumns* columns, int index) : FColumns(columns), FIndex(index) {}

void TListColumn::SetCaption(const AnsiString& value) {
  FCaption = value;
  Changed();
}

void TListColumn::SetWidth(int value) {
  FWidth = value;
  Changed();
}

void TListColumn::SetAlignment(TAlignment value) {
  FAlignment = value;
  Changed();
}

void TListColumn::Changed() { FColumns->Owner()->ColumnChanged(FIndex); }

const TClassInfo& TListColumn::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TListColumn, TPersistent>("TListColumn", [](auto& p) {
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify,
                         &TListColumn::Alignment, &TListColumn::SetAlignment);
    p.DefineStringProperty("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
    p.DefineIntegerProperty("Width", 50, &TListColumn::Width, &TListColumn::SetWidth);
  });
  return info;
}

TListColumn* TListColumns::Add() {
  FColumns.push_back(std::make_unique<TListColumn>(this, Count()));
  FOwner->ColumnAdded(Count() - 1);
  return FColumns.back().get();
}

TListColumn* TListColumns::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return FColumns[static_cast<std::size_t>(index)].get();
}

void TListColumns::Clear() {
  FColumns.clear();
  FOwner->ColumnsCleared();
}

TListItem::TListItem(TListItems* items) : FItems(items) {
  FSubItems.OnChange = [this] { FItems->Owner()->ItemChanged(Index()); };
}

int TListItem::Index() const { return FItems->IndexOf(this); }

void TListItem::SetCaption(const AnsiString& value) {
  FCaption = value;
  FItems->Owner()->ItemChanged(Index());
}

TListItem* TListItems::Add() {
  FItems.push_back(std::make_unique<TListItem>(this));
  FOwner->ItemAdded(Count() - 1);
  return FItems.back().get();
}

TListItem* TListItems::Item(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return FItems[static_cast<std::size_t>(index)].get();
}

void TListItems::Delete(int index) {
  Item(index);
  FItems.erase(FItems.begin() + index);
  FOwner->ItemDeleted(index);
}

void TListItems::Clear() {
  FItems.clear();
  FOwner->ItemsCleared();
}

int TListItems::IndexOf(const TListItem* item) const {
  // From the end: a row is mostly filled in right after it was appended.
  for (std::size_t i = FItems.size(); i-- > 0;) {
    if (FItems[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

void TListItems::BeginUpdate() {
  if (FUpdateCount++ == 0) FOwner->UpdatingChanged();
}

void TListItems::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) FOwner->UpdatingChanged();
}

TListView::TListView(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  FWidth = 250;
  FHeight = 150;
}

TListView::~TListView() = default;

void TListView::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = WC_LISTVIEWA;
  params.ExStyle |= WS_EX_CLIENTEDGE;
  params.Style |= LVS_SHAREIMAGELISTS | LVS_SHOWSELALWAYS;
  switch (FViewStyle) {
    case vsIcon:
      params.Style |= LVS_ICON;
      break;
    case vsSmallIcon:
      params.Style |= LVS_SMALLICON;
      break;
    case vsList:
      params.Style |= LVS_LIST;
      break;
    case vsReport:
      params.Style |= LVS_REPORT;
      break;
  }
  if (FReadOnly) params.Style |= 0;
  else params.Style |= LVS_EDITLABELS;
  if (!FColumnClick) params.Style |= LVS_NOSORTHEADER;
}

void TListView::CreateWnd() {
  HWND window = Handle();
  ListView_SetBkColor(window, ColorToRGB(Color()));
  ListView_SetTextBkColor(window, ColorToRGB(Color()));
  ListView_SetTextColor(window, ColorToRGB(Font()->Color()));
  ApplyExtendedStyle();
  if (FItems.UpdateCount() > 0) UpdatingChanged();
  for (int i = 0; i < FColumns.Count(); ++i) ColumnAdded(i);
  for (int i = 0; i < FItems.Count(); ++i) ItemAdded(i);
}

void TListView::ApplyExtendedStyle() {
  if (!HandleAllocated()) return;
  DWORD style = 0;
  if (FRowSelect) style |= LVS_EX_FULLROWSELECT;
  if (FGridLines) style |= LVS_EX_GRIDLINES;
  if (FHotTrackStyles & (1u << htHandPoint)) style |= LVS_EX_ONECLICKACTIVATE;
  if (FHotTrackStyles & (1u << htUnderlineCold)) style |= LVS_EX_UNDERLINECOLD;
  if (FHotTrackStyles & (1u << htUnderlineHot)) style |= LVS_EX_UNDERLINEHOT;
  ListView_SetExtendedListViewStyle(Handle(), style);
}

void TListView::ColumnAdded(int index) {
  if (!HandleAllocated()) return;
  TListColumn* column = FColumns.Items(index);
  LVCOLUMNA lvc = {};
  lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  lvc.fmt = ColumnFormat(column->Alignment());
  lvc.cx = column->Width();
  lvc.pszText = const_cast<char*>(column->Caption().c_str());
  lvc.iSubItem = index;
  SendMessageA(Handle(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&lvc));
}

void TListView::ColumnChanged(int index) {
  if (!HandleAllocated()) return;
  TListColumn* column = FColumns.Items(index);
  LVCOLUMNA lvc = {};
  lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  lvc.fmt = ColumnFormat(column->Alignment());
  lvc.cx = column->Width();
  lvc.pszText = const_cast<char*>(column->Caption().c_str());
  SendMessageA(Handle(), LVM_SETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&lvc));
}

void TListView::ColumnsCleared() {
  if (!HandleAllocated()) return;
  while (SendMessageA(Handle(), LVM_DELETECOLUMN, 0, 0)) {
  }
}

void TListView::ItemAdded(int index) {
  if (!HandleAllocated()) return;
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<char*>(FItems.Item(index)->Caption().c_str());
  SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  ItemChanged(index);
}

void TListView::ItemChanged(int index) {
  if (!HandleAllocated() || index < 0) return;
  TListItem* row = FItems.Item(index);
  LVITEMA item = {};
  item.iItem = index;
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>(row->Caption().c_str());
  SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  TControlStrings* sub = row->SubItems();
  for (int i = 0; i < sub->Count(); ++i) {
    AnsiString text = sub->Strings(i);
    item.iSubItem = i + 1;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }
}

void TListView::ItemDeleted(int index) {
  if (HandleAllocated()) SendMessageA(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

void TListView::ItemsCleared() {
  if (HandleAllocated()) SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0);
}

void TListView::UpdatingChanged() {
  if (!HandleAllocated()) return;
  const bool redraw = FItems.UpdateCount() == 0;
  SendMessageA(Handle(), WM_SETREDRAW, redraw, 0);
  if (redraw) InvalidateRect(Handle(), nullptr, TRUE);
}

void TListView::SetViewStyle(TViewStyle value) {
  FViewStyle = value;
  static const DWORD styles[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  ApplyStyle(styles[value], LVS_TYPEMASK & ~styles[value]);
}

void TListView::SetRowSelect(bool value) {
  FRowSelect = value;
  ApplyExtendedStyle();
}

void TListView::SetGridLines(bool value) {
  FGridLines = value;
  ApplyExtendedStyle();
}

void TListView::SetReadOnly(bool value) {
  FReadOnly = value;
  ApplyStyle(value ? 0 : LVS_EDITLABELS, value ? LVS_EDITLABELS : 0);
}

void TListView::SetColumnClick(bool value) {
  FColumnClick = value;
  ApplyStyle(value ? 0 : LVS_NOSORTHEADER, value ? LVS_NOSORTHEADER : 0);
}

void TListView::SetHotTrackStyles(TListHotTrackStyles value) {
  FHotTrackStyles = value;
  ApplyExtendedStyle();
}

int TListView::ItemIndex() const {
  if (!HandleAllocated()) return -1;
  return static_cast<int>(SendMessageA(const_cast<TListView*>(this)->Handle(), LVM_GETNEXTITEM,
                                       static_cast<WPARAM>(-1), LVNI_SELECTED));
}

const TClassInfo& TListView::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TListView, TWindowedControl>("TListView", [](auto& p) {
    p.DefineCollectionProperty("Columns", [](TListView& v) { return v.Columns(); });
    p.DefineEnumProperty("ViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}, vsIcon, &TListView::ViewStyle,
                         &TListView::SetViewStyle);
    p.DefineBooleanProperty("RowSelect", false, &TListView::RowSelect, &TListView::SetRowSelect);
    p.DefineBooleanProperty("GridLines", false, &TListView::GridLines, &TListView::SetGridLines);
    p.DefineBooleanProperty("ReadOnly", false, &TListView::ReadOnly, &TListView::SetReadOnly);
    p.DefineBooleanProperty("ColumnClick", true, &TListView::ColumnClick, &TListView::SetColumnClick);
    p.DefineSetProperty("HotTrackStyles", {"htHandPoint", "htUnderlineCold", "htUnderlineHot"}, 0,
                        &TListView::HotTrackStyles, &TListView::SetHotTrackStyles);
    p.DefineBooleanProperty("TabStop", true, &TListView::TabStop, &TListView::SetTabStop);
    p.DefineIntegerProperty("Color", clWindow, &TListView::Color, &TListView::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", false, &TListView::ParentColor, &TListView::SetParentColor);
  });
  return info;
}
