// The chain of running pushes and how a push is made to stop.
#include "component/RunningPush.h"

#include <cstdlib>

#include "component/Interpreter.h"
#include "component/KeystrokeOutput.h"

namespace Typomat {
namespace {

RunningPush* innermost = nullptr;
int depth = 0;

// A handler that ends the program in the middle of a push (exit during a pause) unwinds
// nothing: the keys that push holds are let go on the way out.
void LetGoAtExit() {
  if (innermost == nullptr) return;
  StopEveryPush(peInterrupted);
  ReleaseAllModifiers();
}

}  // namespace

RunningPush::RunningPush(TTypomat* pushing)
    : component(pushing),
      outer_(innermost),
      outerTracked_(TrackedWindow),
      outerTracking_(TrackingOn) {
  static const bool releasesAtExit = std::atexit(LetGoAtExit) == 0;
  (void)releasesAtExit;
  innermost = this;
  ++depth;
}

RunningPush::~RunningPush() {
  innermost = outer_;
  --depth;
  if (outer_ == nullptr) {
    // A request is meant for the pushes running when it comes (or, with none, the next one).
    SpendStopRequest();
    return;
  }
  // As ever, the push around goes on with the interpreter's state that this one left (its
  // component and mode), but into its own target.
  ActiveComponent = outer_->ending == peTyped ? component : nullptr;
  TrackedWindow = outerTracked_;
  TrackingOn = outerTracking_;
}

RunningPush* CurrentPush() { return innermost; }

int RunningPushes() { return depth; }

void StopPush(RunningPush& push, TPushEnding why) {
  if (push.ending != peTyped) return;
  push.ending = why;
  if (&push == innermost) ActiveComponent = nullptr;
}

void StopEveryPush(TPushEnding why) {
  for (RunningPush* push = innermost; push; push = push->outer_) StopPush(*push, why);
}

void ForgetComponent(TTypomat* component) {
  for (RunningPush* push = innermost; push; push = push->outer_) {
    if (push->component != component) continue;
    push->component = nullptr;
    StopPush(*push, peInterrupted);
  }
  if (ActiveComponent == component) ActiveComponent = nullptr;
}

void ThrowIfStopped(RunningPush& push) {
  if (StopRequested()) StopEveryPush(peInterrupted);
  if (push.ending != peTyped) throw PushStopped{};
}

}  // namespace Typomat
