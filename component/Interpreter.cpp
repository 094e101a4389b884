// The interpreter's entries: which component is pushing and in which modes the notation is
// read, for the current push.
#include "component/Interpreter.h"

#include "component/ExtendedNotation.h"

#include <utility>

#include "component/KeystrokeOutput.h"
#include "component/PushState.h"
#include "component/Typomat.h"

namespace Typomat {

namespace {

void RunInMode(AnsiString keys, bool ansi) {
  // Modifiers the user still holds are let go before anything is typed. In the background the
  // user's keyboard is none of the push's business (and a push around it may hold them).
  if (!CurrentState().background) {
    ReadModifierState();
    ReleaseAllModifiers();
  }
  CurrentState().ansi = ansi;
  const HeldKeysRelease heldKeys;
  const CapsLockWatch capsLock;
  ScanSequence(std::move(keys));
}

}  // namespace

void StartSequence(TTypomat* component, AnsiString keys) {
  PushState& state = CurrentState();
  state.component = component;
  state.ansi = component->UseANSI();
  state.text = component->SendText();
  state.extended = component->ExtendedNotation();
  state.scanCodes = component->ScanCodes();
  if (component->UseANSI())
    RunSequenceAnsi(std::move(keys));
  else
    RunSequence(std::move(keys));
}

void RunSequence(AnsiString keys) { RunInMode(std::move(keys), false); }

void RunSequenceAnsi(AnsiString keys) { RunInMode(std::move(keys), true); }

}  // namespace Typomat
