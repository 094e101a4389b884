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
  if (handle_) DeleteObject(handle_);
}

void TFont::Assign(const TFont& other) {
  if (SameAs(other)) return;
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  charset_ = other.charset_;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
         style_ == other.style_ && charset_ == other.charset_;
}

void TFont::SetName(const AnsiString& value) {
  if (value == name_) return;
  name_ = value;
  Changed();
}

void TFont::SetHeight(int value) {
  if (value == height_) return;
  height_ = value;
  Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, 96); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, 96, 72)); }

void TFont::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (value == style_) return;
  style_ = value;
  Changed();
}

void TFont::SetCharset(TFontCharset value) {
  if (value == charset_) return;
  charset_ = value;
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_) {
    LOGFONTA font = {};
    font.lfHeight = height_;
    font.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = style_.Contains(fsItalic);
    font.lfUnderline = style_.Contains(fsUnderline);
    font.lfStrikeOut = style_.Contains(fsStrikeOut);
    font.lfCharSet = charset_;
    font.lfQuality = DEFAULT_QUALITY;
    std::strncpy(font.lfFaceName, name_.c_str(), LF_FACESIZE - 1);
    font.lfHeight = FittedFontHeight(font);
    handle_ = CreateFontIndirectA(&font);
  }
  return handle_;
}

void TFont::Changed() {
  // The old GDI font may still be selected into a window; it is released only after the
  // owner has been told and has taken the new one.
  HFONT old = handle_;
  handle_ = nullptr;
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
    p.DefineStringProperty("Name", &TFont::Name, &TFont::SetName);
    p.DefineSetProperty("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, 0, &TFont::Style,
                        &TFont::SetStyle);
  });
  return info;
}
