// Text put on the clipboard, as a user's copy would, for a control to paste.
#pragma once

#include <string>

#include "winapi/winapi.h"

// CF_TEXT, the clipboard opened for owner (may be null); false when any step fails.
bool PutOnClipboard(HWND owner, const std::string& text);
