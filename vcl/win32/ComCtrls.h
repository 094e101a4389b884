// The list view (the system's SysListView32): columns, rows with a caption and sub-items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vcl/Collections.h"
#include "vcl/win32/ControlStrings.h"
#include "vcl/win32/StdCtrls.h"
#include "vcl/win32/WindowedControl.h"

enum TViewStyle : std::uint8_t { vsIcon, vsSmallIcon, vsList, vsReport };
enum TListHotTrackStyle : std::uint8_t { htHandPoint = 0, htUnderlineCold = 1, htUnderlineHot = 2 };
// Bit n stands for the style of value n.
using TListHotTrackStyles = std::uint8_t;

class TListView;
class TListColumns;
class TListItems;

class TListColumn : public TPersistent {
 public:
  TListColumn(TListColumns* columns, int index);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  int Index() const { return FIndex; }
  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);

 private:
  friend class TListColumns;
  void Changed();
  TListColumns* FColumns;
  int FIndex;
  AnsiString FCaption;
  int FWidth = 50;
  TAlignment FAlignment = taLeftJustify;
};

class TListColumns : public TCollection {
 public:
  explicit TListColumns(TListView* owner) : FOwner(owner) {}
  TListColumn* Add();
  int Count() const override { return static_cast<int>(FColumns.size()); }
  // Throws the list's index error for an invalid index.
  TListColumn* Items(int index) const;
  void Clear() override;
  TPersistent& ItemAt(int index) override { return *Items(index); }
  TPersistent& AddItem() override { return *Add(); }
  TListView* Owner() const { return FOwner; }

 private:
  TListView* FOwner;
  std::vector<std::unique_ptr<TListColumn>> FColumns;
};

class TListItem {
 public:
  TListItem(TListItems* items);

  int Index() const;
  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& value);
  // The texts of the following columns, in the order appended.
  TControlStrings* SubItems() { return &FSubItems; }

 private:
  friend class TListItems;
  TListItems* FItems;
  AnsiString FCaption;
  TStringItems FSubItems;
};

class TListItems {
 public:
  explicit TListItems(TListView* owner) : FOwner(owner) {}
  // Appends an empty row.
  TListItem* Add();
  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws the list's index error for an invalid index.
  TListItem* Item(int index) const;
  TListItem* operator[](int index) const { return Item(index); }
  void Delete(int index);
  void Clear();
  TListView* Owner() const { return FOwner; }
  int IndexOf(const TListItem* item) const;
  // Between the two the list view draws nothing: many rows go in at the cost of one repaint.
  // They nest; the last EndUpdate repaints.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

 private:
  TListView* FOwner;
  std::vector<std::unique_ptr<TListItem>> FItems;
  int FUpdateCount = 0;
};

class TListView : public TWindowedControl {
 public:
  explicit TListView(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  ~TListView() override;

  TListColumns* Columns() { return &FColumns; }
  TListItems* Items() { return &FItems; }
  TViewStyle ViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle value);
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value);
  bool GridLines() const { return FGridLines; }
  void SetGridLines(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  bool ColumnClick() const { return FColumnClick; }
  void SetColumnClick(bool value);
  TListHotTrackStyles HotTrackStyles() const { return FHotTrackStyles; }
  void SetHotTrackStyles(TListHotTrackStyles value);
  // -1 when no row is selected.
  int ItemIndex() const;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class TListColumn;
  friend class TListColumns;
  friend class TListItem;
  friend class TListItems;
  void ColumnChanged(int index);
  void ColumnAdded(int index);
  void ColumnsCleared();
  void ItemAdded(int index);
  void ItemChanged(int index);
  void ItemDeleted(int index);
  void ItemsCleared();
  void UpdatingChanged();
  void ApplyExtendedStyle();

  TListColumns FColumns{this};
  TListItems FItems{this};
  TViewStyle FViewStyle = vsIcon;
  bool FRowSelect = false;
  bool FGridLines = false;
  bool FReadOnly = false;
  bool FColumnClick = true;
  TListHotTrackStyles FHotTrackStyles = 0;
};
