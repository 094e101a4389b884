// The chain of running pushes and the state in effect; how a push ends is PushEnding.cpp's.
#include "component/push/RunningPush.h"

#include <atomic>

#include "component/push/StopRequests.h"

namespace Typomat {
namespace {

// The pushes of this thread: the innermost, and how many run (read by a stop request from any
// thread).
struct PushChain {
  RunningPush* innermost = nullptr;
  std::atomic<int> depth{0};
} chain;

}  // namespace

RunningPush::RunningPush(TTypomat* pushing, const WideSequence* sequence) : outer_(chain.innermost) {
  state.component = pushing;
  if (sequence != nullptr) LoadStandIns(standIns, *sequence);
  chain.innermost = this;
  ++chain.depth;
}

RunningPush::~RunningPush() {
  chain.innermost = outer_;
  --chain.depth;
  // A request is meant for the pushes running when it comes (or, with none, the next one).
  if (outer_ == nullptr) SpendStopRequest();
}

TTypomat* ReportingComponent(const RunningPush& push) { return push.Stopped() ? nullptr : push.state.component; }

RunningPush* CurrentPush() { return chain.innermost; }

int RunningPushes() { return chain.depth.load(); }

}  // namespace Typomat
