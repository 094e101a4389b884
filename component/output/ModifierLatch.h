// The latches record which modifiers the system itself holds down, so each goes down once and up
// once however many callers ask: they are module state, one set per loaded module, shared by
// every TTypomat.
#pragma once

#include <vector>

#include "component/push/PushState.h"
#include "vcl/ShiftState.h"

namespace Typomat {

class RunningPush;

extern bool ShiftHeld;
extern bool CtrlHeld;
extern bool AltHeld;
extern bool AltGrHeld;
void PressShift(RunningPush& push);
void ReleaseShift(RunningPush& push);
void PressCtrl(RunningPush& push);
void ReleaseCtrl(RunningPush& push);
void PressAlt(RunningPush& push);
void ReleaseAlt(RunningPush& push);
void PressAltGr(RunningPush& push);
void ReleaseAltGr(RunningPush& push);
void ApplyModifiers(RunningPush& push, TShiftState set);
TShiftState LatchedShiftState();  // the latches of Shift, Ctrl and Alt as a key state
void ReadModifierState();
void ReleaseAllModifiers(RunningPush& push);
// The latched set, so that a push run inside another can give the outer one its keys back: let
// go of (the keys go up) and, later, pressed again as they were.
struct HeldModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGr = false;
  std::vector<HeldKey> keys;  // held by DOWN (ExtendedKeys.cpp), in the order pressed
  bool Any() const { return shift || ctrl || alt || altGr || !keys.empty(); }
};
HeldModifiers LetGoOfHeldModifiers(RunningPush& push);
void PressAgain(RunningPush& push, const HeldModifiers& held);
// Alt pressed and let go with no key between is a tap, which opens a window's menu. A tap the
// sequence asks for itself (% alone) stays one; an Alt that the push pressed for a token, or
// held as one began, and that goes up with no key sent since (a character skipped under Alt, an
// escape without digits, a token its handler cancelled) has an unassigned key's tap sent before
// its release, so no menu opens (RunningPush.h, AltPress). SendKeyEvent notes every event; a
// token is under way from before its report until it is paced.
void NoteKeyEvent(RunningPush& push, WORD virtualKey);
class TokenUnderWay {
 public:
  explicit TokenUnderWay(RunningPush& push);
  ~TokenUnderWay();
  TokenUnderWay(const TokenUnderWay&) = delete;
  TokenUnderWay& operator=(const TokenUnderWay&) = delete;

 private:
  RunningPush& push_;
};

}  // namespace Typomat
