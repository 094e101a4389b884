// Typing in the background (Background): the push leaves the foreground and the user's keyboard
// alone and hands each key event to the target's focused control as a window message posted to
// it. The focus is the one of the target's thread (GetGUIThreadInfo), the target itself when
// that thread has none, and is read for every message, since a key may move it (Tab in a
// dialog). Characters go as WM_CHAR with their UTF-16 unit, so any character arrives whatever
// the layout; keys go as WM_KEYDOWN and WM_KEYUP (WM_SYSKEYDOWN and WM_SYSKEYUP under Alt
// without Ctrl) with the lParam a keyboard would give them. The target's own TranslateMessage
// makes the characters of named keys (Enter, Tab, Backspace) and of chords from them, as it
// does for real keys; a character's key messages are not posted, since that would make the
// character twice.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// A key event as a message. A modifier's press or release also sets the modifier in the target
// thread's key state, where the system lets the program attach to that thread's input, once
// the messages posted before have been handled with the state they were posted under. A press
// for a target that has gone stops the push (peTargetLost), one that the target does not take
// while it is there stops it as peBlocked; a release for either is dropped.
void PostKeyEvent(RunningPush& push, BYTE virtualKey, BYTE scanCode, DWORD flags);
// One UTF-16 unit as WM_CHAR.
void PostCharacter(RunningPush& push, WCHAR unit);

}  // namespace Typomat
