#include "vcl/win32/Graphics.h"

#include "vcl/Published.h"
#include "vcl/win32/FontFitting.h"

#include <cstring>

COLORREF ColorToRGB(TColor color) {
  if (color & clSystemColor) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color) & 0x00FFFFFF;
}

TFont::TFont() = default;

TFont::~TFont() {
  if (FHandle) DeleteObject(FHandle);
}

void TFont::Assign(const TFont& other) {
  if (SameAs(other)) return;
  FName = other.FName;
  FHeight = other.FHeight;
  FColor = other.FColor;
  FStyle = other.FStyle;
  FCharset = other.FCharset;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FColor == other.FColor &&
         FStyle == other.FStyle && FCharset == other.FCharset;
}

void TFont::SetName(const AnsiString& value) {
  if (value == FName) return;
  FName = value;
  Changed();
}

void TFont::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

HFONT TFont::Handle() {
  if (!FHandle) {
    LOGFONTA font = {};
    font.lfHeight = FHeight;
    font.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = FStyle.Contains(fsItalic);
    font.lfUnderline = FStyle.Contains(fsUnderline);
    font.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    font.lfCharSet = FCharset;
    font.lfQuality = DEFAULT_QUALITY;
    std::strncpy(font.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
    font.lfHeight = FittedFontHeight(font);
    FHandle = CreateFontIndirectA(&font);
  }
  return FHandle;
}

void TFont::Changed() {
  // The old GDI font may still be selected into a window; it is released only after the
  // owner has been told and has taken the new one.
  HFONT old = FHandle;
  FHandle = nullptr;
  if (OnChange) OnChange();
  if (old) DeleteObject(old);
}

std::vector<TIdentMapEntry> ColorIdents() {
  return {{clBlack, "clBlack"},         {clMaroon, "clMaroon"},       {clGreen, "clGreen"},
          {clOlive, "clOlive"},         {clNavy, "clNavy"},           {clPurple, "clPurple"},
          {clTeal, "clTeal"},           {clGray, "clGray"},           {clSilver, "clSilver"},
          {clRed, "clRed"},             {clLime, "clLime"},           {clYellow, "clYellow"},
          {clBlue, "clBlue"},           {clFuchsia, "clFuchsia"},     {clAqua, "clAqua"},
          {clWhite, "clWhite"},         {clWindow, "clWindow"},       {clWindowText, "clWindowText"},
          {clBtnFace, "clBtnFace"},     {clBtnText, "clBtnText"},     {clBtnShadow, "clBtnShadow"},
          {clBtnHighlight, "clBtnHighlight"}, {clHighlight, "clHighlight"},
          {clHighlightText, "clHighlightText"}};
}

std::vector<TIdentMapEntry> CharsetIdents() {
  return {{ANSI_CHARSET, "ANSI_CHARSET"},     {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
          {SYMBOL_CHARSET, "SYMBOL_CHARSET"}, {OEM_CHARSET, "OEM_CHARSET"},
          {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"}, {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
          {GREEK_CHARSET, "GREEK_CHARSET"},   {TURKISH_CHARSET, "TURKISH_CHARSET"},
          {BALTIC_CHARSET, "BALTIC_CHARSET"}};
}

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TFont, TPersistent>("TFont", [](auto& p) {
    p.DefineIntegerProperty("Charset", DEFAULT_CHARSET, &TFont::Charset, &TFont::SetCharset, CharsetIdents());
    p.DefineIntegerProperty("Color", clWindowText, &TFont::Color, &TFont::SetColor, ColorIdents());
    p.DefineIntegerProperty("Height", -11, &TFont::Height, &TFont::SetHeight);
    p.DefineStringProperty("Name", NoDefault, &TFont::Name, &TFont::SetName);
    p.DefineSetProperty("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, 0, &TFont::Style,
                        &TFont::SetStyle);
  });
  return info;
}
