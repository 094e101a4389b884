// The standard controls: label, edit box, memo, button, check box, list box. Each is a window
// of the system's own class (STATIC, EDIT, BUTTON, LISTBOX).
#pragma once

#include <cstdint>
#include <memory>

#include "vcl/win32/ControlStrings.h"
#include "vcl/win32/WindowedControl.h"

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TLabel : public TWindowedControl {
 public:
  explicit TLabel(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // On: the label takes the size of its text whenever the text or font changes.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void FontChanged() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CommandNotify(WORD code) override;

 private:
  void AdjustSize();
  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FTransparent = false;
};

// Shared by the one-line edit box and the memo.
class TCustomEdit : public TWindowedControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  void Clear() { SetText(AnsiString()); }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;

 private:
  void ApplyMaxLength();
  bool FReadOnly = false;
  int FMaxLength = 0;
  TNotifyEvent FOnChange;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) override;
};

class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  ~TMemo() override;

  // The memo's text line by line.
  TControlStrings* Lines() { return FLines.get(); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  // On: Tab goes into the text instead of moving the focus.
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<TControlStrings> FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWantTabs = false;
  bool FWantReturns = true;
  bool FWordWrap = true;
};

class TButton : public TWindowedControl {
 public:
  explicit TButton(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Enter anywhere on the form presses the default button.
  bool Default() const { return FDefault; }
  void SetDefault(bool value);
  // Escape anywhere on the form presses the cancel button.
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  // The same as a click by the user.
  void Click() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CommandNotify(WORD code) override;

 private:
  bool FDefault = false;
  bool FCancel = false;
};

class TCheckBox : public TWindowedControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  bool Checked() const;
  void SetChecked(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;

 private:
  bool FChecked = false;
  TAlignment FAlignment = taRightJustify;
};

class TListBox : public TWindowedControl {
 public:
  explicit TListBox(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  ~TListBox() override;

  TControlStrings* Items() { return FItems.get(); }
  // -1 when nothing is selected.
  int ItemIndex() const;
  void SetItemIndex(int value);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;

 private:
  friend class TListBoxStrings;
  std::unique_ptr<TControlStrings> FItems;
  std::vector<AnsiString> FPending;  // entries while there is no window
  int FItemIndex = -1;
  int FItemHeight = 16;
  bool FSorted = false;
  bool FMultiSelect = false;
};
