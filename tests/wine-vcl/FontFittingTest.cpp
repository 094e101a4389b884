// The forms' font where the system may lack the face they were designed with: under Wine
// without that face, its stand-in is wider at the same height.
#include <gtest/gtest.h>

#include "vcl/win32/FontFitting.h"
#include "vcl/win32/Graphics.h"

namespace {

LOGFONTA LogFontOf(HFONT font) {
  LOGFONTA logFont = {};
  GetObjectA(font, sizeof logFont, &logFont);
  return logFont;
}

int AverageWidth(HFONT font) {
  HDC dc = GetDC(nullptr);
  const int width = AverageCharWidth(dc, font);
  ReleaseDC(nullptr, dc);
  return width;
}

int TextWidth(HFONT font, const char* text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

bool SystemHasFace(const char* name) {
  LOGFONTA logFont = {};
  logFont.lfHeight = -11;
  logFont.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(logFont.lfFaceName, name, LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&logFont);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return lstrcmpiA(face, name) == 0;
}

}  // namespace

TEST(FontFitting, TheFormsFaceIsDrawnNoWiderThanDesignedAtTheLargestHeightThatFits) {
  TFont font;  // "MS Sans Serif", height -11: what the forms ask for
  const LOGFONTA made = LogFontOf(font.Handle());
  EXPECT_EQ(font.Height(), -11) << "the property keeps what the form asked for";
  EXPECT_LE(AverageWidth(font.Handle()), 6) << "made at height " << made.lfHeight;
  if (SystemHasFace("MS Sans Serif")) {
    EXPECT_EQ(made.lfHeight, -11);
  } else {
    // Whether the stand-in must shrink depends on the faces the system has: one no wider than
    // designed keeps the height asked for.
    ASSERT_GE(made.lfHeight, -11) << "never taller than asked for";
    if (made.lfHeight > -11) {
      LOGFONTA taller = made;
      --taller.lfHeight;
      HFONT handle = CreateFontIndirectA(&taller);
      EXPECT_GT(AverageWidth(handle), 6) << "one pixel taller would have fitted too";
      DeleteObject(handle);
    }
  }
  // Bold is fitted like the plain face, so both come in one height.
  TFont bold;
  bold.SetStyle(TFontStyles() << fsBold);
  EXPECT_EQ(LogFontOf(bold.Handle()).lfHeight, made.lfHeight);
}

TEST(FontFitting, CaptionsSizedForTheFormsFaceShowWhole) {
  TFont font;
  // Check boxes give their mark and its gap 17 pixels; a panel's bevels take 2 on each side.
  const struct {
    const char* caption;
    int room;
  } captions[] = {
      {"Use Keyboard Speed", 121 - 17},
      {"Track Target Window", 123 - 17},
      {"Alt F3 To Change Colour", 133 - 4},
      {"Select Window Which Will Receive Keystrokes", 270},
  };
  for (const auto& c : captions) EXPECT_LE(TextWidth(font.Handle(), c.caption), c.room) << c.caption;
}

TEST(FontFitting, OtherFacesKeepTheHeightAskedFor) {
  TFont font;
  font.SetName("Courier New");
  EXPECT_EQ(LogFontOf(font.Handle()).lfHeight, -11);
  font.SetName("MS Sans Serif");
  font.SetHeight(0);  // the system's default height: nothing to fit
  EXPECT_EQ(LogFontOf(font.Handle()).lfHeight, 0);
}
