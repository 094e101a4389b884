// The interpreter's entries: which component is pushing and in which modes the notation is
// read, for the push whose context is given.
#include "component/notation/Interpreter.h"

#include <utility>

#include "component/Typomat.h"
#include "component/notation/ExtendedNotation.h"
#include "component/output/CapsLock.h"
#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"

namespace Typomat {

void RunSequenceInMode(RunningPush& push, AnsiString keys, bool ansi) {
  // Modifiers the user still holds are let go before anything is typed. In the background the
  // user's keyboard is none of the push's business (and a push around it may hold them).
  if (!push.state.background) {
    ReadModifierState();
    ReleaseAllModifiers(push);
  }
  push.state.ansi = ansi;
  const HeldKeysRelease heldKeys(push);
  const CapsLockScope capsLock(push);
  ScanSequence(push, std::move(keys));
}

void StartSequence(RunningPush& push, TTypomat* component, AnsiString keys) {
  PushState& state = push.state;
  state.component = component;
  state.ansi = component->UseANSI();
  state.text = component->SendText();
  state.extended = component->ExtendedNotation();
  state.scanCodes = component->ScanCodes();
  RunSequenceInMode(push, std::move(keys), state.ansi);
}

}  // namespace Typomat
