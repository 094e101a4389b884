// The watch of a key press: each press of the push seen taken by the target's thread.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// Once the push's window is seen, the pushing thread's input is attached to the
// target's thread where it can be, and detached again as the push ends, however it ends. While it
// is, the last key press of each SendInput call is noted before the call, and after it the push
// waits until the target's thread has taken that press; taken while the thread's active window was not
// the push's, or not taken in time, it stops the push (peTargetLost, lastKeyArrival). Not a call
// that throws: it runs where a batch of events ends.
void AttachToTarget(RunningPush& push);
void DetachFromTarget(RunningPush& push);
// False when the call's presses must not go: it waited, after the look, for a release to be
// taken, and the push's window is no longer in front (the push has stopped, the press withheld).
bool NoteKeyDowns(RunningPush& push, const INPUT* events, unsigned count);
void ConfirmKeysTaken(RunningPush& push);
// Waits, the application's messages handled and a stop looked for, until the press the watch
// left on its way (the target busy with an earlier key) is seen taken, or the push stops at it:
// before a release, before the next key's look and at the push's end.
void AwaitPress(RunningPush& push);
// Before the next key's look: waits, as AwaitPress does, until the target's thread has handled
// the key before it, as far as it can be seen: until that key's own release reads as taken.
void AwaitKeyHandled(RunningPush& push);
// Where the last press read as taken went, unless the look at the front has told already: the
// target thread's active window read now, before any pause and at the push's end. The push's
// window: it arrived; another: the push stops at it (kaUncertain), as it cannot tell when the
// window changed. foreground: the window the look found in front, which tells where it went when
// it is the push's window (null: not read).
void SettleLastPress(RunningPush& push, HWND foreground = nullptr);
// The push sees each of its key presses taken by the target's thread, so a key's presses go in a
// call of their own, before its releases.
bool WatchingKeyPresses(const RunningPush& push);

}  // namespace Typomat
