// The chain of running pushes, the state in effect, and how a push is made to stop.
#include "component/RunningPush.h"

#include <atomic>
#include <cstdlib>

#include "component/DeliveryHook.h"
#include "component/KeystrokeOutput.h"

namespace Typomat {
namespace {

RunningPush* innermost = nullptr;
// Read by a stop request from any thread.
std::atomic<int> depth{0};
PushState outsideAnyPush;

// A handler that ends the program in the middle of a push (exit during a pause) unwinds
// nothing: the keys that push holds are let go on the way out.
void LetGoAtExit() {
  if (innermost == nullptr) return;
  StopEveryPush(peInterrupted);
  ReleaseAllModifiers();
  RestoreCapsLock();
}

}  // namespace

RunningPush::RunningPush(TTypomat* pushing) : outer_(innermost) {
  static const bool releasesAtExit = std::atexit(LetGoAtExit) == 0;
  (void)releasesAtExit;
  state.component = pushing;
  innermost = this;
  ++depth;
}

RunningPush::~RunningPush() {
  DetachFromTarget(*this);
  if (hooked) {
    StopDeliveryHook();
    AllowWindow(outer_ != nullptr && outer_->hooked ? outer_->state.window : nullptr);
  }
  innermost = outer_;
  --depth;
  // A request is meant for the pushes running when it comes (or, with none, the next one).
  if (outer_ == nullptr) SpendStopRequest();
}

TPushResult RunningPush::Result(bool found) const {
  // A key press stopped at after it was sent ends the push inside its token, which then counts.
  const int stoppedInside = lastKeyArrival != kaConfirmed ? 1 : 0;
  TPushResult result{stoppedBy_ ? *stoppedBy_ : found ? peTyped : peNoWindow, keysSent + stoppedInside};
  result.KeysWithheld = keysWithheld;
  result.WindowInFront = windowInFront;
  result.DeliveryWatched = deliveryWatched;
  result.TargetElevated = targetElevated;
  result.BoxOverTarget = boxOverTarget;
  result.LastKeyArrival = lastKeyArrival;
  result.DeliveryConfirmed = attachedThread != 0;
  result.Skipped = state.skipped;
  return result;
}

PushState& CurrentState() { return innermost != nullptr ? innermost->state : outsideAnyPush; }

TTypomat* ReportingComponent() {
  if (innermost != nullptr && innermost->Stopped()) return nullptr;
  return CurrentState().component;
}

RunningPush* CurrentPush() { return innermost; }

int RunningPushes() { return depth.load(); }

void StopPush(RunningPush& push, TPushEnding why) {
  if (!push.stoppedBy_) push.stoppedBy_ = why;
}

void StopEveryPush(TPushEnding why) {
  for (RunningPush* push = innermost; push; push = push->outer_) StopPush(*push, why);
}

void ForgetComponent(TTypomat* component) {
  for (RunningPush* push = innermost; push; push = push->outer_) {
    if (push->state.component != component) continue;
    push->state.component = nullptr;
    StopPush(*push, peInterrupted);
  }
  if (outsideAnyPush.component == component) outsideAnyPush.component = nullptr;
}

void ThrowIfStopped(RunningPush& push) {
  if (StopRequested()) StopEveryPush(peInterrupted);
  if (push.Stopped()) throw PushStopped{};
}

HeldModifiers LetOuterPushGo() {
  const RunningPush* outer = CurrentPush();
  if (outer == nullptr || !outer->sequenceStarted) return {};
  return LetGoOfHeldModifiers();
}

void GiveOuterPushBack(const HeldModifiers& held) {
  if (!held.Any() || CurrentPush() == nullptr) return;
  try {
    PressAgain(held);
  } catch (const PushStopped&) {
    // The outer push stopped meanwhile (or its guard refused the press): it lets go of whatever
    // was pressed again as it unwinds.
  }
}

}  // namespace Typomat
