// Colours and fonts of the Windows controls.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/ClassInfo.h"
#include "winapi/winapi.h"

// 0x00BBGGRR; a value with the top bit set names a system colour by its COLOR_ index.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;
constexpr TColor clBtnText = clSystemColor | COLOR_BTNTEXT;
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;
constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;
constexpr TColor clHighlight = clSystemColor | COLOR_HIGHLIGHT;
constexpr TColor clHighlightText = clSystemColor | COLOR_HIGHLIGHTTEXT;

// The colour names a form file may use (clBtnFace, clNavy ...).
std::vector<TIdentMapEntry> ColorIdents();
// The character-set names a form file may use (DEFAULT_CHARSET ...).
std::vector<TIdentMapEntry> CharsetIdents();

// The RGB value that a colour paints with (system colours resolved now).
COLORREF ColorToRGB(TColor color);

enum TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };

// A set of font styles; bit n stands for the style of value n.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr explicit TFontStyles(std::uint8_t bits) : FBits(bits) {}
  constexpr bool Contains(TFontStyle s) const { return (FBits >> s) & 1; }
  constexpr TFontStyles& operator<<(TFontStyle s) {
    FBits = static_cast<std::uint8_t>(FBits | (1u << s));
    return *this;
  }
  constexpr TFontStyles& operator>>(TFontStyle s) {
    FBits = static_cast<std::uint8_t>(FBits & ~(1u << s));
    return *this;
  }
  constexpr std::uint8_t Bits() const { return FBits; }
  friend constexpr bool operator==(TFontStyles a, TFontStyles b) { return a.FBits == b.FBits; }

 private:
  std::uint8_t FBits = 0;
};

using TFontCharset = BYTE;

// A control's font. Height is in pixels, negative for the character height (as the system's
// LOGFONT); the GDI font is made when first asked for and remade after a change.
class TFont : public TPersistent {
 public:
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  void Assign(const TFont& other);
  bool SameAs(const TFont& other) const;

  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& value);
  int Height() const { return FHeight; }
  void SetHeight(int value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset value);

  HFONT Handle();

  // Called after every change; the owning control repaints or passes it on to its children.
  std::function<void()> OnChange;

 private:
  void Changed();

  AnsiString FName = "MS Sans Serif";
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  TFontCharset FCharset = DEFAULT_CHARSET;
  HFONT FHandle = nullptr;
};
