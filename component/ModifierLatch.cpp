// The modifier latches: each of Shift, Ctrl and Alt goes down once and up once however many
// callers ask, and AltGr is the Alt and Ctrl pair pressed as one.
#include "component/KeystrokeOutput.h"
#include "component/PushState.h"
#include "component/RunningPush.h"

namespace Typomat {

// One set per loaded module, shared by every TTypomat: all up when the module is loaded.
bool ShiftHeld = false;
bool CtrlHeld = false;
bool AltHeld = false;
bool AltGrHeld = false;

namespace {

// Alt's press as a window's menu sees it: let go with no key between, Alt is a tap, which opens
// the menu. One that went down for a token (or was held as one began) and has had no key since
// is masked at its release.
enum class AltPress { Used, Alone, AloneForToken };
AltPress altPress = AltPress::Used;

// A virtual key that no layout assigns: its tap under Alt does nothing, and it makes Alt's
// release no tap.
constexpr BYTE kMaskKey = 0xE8;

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

// Like a release, it goes out even for a push that has stopped; its press and release go in one
// call.
void SendMaskTap() {
  const KeyBatch batch;
  LookBeforeKeyUp();
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(kMaskKey, MAPVK_VK_TO_VSC));
  SendKeyEvent(kMaskKey, scan, 0);
  SendKeyEvent(kMaskKey, scan, KEYEVENTF_KEYUP);
}

void Press(bool& latch, BYTE virtualKey) {
  if (latch) return;
  SendModifier(virtualKey, 0);
  latch = true;
  if (virtualKey == VK_MENU) altPress = CurrentState().tokensUnderWay > 0 ? AltPress::AloneForToken : AltPress::Alone;
}

void Release(bool& latch, BYTE virtualKey) {
  if (!latch) return;
  if (virtualKey == VK_MENU && altPress == AltPress::AloneForToken) SendMaskTap();
  SendModifier(virtualKey, KEYEVENTF_KEYUP);
  latch = false;
  if (virtualKey == VK_MENU) altPress = AltPress::Used;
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

void NoteKeyEvent(WORD virtualKey) {
  if (virtualKey != VK_MENU) altPress = AltPress::Used;
}

TokenUnderWay::TokenUnderWay() {
  ++CurrentState().tokensUnderWay;
  if (AltHeld && altPress == AltPress::Alone) altPress = AltPress::AloneForToken;
}

TokenUnderWay::~TokenUnderWay() { --CurrentState().tokensUnderWay; }

void ReadModifierState() {
  // An Alt the user holds was pressed elsewhere: its release is no tap of the push's.
  altPress = AltPress::Used;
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
  const HeldModifiers held{ShiftHeld, CtrlHeld, AltHeld, AltGrHeld};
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
