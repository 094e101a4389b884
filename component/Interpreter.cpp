// The interpreter's entries: which component is pushing and in which modes the notation is
// read, for the push whose context is given.
#include "component/Interpreter.h"

#include <utility>

#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"
#include "component/Typomat.h"

namespace Typomat {

namespace {

void RunInMode(RunningPush& push, AnsiString keys, bool ansi) {
  // Modifiers the user still holds are let go before anything is typed. In the background the
  // user's keyboard is none of the push's business (and a push around it may hold them).
  if (!push.state.background) {
    ReadModifierState();
    ReleaseAllModifiers(push);
  }
  push.state.ansi = ansi;
  const CapsLockWatch capsLock(push);
  ScanSequence(push, std::move(keys));
}

}  // namespace

void StartSequence(RunningPush& push, TTypomat* component, AnsiString keys) {
  PushState& state = push.state;
  state.component = component;
  state.ansi = component->UseANSI();
  state.text = component->SendText();
  if (component->UseANSI())
    RunSequenceAnsi(push, std::move(keys));
  else
    RunSequence(push, std::move(keys));
}

void RunSequence(RunningPush& push, AnsiString keys) { RunInMode(push, std::move(keys), false); }

void RunSequenceAnsi(RunningPush& push, AnsiString keys) { RunInMode(push, std::move(keys), true); }

}  // namespace Typomat
