#include "vcl/win32/FontFitting.h"

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {

// Faces that forms are designed with, and their average character width at a character
// height of 11 pixels (8 points at 96 pixels per inch), where their text is 13 pixels high.
struct DesignedFace {
  const char* name;
  int widthAt11;
};
constexpr DesignedFace kDesignedFaces[] = {{"MS Sans Serif", 6}};

const DesignedFace* FindDesignedFace(const char* name) {
  for (const DesignedFace& face : kDesignedFaces) {
    if (lstrcmpiA(face.name, name) == 0) return &face;
  }
  return nullptr;
}

// The face that the system draws font with.
bool Substituted(HDC dc, const LOGFONTA& font) {
  HFONT handle = CreateFontIndirectA(&font);
  HGDIOBJ old = SelectObject(dc, handle);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  DeleteObject(handle);
  return lstrcmpiA(face, font.lfFaceName) != 0;
}

// Measured upright and in normal weight: bold and italic widen the designed face as well.
int PlainWidthAt(HDC dc, LOGFONTA font, LONG height) {
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  font.lfItalic = FALSE;
  HFONT handle = CreateFontIndirectA(&font);
  int width = AverageCharWidth(dc, handle);
  DeleteObject(handle);
  return width;
}

LONG FitHeight(HDC dc, const LOGFONTA& font, const DesignedFace& designed) {
  const LONG asked = std::labs(font.lfHeight);
  const LONG sign = font.lfHeight < 0 ? -1 : 1;
  // A negative height is the character height, a positive one the cell height (13 for 11).
  const double perPixel = designed.widthAt11 / (font.lfHeight < 0 ? 11.0 : 13.0);
  const int limit = static_cast<int>(asked * perPixel + 0.5);
  LONG height = asked;
  // Half the height is as far as it goes: a face that is still too wide stays legible.
  while (height > asked / 2 + 1 && PlainWidthAt(dc, font, sign * height) > limit) --height;
  return sign * height;
}

}  // namespace

int AverageCharWidth(HDC dc, HFONT font) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, letters, 52, &size);
  SelectObject(dc, old);
  return (size.cx / 26 + 1) / 2;
}

LONG FittedFontHeight(const LOGFONTA& font) {
  const DesignedFace* designed = FindDesignedFace(font.lfFaceName);
  if (!designed || font.lfHeight == 0) return font.lfHeight;
  // Every control asks for its font: each kind is measured once.
  static std::map<std::tuple<std::string, LONG, BYTE>, LONG> fitted;
  const auto key = std::make_tuple(std::string(font.lfFaceName), font.lfHeight, font.lfCharSet);
  if (auto found = fitted.find(key); found != fitted.end()) return found->second;
  HDC dc = GetDC(nullptr);
  const LONG height = Substituted(dc, font) ? FitHeight(dc, font, *designed) : font.lfHeight;
  ReleaseDC(nullptr, dc);
  fitted.emplace(key, height);
  return height;
}
