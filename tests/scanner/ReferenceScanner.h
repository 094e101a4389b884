// The scanner in its recursive reading: each group's text is collected into a copy and
// scanned by a call of its own. The tests compare the production scanner with it.
#pragma once

#include "vcl/AnsiString.h"

namespace Typomat {
class RunningPush;
}

void ReferenceScanSequence(Typomat::RunningPush& push, AnsiString text);
