// The chain of running pushes and the state in effect; how a push ends is PushEnding.cpp's.
#include "component/push/RunningPush.h"

#include <atomic>
#include <cstdlib>
#include <utility>
#include <vector>

#include "component/guard/DeliveryHook.h"
#include "component/guard/KeyArrival.h"
#include "component/notation/ExtendedNotation.h"
#include "component/output/CapsLock.h"
#include "component/output/ModifierLatch.h"
#include "component/push/StopRequests.h"

namespace Typomat {
namespace {

// The pushes of this thread: the innermost, and how many run (read by a stop request from any
// thread).
struct PushChain {
  RunningPush* innermost = nullptr;
  std::atomic<int> depth{0};
  bool releasesAtExit = false;
} chain;

// A handler that ends the program in the middle of a push (exit during a pause) unwinds
// nothing: the keys that push holds are let go on the way out.
void LetGoAtExit() {
  RunningPush* push = chain.innermost;
  if (push == nullptr) return;
  StopEveryPush(peInterrupted);
  for (RunningPush* holding = push; holding != nullptr; holding = holding->Outer()) ReleaseHeldKeys(*holding);
  ReleaseAllModifiers(*push);
  RestoreCapsLock(*push);
}

}  // namespace

RunningPush::RunningPush(TTypomat* pushing, const WideSequence* sequence) : outer_(chain.innermost) {
  if (!chain.releasesAtExit) chain.releasesAtExit = std::atexit(LetGoAtExit) == 0;
  state.component = pushing;
  if (sequence != nullptr) LoadStandIns(standIns, *sequence);
  chain.innermost = this;
  ++chain.depth;
}

RunningPush::~RunningPush() {
  DetachFromTarget(*this);
  if (hooked) StopDeliveryHook(outer_ != nullptr && outer_->hooked ? &outer_->delivery : nullptr);
  chain.innermost = outer_;
  --chain.depth;
  // A request is meant for the pushes running when it comes (or, with none, the next one).
  if (outer_ == nullptr) SpendStopRequest();
}

TTypomat* ReportingComponent(const RunningPush& push) { return push.Stopped() ? nullptr : push.state.component; }

RunningPush* CurrentPush() { return chain.innermost; }

int RunningPushes() { return chain.depth.load(); }

HeldModifiers LetOuterPushGo() {
  RunningPush* outer = CurrentPush();
  if (outer == nullptr || !outer->sequenceStarted) return {};
  // Its keys held by DOWN first: they hold latches that nothing else lets go of.
  std::vector<HeldKey> keys = LetGoOfHeldKeys(*outer);
  HeldModifiers held = LetGoOfHeldModifiers(*outer);
  held.keys = std::move(keys);
  return held;
}

void GiveOuterPushBack(const HeldModifiers& held) {
  RunningPush* outer = CurrentPush();
  if (!held.Any() || outer == nullptr) return;
  try {
    PressAgain(*outer, held);
    PressHeldKeysAgain(*outer, held.keys);
  } catch (const PushStopped&) {
    // The outer push stopped meanwhile (or its guard refused the press): it lets go of whatever
    // was pressed again as it unwinds.
  }
}

}  // namespace Typomat
