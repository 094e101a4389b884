// A request from outside the push (another thread, a console control handler) to end the
// pushes that are running when it is made; made while none runs, it does nothing. The push
// notices it at its next key event or count step; a push that waits is woken by the event.
#include <atomic>

#include "component/push/RunningPush.h"
#include "component/push/StopRequests.h"

namespace Typomat {
namespace {
struct StopRequest {
  std::atomic<bool> requested{false};
  std::atomic<HANDLE> signal{nullptr};  // made at the first use, by whichever thread comes first
} stop;
}  // namespace

HANDLE StopSignal() {
  HANDLE signal = stop.signal.load();
  if (signal != nullptr) return signal;
  const HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (stop.signal.compare_exchange_strong(signal, made)) return made;
  CloseHandle(made);
  return signal;
}

void RequestStop() {
  if (RunningPushes() == 0) return;
  stop.requested.store(true);
  SetEvent(StopSignal());
}

bool StopRequested() { return stop.requested.load(); }

void SpendStopRequest() {
  if (!stop.requested.exchange(false)) return;
  ResetEvent(StopSignal());
}

}  // namespace Typomat
