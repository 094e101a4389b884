// A request from outside the push (another thread, a console control handler) to end the
// pushes that are running when it is made; made while none runs, it does nothing. The push
// notices it at its next key event or count step; a push that waits is woken by the event.
#include <atomic>

#include "component/RunningPush.h"

namespace Typomat {
namespace {
std::atomic<bool> stopRequested{false};
}  // namespace

HANDLE StopSignal() {
  static const HANDLE signal = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  return signal;
}

void RequestStop() {
  if (RunningPushes() == 0) return;
  stopRequested.store(true);
  SetEvent(StopSignal());
}

bool StopRequested() { return stopRequested.load(); }

void SpendStopRequest() {
  if (!stopRequested.exchange(false)) return;
  ResetEvent(StopSignal());
}

}  // namespace Typomat
