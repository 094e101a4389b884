// A form's sizes hold for the face it was designed with. Where the system lacks that face it
// draws with another, mostly wider at the same height, and captions sized for the designed
// face are cut off. The substitute then gets the largest height at which its characters are
// no wider on average than the designed face's.
#pragma once

#include "winapi/winapi.h"

// The height to create font with: its own lfHeight unless the system substitutes its face.
LONG FittedFontHeight(const LOGFONTA& font);

// The width of the average character as dialog base units measure it: the extent of the
// letters A to Z and a to z, over 26, halved and rounded up.
int AverageCharWidth(HDC dc, HFONT font);
