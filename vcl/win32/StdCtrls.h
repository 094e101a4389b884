// The standard controls: label, edit box, memo, button, check box, list box. Each is a window
// of the system's own class (STATIC, EDIT, BUTTON, LISTBOX).
#pragma once

#include <cstdint>
#include <memory>

#include "vcl/win32/ControlStrings.h"
#include "vcl/win32/WindowedControl.h"

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TLabel : public TWindowedControl {
 public:
  explicit TLabel(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // On: the label takes the size of its text whenever the text or font changes.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void FontChanged() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CommandNotify(WORD code) override;

 private:
  void AdjustSize();
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
};

// Shared by the one-line edit box and the memo.
class TCustomEdit : public TWindowedControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  void Clear() { SetText(AnsiString()); }
  void SelectAll();

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent value) { onChange_ = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;

 private:
  void ApplyMaxLength();
  bool readOnly_ = false;
  int maxLength_ = 0;
  TNotifyEvent onChange_;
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
  TControlStrings* Lines() { return lines_.get(); }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  // On: Tab goes into the text instead of moving the focus.
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value) { wantTabs_ = value; }
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value) { wantReturns_ = value; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<TControlStrings> lines_;
  TScrollStyle scrollBars_ = ssNone;
  bool wantTabs_ = false;
  bool wantReturns_ = true;
  bool wordWrap_ = true;
};

class TButton : public TWindowedControl {
 public:
  explicit TButton(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Enter anywhere on the form presses the default button.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // Escape anywhere on the form presses the cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  // The same as a click by the user.
  void Click() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CommandNotify(WORD code) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class TCheckBox : public TWindowedControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  bool Checked() const;
  void SetChecked(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;

 private:
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TListBox : public TWindowedControl {
 public:
  explicit TListBox(TComponent* AOwner);
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  ~TListBox() override;

  TControlStrings* Items() { return items_.get(); }
  // -1 when nothing is selected.
  int ItemIndex() const;
  void SetItemIndex(int value);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void CommandNotify(WORD code) override;

 private:
  friend class TListBoxStrings;
  std::unique_ptr<TControlStrings> items_;
  std::vector<AnsiString> pending_;  // entries while there is no window
  int itemIndex_ = -1;
  int itemHeight_ = 16;
  bool sorted_ = false;
  bool multiSelect_ = false;
};
