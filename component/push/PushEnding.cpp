// How a push ends: stopped from inside (the look, the watch, a handler) or by a request from
// outside, the first reason given is the one it ends with, and what it reports at its end.
#include "component/push/RunningPush.h"
#include "component/push/StopRequests.h"

namespace Typomat {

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
  result.DeliveryConfirmed = watch.attachedThread != 0;
  result.Skipped = state.skipped;
  return result;
}

void StopPush(RunningPush& push, TPushEnding why) {
  if (!push.stoppedBy_) push.stoppedBy_ = why;
}

void StopEveryPush(TPushEnding why) {
  for (RunningPush* push = CurrentPush(); push; push = push->Outer()) StopPush(*push, why);
}

void ForgetComponent(TTypomat* component) {
  for (RunningPush* push = CurrentPush(); push; push = push->Outer()) {
    if (push->state.component != component) continue;
    push->state.component = nullptr;
    StopPush(*push, peInterrupted);
  }
}

void ThrowIfStopped(RunningPush& push) {
  if (StopRequested()) StopEveryPush(peInterrupted);
  if (push.Stopped()) throw PushStopped{};
}

}  // namespace Typomat
