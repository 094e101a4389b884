#include "vcl/win32/StdCtrls.h"

TButton::TButton(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetTabStop(true);
  FWidth = 75;
  FHeight = 25;
}

void TButton::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "BUTTON";
  params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CommandNotify(WORD code) {
  if (code == BN_CLICKED) Click();
}

void TButton::Click() { TWindowedControl::Click(); }

void TButton::SetDefault(bool value) {
  FDefault = value;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

const TClassInfo& TButton::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TButton, TWindowedControl>("TButton", [](auto& p) {
    p.DefineStringProperty("Caption", &TButton::Caption, &TButton::SetCaption);
    p.DefineBooleanProperty("Default", false, &TButton::Default, &TButton::SetDefault);
    p.DefineBooleanProperty("Cancel", false, &TButton::Cancel, &TButton::SetCancel);
    p.DefineBooleanProperty("TabStop", true, &TButton::TabStop, &TButton::SetTabStop);
  });
  return info;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetTabStop(true);
  SetParentColor(true);
  FWidth = 97;
  FHeight = 17;
}

void TCheckBox::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "BUTTON";
  params.Style |= BS_AUTOCHECKBOX;
  if (FAlignment == taLeftJustify) params.Style |= BS_LEFTTEXT;
}

void TCheckBox::CreateWnd() { SendMessageA(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0); }

void TCheckBox::DestroyWnd() {
  FChecked = Checked();
  TWindowedControl::DestroyWnd();
}

void TCheckBox::CommandNotify(WORD code) {
  if (code != BN_CLICKED) return;
  FChecked = Checked();
  Click();
}

bool TCheckBox::Checked() const {
  if (!HandleAllocated()) return FChecked;
  return SendMessageA(const_cast<TCheckBox*>(this)->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool value) {
  bool changed = value != Checked();
  FChecked = value;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  if (changed && !Loading()) Click();
}

void TCheckBox::SetAlignment(TAlignment value) {
  FAlignment = value;
  ApplyStyle(value == taLeftJustify ? BS_LEFTTEXT : 0, value == taLeftJustify ? 0 : BS_LEFTTEXT);
}

const TClassInfo& TCheckBox::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TCheckBox, TWindowedControl>("TCheckBox", [](auto& p) {
    p.DefineStringProperty("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption);
    p.DefineBooleanProperty("Checked", false, &TCheckBox::Checked, &TCheckBox::SetChecked);
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taRightJustify,
                         &TCheckBox::Alignment, &TCheckBox::SetAlignment);
    p.DefineBooleanProperty("TabStop", true, &TCheckBox::TabStop, &TCheckBox::SetTabStop);
    p.DefineIntegerProperty("Color", clBtnFace, &TCheckBox::Color, &TCheckBox::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", true, &TCheckBox::ParentColor, &TCheckBox::SetParentColor);
  });
  return info;
}

