// The process runs at a higher integrity level than this one (an elevated
// program seen from a normal one); false where either level cannot be read.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

bool RunsWithHigherRights(DWORD processId);

}  // namespace Typomat
