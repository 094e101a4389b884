// The one rule of the title search that holds whatever it looks for, for lists that offer
// targets to choose from: a window it passes over can never be found by a push.
#pragma once

#include "winapi/winapi.h"

// Whether the title search can find window at all: it must be visible (a push would refuse a
// hidden one). The conditions set on the component come on top.
bool TitleSearchCanFind(HWND window);
