#include "vcl/win32/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner) : TWindowedControl(AOwner) {
  SetParentColor(true);
  width_ = 65;
  height_ = 13;
}

void TLabel::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = "STATIC";
  params.Style &= ~WS_TABSTOP;
  switch (alignment_) {
    case taCenter:
      params.Style |= SS_CENTER;
      break;
    case taRightJustify:
      params.Style |= SS_RIGHT;
      break;
    default:
      params.Style |= wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP;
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
  if (!autoSize_ || !HandleAllocated()) return;
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  AnsiString text = Text();
  RECT r = {0, 0, wordWrap_ ? Width() : 0, 0};
  DrawTextA(dc, text.IsEmpty() ? " " : text.c_str(), -1, &r, DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0));
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  SetBounds(Left(), Top(), wordWrap_ ? Width() : r.right, r.bottom);
}

void TLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  DWORD bits = value == taCenter ? SS_CENTER : value == taRightJustify ? SS_RIGHT : (wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP);
  ApplyStyle(bits, SS_TYPEMASK & ~bits);
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustSize();
}

void TLabel::SetWordWrap(bool value) {
  wordWrap_ = value;
  SetAlignment(alignment_);
  AdjustSize();
}

void TLabel::SetTransparent(bool value) { transparent_ = value; }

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

