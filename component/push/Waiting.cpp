// The timed wait during which the application keeps handling its messages. Between messages
// the thread sleeps in the system until the next message, a stop request or the end of the
// wait, so a long pause costs no processor time.
#include "component/push/RunningPush.h"
#include "component/push/StopRequests.h"
#include "component/push/Waiting.h"
#include "vcl/Application.h"

namespace Typomat {
namespace {

void HandleMessages() {
  const bool wasTerminated = Application->Terminated();
  Application->ProcessMessages();
  // The application is shutting down (its main window closed): its pushes end here.
  if (!wasTerminated && Application->Terminated()) StopEveryPush(peInterrupted);
}

// A count loop handles the application's messages this often, whatever it sends.
constexpr unsigned kStepsBetweenMessages = 256;

}  // namespace

void SettleBeforeWaiting(RunningPush& push) {
  if (push.watch.unsettledAt != 0 && push.watch.settle != nullptr) push.watch.settle(push, nullptr);
}

void CountStep(RunningPush& push) {
  ThrowIfStopped(push);
  if (++push.countSteps % kStepsBetweenMessages != 0) return;
  SettleBeforeWaiting(push);
  HandleMessages();
  ThrowIfStopped(push);
}

void LookForStop(RunningPush& push) {
  ThrowIfStopped(push);
  SettleBeforeWaiting(push);
  HandleMessages();
  ThrowIfStopped(push);
}

void WaitPumping(RunningPush* push, DWORD milliseconds) {
  if (milliseconds == 0) return;
  // Where the last press went is read before the pause, near its taking.
  if (push != nullptr) SettleBeforeWaiting(*push);
  HANDLE signal = StopSignal();
  // Outside a push a stop request is not this wait's business.
  const DWORD signals = push != nullptr ? 1 : 0;
  // Elapsed time in unsigned arithmetic stays right across the counter's wrap-around, and a
  // counter that jumps past the end in one step still ends the wait.
  const DWORD start = GetTickCount();
  for (;;) {
    if (push != nullptr) ThrowIfStopped(*push);
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(signals, &signal, milliseconds - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0 + signals) {
      HandleMessages();
    } else if (woke == WAIT_OBJECT_0 && signals != 0) {
      // Set by a request that the end of an earlier push spent as it came: nothing to stop.
      if (!StopRequested()) ResetEvent(signal);
    } else if (woke == WAIT_FAILED) {
      HandleMessages();  // cannot sleep: keep the application answering at least
    }
  }
}

}  // namespace Typomat
