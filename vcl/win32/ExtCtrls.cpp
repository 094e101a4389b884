#include "vcl/win32/ExtCtrls.h"

#include "vcl/win32/WindowClasses.h"

TPanel::TPanel(TComponent* AOwner) : TWindowedControl(AOwner) {
  FWidth = 185;
  FHeight = 41;
}

void TPanel::CreateParams(TCreateParams& params) {
  TWindowedControl::CreateParams(params);
  params.WindowClass = PanelWindowClass();
  params.Style |= WS_CLIPCHILDREN;
  params.ExStyle |= WS_EX_CONTROLPARENT;
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Paint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_SETTEXT: {
      LRESULT result = DefaultHandler(message, wParam, lParam);
      Invalidate();
      return result;
    }
    case WM_LBUTTONUP:
      Click();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

void TPanel::Paint(HDC dc) {
  RECT r;
  GetClientRect(Handle(), &r);
  FillRect(dc, &r, BackgroundBrush());
  auto bevel = [&](TPanelBevel kind) {
    if (kind == bvNone) return;
    for (int i = 0; i < FBevelWidth; ++i) {
      if (kind != bvSpace) DrawEdge(dc, &r, kind == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
      InflateRect(&r, -1, -1);
    }
  };
  bevel(FBevelOuter);
  bevel(FBevelInner);
  AnsiString caption = Text();
  if (caption.IsEmpty()) return;
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  UINT align = FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  DrawTextA(dc, caption.c_str(), -1, &r, align | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
  FBevelOuter = value;
  Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel value) {
  FBevelInner = value;
  Invalidate();
}

void TPanel::SetBevelWidth(int value) {
  FBevelWidth = value < 1 ? 1 : value;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment value) {
  FAlignment = value;
  Invalidate();
}

const TClassInfo& TPanel::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TPanel, TWindowedControl>("TPanel", [](auto& p) {
    p.DefineStringProperty("Caption", &TPanel::Caption, &TPanel::SetCaption);
    p.DefineEnumProperty("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, taCenter, &TPanel::Alignment,
                         &TPanel::SetAlignment);
    const std::vector<AnsiString> bevels = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    p.DefineEnumProperty("BevelInner", bevels, bvNone, &TPanel::BevelInner, &TPanel::SetBevelInner);
    p.DefineEnumProperty("BevelOuter", bevels, bvRaised, &TPanel::BevelOuter, &TPanel::SetBevelOuter);
    p.DefineIntegerProperty("BevelWidth", 1, &TPanel::BevelWidth, &TPanel::SetBevelWidth);
    p.DefineIntegerProperty("Color", clBtnFace, &TPanel::Color, &TPanel::SetColor, ColorIdents());
    p.DefineBooleanProperty("ParentColor", false, &TPanel::ParentColor, &TPanel::SetParentColor);
    p.DefineBooleanProperty("TabStop", false, &TPanel::TabStop, &TPanel::SetTabStop);
  });
  return info;
}
