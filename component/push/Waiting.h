// A timed wait that keeps the application's messages handled (push: the push it
// waits in, which it ends when it must stop; null outside any), and the step of every count
// loop: it ends a push that must stop, and now and then handles the messages.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

void WaitPumping(RunningPush* push, DWORD milliseconds);
// Before time passes in a push: where its last press went, if the watch left that to be read
// (KeyWatch::settle), is read now. Each of the waits here does this first.
void SettleBeforeWaiting(RunningPush& push);
void CountStep(RunningPush& push);
// The step of a count loop that repeats nothing: a stop looked for, the messages handled, at once.
void LookForStop(RunningPush& push);

}  // namespace Typomat
