// The modifier latches: each of Shift, Ctrl and Alt goes down once and up once however many
// callers ask, and AltGr is the Alt and Ctrl pair pressed as one.
#include "component/ExtendedNotation.h"
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {

// One set per loaded module, shared by every TTypomat: all up when the module is loaded.
bool ShiftHeld = false;
bool CtrlHeld = false;
bool AltHeld = false;
bool AltGrHeld = false;

namespace {

void SendModifier(BYTE virtualKey, DWORD flags) {
  // A key-up only ever lets go: it goes out even when the push has stopped.
  if (flags & KEYEVENTF_KEYUP)
    LookBeforeKeyUp();
  else
    LookBeforeKeyDown();
  // Looked up anew for every event: the layout may change between keys.
  BYTE scan = static_cast<BYTE>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  SendKeyEvent(virtualKey, scan, flags);
}

void Press(bool& latch, BYTE virtualKey) {
  if (latch) return;
  SendModifier(virtualKey, 0);
  latch = true;
}

// A modifier that the sequence holds with DOWN stays down until its UP (ExtendedKeys.cpp).
void Release(bool& latch, BYTE virtualKey) {
  if (!latch || HeldByDown(virtualKey)) return;
  SendModifier(virtualKey, KEYEVENTF_KEYUP);
  latch = false;
}

bool IsPhysicallyDown(int virtualKey) {
  return (static_cast<unsigned short>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}

}  // namespace

void PressShift() { Press(ShiftHeld, VK_SHIFT); }
void ReleaseShift() { Release(ShiftHeld, VK_SHIFT); }
void PressCtrl() { Press(CtrlHeld, VK_CONTROL); }
void ReleaseCtrl() { Release(CtrlHeld, VK_CONTROL); }
void PressAlt() { Press(AltHeld, VK_MENU); }
void ReleaseAlt() { Release(AltHeld, VK_MENU); }

void PressAltGr() {
  if (AltGrHeld) return;
  PressAlt();
  PressCtrl();
  AltGrHeld = true;
}

void ReleaseAltGr() {
  if (!AltGrHeld) return;
  ReleaseAlt();
  ReleaseCtrl();
  AltGrHeld = false;
}

void ApplyModifiers(TShiftState set) {
  if (set.Contains(ssShift)) PressShift(); else ReleaseShift();
  if (set.Contains(ssCtrl)) PressCtrl(); else ReleaseCtrl();
  if (set.Contains(ssAlt)) PressAlt(); else ReleaseAlt();
}

void ReadModifierState() {
  ShiftHeld = IsPhysicallyDown(VK_SHIFT);
  CtrlHeld = IsPhysicallyDown(VK_CONTROL);
  AltHeld = IsPhysicallyDown(VK_MENU);
  AltGrHeld = AltHeld && CtrlHeld;
}

void ReleaseAllModifiers() {
  ReleaseShift();
  ReleaseAlt();
  ReleaseAltGr();
  ReleaseCtrl();
}

}  // namespace Typomat

namespace Typomat {

HeldModifiers LetGoOfHeldModifiers() {
  const HeldModifiers held{ShiftHeld, CtrlHeld, AltHeld, AltGrHeld, {}};
  ReleaseAllModifiers();
  return held;
}

void PressAgain(const HeldModifiers& held) {
  if (held.shift) PressShift();
  if (held.altGr && held.alt) PressAlt();  // the pair's own order: Alt, then Ctrl
  if (held.ctrl) PressCtrl();
  if (held.alt) PressAlt();
  AltGrHeld = held.altGr;
}

}  // namespace Typomat
