// Typing in the background (Background): the push leaves the foreground and the user's keyboard
// alone and hands each key event to the target's focused control as a window message posted to
// it. The focus is the one of the target's thread (GetGUIThreadInfo), the target itself when
// that thread has none, and is read for every message, since a key may move it (Tab in a
// dialog). Characters go as WM_CHAR with their UTF-16 unit, so any character arrives whatever
// the layout and whatever the user's keyboard (a held Shift, Caps Lock); so does a character
// under Shift alone, as the character its key types under Shift. Keys go as WM_KEYDOWN and
// WM_KEYUP (WM_SYSKEYDOWN and WM_SYSKEYUP under Alt without Ctrl) with the lParam a keyboard
// would give them, each press with the target thread's Shift, Ctrl and Alt set as the push
// holds them. The target's own TranslateMessage makes the characters of named keys (Enter,
// Tab, Backspace) and of chords under Ctrl or Alt, as it does for real keys; a character's key
// messages are not posted, since that would make the character twice.
#pragma once

#include "vcl/ShiftState.h"
#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// A key event as a message. A key press, and a modifier's press or release, also sets the
// target thread's Shift, Ctrl and Alt as the push holds them (held: the latches before this
// event, LatchedShiftState), where the system lets the program
// attach to that thread's input; a modifier's change waits until the messages posted before
// have been handled with the state they were posted under. A press
// for a target that has gone stops the push (peTargetLost), one that the target does not take
// while it is there stops it as peBlocked; a release for either is dropped.
void PostKeyEvent(RunningPush& push, TShiftState held, BYTE virtualKey, BYTE scanCode, DWORD flags);
// One UTF-16 unit as WM_CHAR.
void PostCharacter(RunningPush& push, WCHAR unit);

}  // namespace Typomat
