// Keystroke output: every key event leaves through here. The latches record which modifiers
// the system itself holds down, so each goes down once and up once however many callers ask.
// Module state, one set per loaded module, shared by every TTypomat.
#pragma once

#include "vcl/AnsiString.h"
#include "vcl/ShiftState.h"
#include "winapi/winapi.h"

namespace Typomat {

extern bool ShiftHeld;
extern bool CtrlHeld;
extern bool AltHeld;
extern bool AltGrHeld;
extern HWND TrackedWindow;  // kept in front before each key event while TrackingOn
extern bool TrackingOn;

void PressShift();
void ReleaseShift();
void PressCtrl();
void ReleaseCtrl();
void PressAlt();
void ReleaseAlt();
void PressAltGr();
void ReleaseAltGr();
void ApplyModifiers(TShiftState set);
void StrikeKey(int virtualKey, int scanCode);
void ReadModifierState();
void ReleaseAllModifiers();
void RefocusTarget();
void WaitPumping(DWORD milliseconds);

// Character typing through the current keyboard layout.
void TypeChar(char character);
// The character as a Unicode packet (VK_PACKET), whatever the layout; false, with nothing
// sent, for a control character, which only its key types.
bool TypePacket(char character);
void TypeText(const AnsiString& text);
void CtrlChord(char character, bool release);

}  // namespace Typomat
