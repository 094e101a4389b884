// The session's push lock (PushLock.h).
#include "component/push/PushLock.h"
#include "component/push/StopRequests.h"
#include "component/push/Waiting.h"

#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

bool Taken(DWORD woke, DWORD index) { return woke == WAIT_OBJECT_0 + index || woke == WAIT_ABANDONED_0 + index; }

}  // namespace

PushLock::~PushLock() {
  if (mutex_ == nullptr) return;
  if (owned_) ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

void TakePushLock(RunningPush& push, DWORD timeout) {
  PushLock& lock = push.lock;
  if (lock.mutex_ != nullptr) return;
  lock.mutex_ = CreateMutexA(nullptr, FALSE, PushLockName);
  if (lock.mutex_ == nullptr) return;
  // A holder that ended without letting go (WAIT_ABANDONED) left the keyboard to whoever comes
  // next; what it left down, the sequence's start lets go of.
  if (Taken(WaitForSingleObject(lock.mutex_, 0), 0)) {
    lock.owned_ = true;
    return;
  }
  // The stop signal first, so that a stop that comes with the lock's release ends the wait.
  HANDLE signals[2] = {StopSignal(), lock.mutex_};
  const DWORD start = GetTickCount();
  for (;;) {
    ThrowIfStopped(push);
    const DWORD elapsed = GetTickCount() - start;
    if (timeout != INFINITE && elapsed >= timeout) {
      StopPush(push, peBusy);
      throw PushStopped{};
    }
    const DWORD left = timeout == INFINITE ? INFINITE : timeout - elapsed;
    const DWORD woke = MsgWaitForMultipleObjectsEx(2, signals, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (Taken(woke, 1)) {
      lock.owned_ = true;
      return;
    }
    if (woke == WAIT_OBJECT_0 + 2) {
      LookForStop(push);  // the application's messages
    } else if (woke == WAIT_OBJECT_0) {
      // Set by a request that the end of an earlier push spent as it came: nothing to stop.
      if (!StopRequested()) ResetEvent(signals[0]);
    } else if (woke == WAIT_FAILED) {
      return;  // no wait to be had: on without the lock
    }
  }
}

}  // namespace Typomat
