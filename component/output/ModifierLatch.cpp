// The modifier latches: each of Shift, Ctrl and Alt goes down once and up once however many
// callers ask, and AltGr is the Alt and Ctrl pair pressed as one.
#include "component/output/KeyEvents.h"
#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"

namespace Typomat {

// One set per loaded module, shared by every TTypomat: all up when the module is loaded.
bool ShiftHeld = false;
bool CtrlHeld = false;
bool AltHeld = false;
bool AltGrHeld = false;

namespace {

// A virtual key that no layout assigns: its tap under Alt does nothing, and it makes Alt's
// release no tap.
constexpr BYTE kMaskKey = 0xE8;

void SendModifier(RunningPush& push, BYTE virtualKey, DWORD flags) {
  // A key-up only ever lets go: it goes out even when the push has stopped, unguarded.
  if ((flags & KEYEVENTF_KEYUP) == 0) LookOncePerBatch(push);
  // Looked up anew for every event: the layout may change between keys.
  BYTE scan = static_cast<BYTE>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  SendKeyEvent(push, virtualKey, scan, flags);
}

// Like a release, it goes out even for a push that has stopped, unguarded; its press and release
// go in one call.
void SendMaskTap(RunningPush& push) {
  const KeyBatch batch(push);
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(kMaskKey, MAPVK_VK_TO_VSC));
  SendKeyEvent(push, kMaskKey, scan, 0);
  SendKeyEvent(push, kMaskKey, scan, KEYEVENTF_KEYUP);
}

void Press(RunningPush& push, bool& latch, BYTE virtualKey) {
  if (latch) return;
  SendModifier(push, virtualKey, 0);
  latch = true;
  if (virtualKey == VK_MENU)
    push.alt.since = push.alt.tokensUnderWay > 0 ? AltPress::Since::NothingForToken : AltPress::Since::Nothing;
}

// A modifier that the sequence holds with DOWN stays down until its UP (ExtendedKeys.cpp).
void Release(RunningPush& push, bool& latch, BYTE virtualKey) {
  if (!latch || HoldsModifier(push.state.heldKeys, virtualKey)) return;
  if (virtualKey == VK_MENU && push.alt.since == AltPress::Since::NothingForToken) SendMaskTap(push);
  SendModifier(push, virtualKey, KEYEVENTF_KEYUP);
  latch = false;
  if (virtualKey == VK_MENU) push.alt.since = AltPress::Since::KeySent;
}

bool IsPhysicallyDown(int virtualKey) {
  return (static_cast<unsigned short>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}

}  // namespace

void PressShift(RunningPush& push) { Press(push, ShiftHeld, VK_SHIFT); }
void ReleaseShift(RunningPush& push) { Release(push, ShiftHeld, VK_SHIFT); }
void PressCtrl(RunningPush& push) { Press(push, CtrlHeld, VK_CONTROL); }
void ReleaseCtrl(RunningPush& push) { Release(push, CtrlHeld, VK_CONTROL); }
void PressAlt(RunningPush& push) { Press(push, AltHeld, VK_MENU); }
void ReleaseAlt(RunningPush& push) { Release(push, AltHeld, VK_MENU); }

void PressAltGr(RunningPush& push) {
  if (AltGrHeld) return;
  PressAlt(push);
  PressCtrl(push);
  AltGrHeld = true;
}

void ReleaseAltGr(RunningPush& push) {
  if (!AltGrHeld) return;
  ReleaseAlt(push);
  ReleaseCtrl(push);
  AltGrHeld = false;
}

void ApplyModifiers(RunningPush& push, TShiftState set) {
  if (set.Contains(ssShift)) PressShift(push); else ReleaseShift(push);
  if (set.Contains(ssCtrl)) PressCtrl(push); else ReleaseCtrl(push);
  if (set.Contains(ssAlt)) PressAlt(push); else ReleaseAlt(push);
}

void NoteKeyEvent(RunningPush& push, WORD virtualKey) {
  if (virtualKey != VK_MENU) push.alt.since = AltPress::Since::KeySent;
}

TokenUnderWay::TokenUnderWay(RunningPush& push) : push_(push) {
  ++push_.alt.tokensUnderWay;
  if (AltHeld && push_.alt.since == AltPress::Since::Nothing) push_.alt.since = AltPress::Since::NothingForToken;
}

TokenUnderWay::~TokenUnderWay() { --push_.alt.tokensUnderWay; }

TShiftState LatchedShiftState() {
  TShiftState state;
  if (ShiftHeld) state << ssShift;
  if (CtrlHeld) state << ssCtrl;
  if (AltHeld) state << ssAlt;
  return state;
}

void ReadModifierState() {
  ShiftHeld = IsPhysicallyDown(VK_SHIFT);
  CtrlHeld = IsPhysicallyDown(VK_CONTROL);
  AltHeld = IsPhysicallyDown(VK_MENU);
  AltGrHeld = AltHeld && CtrlHeld;
}

void ReleaseAllModifiers(RunningPush& push) {
  ReleaseShift(push);
  ReleaseAlt(push);
  ReleaseAltGr(push);
  ReleaseCtrl(push);
}

}  // namespace Typomat

namespace Typomat {

HeldModifiers LetGoOfHeldModifiers(RunningPush& push) {
  const HeldModifiers held{ShiftHeld, CtrlHeld, AltHeld, AltGrHeld, {}};
  ReleaseAllModifiers(push);
  return held;
}

void PressAgain(RunningPush& push, const HeldModifiers& held) {
  if (held.shift) PressShift(push);
  if (held.altGr && held.alt) PressAlt(push);  // the pair's own order: Alt, then Ctrl
  if (held.ctrl) PressCtrl(push);
  if (held.alt) PressAlt(push);
  AltGrHeld = held.altGr;
}

}  // namespace Typomat
