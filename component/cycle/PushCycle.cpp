// The push cycle: work out the pace of the keys, choose and activate the target window, run
// the sequence there and, if asked, give the focus back to the owner's window. A push that
// stops (its target lost, a stop request, its component destroyed) has every key it holds
// released and answers 0; LastPush tells why.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "component/Typomat.h"
#include "component/cycle/NestedPushes.h"
#include "component/cycle/PushInProgress.h"
#include "component/guard/KeyArrival.h"
#include "component/guard/LookBeforeKey.h"
#include "component/notation/Interpreter.h"
#include "component/output/KeyEvents.h"
#include "component/output/LayoutAnswers.h"
#include "component/output/ModifierLatch.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"
#include "vcl/Controls.h"

namespace {

constexpr DWORD kFastestKeyboardSpeed = 31;
constexpr DWORD kReturnFocusPause = 100;

// The pause after each key token: KeyDelay itself, or from the keyboard's repeat speed
// (0 slowest to 31 fastest) when KeyDelay is negative.
DWORD StepDelayFor(int keyDelay) {
  if (keyDelay > 0) return static_cast<DWORD>(keyDelay);
  if (keyDelay == 0) return 0;
  DWORD speed = 0;
  if (!SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) speed = kFastestKeyboardSpeed;
  return 1000 / (speed + 2);
}

// A refusal is told where the user wrote it: each stretch boundary before it is a byte more.
std::size_t BoundariesBefore(const AnsiString& sequence, int position, const Typomat::WideSequence* standIns) {
  if (standIns == nullptr || standIns->boundary == 0) return 0;
  const std::string_view before = sequence.view().substr(0, static_cast<std::size_t>(position - 1));
  return static_cast<std::size_t>(std::count(before.begin(), before.end(), static_cast<char>(standIns->boundary)));
}

}  // namespace

HWND TTypomat::Push(AnsiString sequence) { return PushMethod(std::move(sequence)); }

HWND TTypomat::Push() { return PushMethod(FKeys); }

// The sequence arrives as a copy of its own, so assignments to Keys during the push don't
// change what is typed.
HWND TTypomat::PushMethod(AnsiString sequence) { return PushSequence(std::move(sequence), nullptr); }

HWND TTypomat::PushSequence(AnsiString sequence, const Typomat::WideSequence* standIns) {
  if (Typomat::RunningPushes() >= Typomat::MaxPushNesting) return EndPush(TPushResult{peTooDeep, 0}, nullptr);
  // Checked whole before anything is typed: never half a push.
  if (FExtendedNotation)
    if (const int refused = Typomat::FindRefusedToken(sequence); refused != 0)
      return RefuseToken(static_cast<std::size_t>(refused) - BoundariesBefore(sequence, refused, standIns));
  // Inside another push, this one neither joins the outer key's batch nor types under its
  // modifiers (NestedPushes.h).
  const Typomat::KeyBatchSetAside outerBatch(Typomat::CurrentPush());
  const Typomat::HeldModifiers outerHeld = Typomat::LetOuterPushGo();
  HWND window = nullptr;
  try {
    window = RunPush(std::move(sequence), standIns);
  } catch (...) {
    Typomat::GiveOuterPushBack(outerHeld);
    throw;
  }
  Typomat::GiveOuterPushBack(outerHeld);
  return window;
}

HWND TTypomat::RunPush(AnsiString sequence, const Typomat::WideSequence* standIns) {
  Typomat::PushInProgress push(this, standIns);
  bool found = false;
  try {
    found = RunPushCycle(push, std::move(sequence));
  } catch (const Typomat::PushStopped&) {
    if (push.sequenceStarted) Typomat::ReleaseAllModifiers(push);
  } catch (...) {
    // A handler's exception passes on, with no key left down and the push's ending told.
    if (push.sequenceStarted) Typomat::ReleaseAllModifiers(push);
    Typomat::StopPush(push, peInterrupted);
    if (push.state.component != nullptr) EndPush(push.Result(found), &push.state);
    throw;
  }
  if (push.state.component == nullptr) return nullptr;  // destroyed: nothing of it is touched
  return EndPush(push.Result(found), &push.state);
}

// The one place that tells how a push ended. The working values become the push's own again,
// whatever a push inside it left there; a push that did not type to its end answers 0.
HWND TTypomat::EndPush(const TPushResult& result, const Typomat::PushState* state) {
  FLastPush = result;
  if (state == nullptr) return nullptr;
  FTargetWindow = result.Ending == peTyped ? state->target : nullptr;
  FStepDelay = state->pacing.stepDelay;
  FTargetProcess = state->pacing.process;
  FIdleWait = state->pacing.idleWait;
  return FTargetWindow;
}

bool TTypomat::RunPushCycle(Typomat::RunningPush& push, AnsiString sequence) {
  Typomat::ThrowIfStopped(push);  // a stop requested before this push began
  FStepDelay = StepDelayFor(FKeyDelay);

  ChooseTarget(push);

  bool activate = true;
  FTargetProcess = nullptr;
  FIdleWait = 0;
  if (FOnPush) {
    FOnPush(this, FTargetWindow, activate, FTargetProcess, FIdleWait);
    Typomat::ThrowIfStopped(push);  // the handler destroyed this component, say
  }

  // Alone at the keyboard from the activation on (PushLock.h); with no window, nothing to wait for.
  if (FBackground || !activate || (FTargetWindow && IsWindow(FTargetWindow)))
    Typomat::TakePushLock(push, FBusyTimeout);
  const bool found = ActivateTarget(activate);
  Typomat::PushState& state = push.state;
  state.target = FTargetWindow;
  state.tracking = activate && FTrackTarget && !FBackground;
  state.background = FBackground;
  state.pacing = Typomat::PushPacing{FStepDelay, FTargetProcess, FIdleWait,
                                     FKeyHoldTime > 0 ? static_cast<DWORD>(FKeyHoldTime) : 0, FKeyArrivalTimeout};
  // Refused (a program that is not in front often is): not one key may go elsewhere.
  if (found && state.tracking) Typomat::SeePushWindow(push);
  Typomat::ThrowIfStopped(push);

  if (found) {
    // The keys are read with the layout of the thread they go to; without the activation, that
    // is the window in front.
    state.layout = Typomat::LayoutOfWindow(activate ? FTargetWindow : GetForegroundWindow());
    push.sequenceStarted = true;
    Typomat::StartSequence(push, this, std::move(sequence));
    Typomat::ConfirmDelivery(push);
    Typomat::ThrowIfStopped(push);
  }
  // In the background the focus never left. The pushing thread's input is its own again first:
  // attached to the target's, the system would let the target's thread keep the front.
  if (FReturnFocus && !FBackground) {
    Typomat::DetachFromTarget(push);
    ReturnTheFocus(push);
  }
  return found;
}

// False when the window to type into is gone (or was never found); with the activation left set
// and not in the background, it is brought to the front.
bool TTypomat::ActivateTarget(bool activate) {
  // In the background nothing is activated: the keys go to the target as messages.
  if (!FBackground && !activate) return true;
  if (!FTargetWindow || !IsWindow(FTargetWindow)) {
    FTargetWindow = nullptr;
    return false;
  }
  if (!FBackground) SetForegroundWindow(FTargetWindow);
  return true;
}

// Only a windowed owner has a window to give the focus back to.
void TTypomat::ReturnTheFocus(Typomat::RunningPush& push) {
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  if (owner == nullptr) return;
  Typomat::WaitPumping(&push, kReturnFocusPause);
  const HWND window = owner->Handle();
  if (window && IsWindow(window)) SetForegroundWindow(window);
}
