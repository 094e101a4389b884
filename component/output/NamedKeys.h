// A named key's tap with its scan code, and the extended-key flag for the keys
// that a keyboard sends with the E0 prefix.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

void StrikeNamedKey(RunningPush& push, int virtualKey);
// True for a key that the keyboard sends with the E0 prefix, with the scan code after it.
bool ExtendedKeyScan(int virtualKey, BYTE& scan);

}  // namespace Typomat
