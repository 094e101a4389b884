// The interpreter's entries and its module state: which component is pushing and in which
// mode the notation is read.
#include "component/Interpreter.h"

#include <utility>

#include "component/KeystrokeOutput.h"
#include "component/Typomat.h"

namespace Typomat {

bool AnsiMode = false;
TTypomat* ActiveComponent = nullptr;

namespace {

void RunInMode(AnsiString keys, bool ansi) {
  // Modifiers the user still holds are let go before anything is typed.
  ReadModifierState();
  ReleaseAllModifiers();
  AnsiMode = ansi;
  ScanSequence(std::move(keys));
}

}  // namespace

void StartSequence(TTypomat* component, AnsiString keys) {
  AnsiMode = component->UseANSI();
  ActiveComponent = component;
  if (component->UseANSI())
    RunSequenceAnsi(std::move(keys));
  else
    RunSequence(std::move(keys));
}

void RunSequence(AnsiString keys) { RunInMode(std::move(keys), false); }

void RunSequenceAnsi(AnsiString keys) { RunInMode(std::move(keys), true); }

}  // namespace Typomat
