// A request from outside the push to end the pushes running when it is made.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

// Stop requests, set from any thread (Typomat::RequestStop) while a push runs, spent
// when the outermost push ends.
bool StopRequested();
void SpendStopRequest();
HANDLE StopSignal();  // a manual-reset event that is set while a request waits

}  // namespace Typomat
