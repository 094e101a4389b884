#include "vcl/win32/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetParentColor(true);
  FWidth = 65;
  FHeight = 13;
}

void TLabel::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "STATIC";
  params.Style &= ~WS_TABSTOP;
  switch (FAlignment) {
    case taCenter:
      params.Style |= SS_CENTER;
      break;
    case taRightJustify:
      params.Style |= SS_RIGHT;
      break;
    default:
      params.Style |= FWordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
      break;
  }
  params.Style |= SS_NOTIFY;
}

void TLabel::CreateWnd() { AdjustSize(); }

void TLabel::FontChanged() {
  TWindowedControl::FontChanged();
  AdjustSize();
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefaultHandler(message, wParam, lParam);
  if (message == WM_SETTEXT) AdjustSize();
  return result;
}

void TLabel::CommandNotify(WORD code) {
  if (code == STN_CLICKED) Click();
}

void TLabel::AdjustSize() {
  if (!FAutoSize || !HandleAllocated()) return;
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  AnsiString text = Text();
  RECT r = {0, 0, FWordWrap ? Width() : 0, 0};
  DrawTextA(dc, text.IsEmpty() ? " " : text.c_str(), -1, &r, DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  SetBounds(Left(), Top(), FWordWrap ? Width() : r.right, r.bottom);
}

void TLabel::SetAlignment(TAlignment value) {
  FAlignment = value;
  DWORD bits = value == taCenter ? SS_CENTER : value == taRightJustify ? SS_RIGHT : (FWordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
  ApplyStyle(bits, SS_TYPEMASK & ~bits);
}

void TLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustSize();
}

void TLabel::SetWordWrap(bool value) {
  FWordWrap = value;
  SetAlignment(FAlignment);
  AdjustSize();
}

void TLabel::SetTransparent(bool value) { FTransparent = value; }

const TClassInfo& TLabel::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TLabel, TWindowedControl>("TLabel", [](auto& p) {
    p.DefineStringProperty("Caption", &TLabel::Caption, &TLabel::SetCaption);
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify,
                         &TLabel::Alignment, &TLabel::SetAlignment);
    p.DefineBooleanProperty("AutoSize", true, &TLabel::AutoSize, &TLabel::SetAutoSize);
    p.DefineBooleanProperty("WordWrap", false, &TLabel::WordWrap, &TLabel::SetWordWrap);
    p.DefineBooleanProperty("Transparent", false, &TLabel::Transparent, &TLabel::SetTransparent);
    p.DefineIntegerProperty("Color", clBtnFace, &TLabel::Color, &TLabel::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", true, &TLabel::ParentColor, &TLabel::SetParentColor);
  });
  return info;
}

