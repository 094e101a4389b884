// The scan code that a keyboard sends for the key, for events sent as scan codes:
// for an E0 key the code after the prefix, and flags gets KEYEVENTF_EXTENDEDKEY (a sender that set
// it gave that code already, scanCode); 0 for a key the keyboard has no code for.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

BYTE KeyboardScanCode(const RunningPush& push, BYTE virtualKey, BYTE scanCode, DWORD& flags);

}  // namespace Typomat
