#include "component/cycle/PushInProgress.h"

#include <cstdlib>

#include "component/guard/DeliveryHook.h"
#include "component/guard/KeyArrival.h"
#include "component/notation/ExtendedNotation.h"
#include "component/output/CapsLock.h"
#include "component/output/ModifierLatch.h"

namespace Typomat {
namespace {

void LetGoAtExit() {
  RunningPush* push = CurrentPush();
  if (push == nullptr) return;
  StopEveryPush(peInterrupted);
  for (RunningPush* holding = push; holding != nullptr; holding = holding->Outer()) ReleaseHeldKeys(*holding);
  ReleaseAllModifiers(*push);
  RestoreCapsLock(*push);
}

}  // namespace

PushInProgress::PushInProgress(TTypomat* pushing, const WideSequence* standIns) : RunningPush(pushing, standIns) {
  [[maybe_unused]] static const bool releasesAtExit = std::atexit(LetGoAtExit) == 0;
}

PushInProgress::~PushInProgress() {
  DetachFromTarget(*this);
  RunningPush* outer = Outer();
  if (hooked) StopDeliveryHook(outer != nullptr && outer->hooked ? &outer->delivery : nullptr);
}

}  // namespace Typomat
