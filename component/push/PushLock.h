// One push at a time on the keyboard that every program of the session shares: a push holds the
// session's push lock, a named mutex, from before it activates its target to its end, so no other
// push, of this process or another, interleaves its keys (or its Shift) with this one's. A push
// started inside another on the same thread takes it once more (its owner may); one that finds
// another process's push typing waits, with the application's messages handled and a stop
// honoured, up to the component's BusyTimeout, and then ends as peBusy with nothing typed. The
// lock goes when the push ends, however it ends; the system lets it go when a holder's process
// ends, and the next push takes it then.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// Local: the session's namespace, where the keyboard is shared. The same name for every build and
// version, so that any two pushes keep apart.
inline constexpr char PushLockName[] = "Local\\Typomat.KeyboardPush";

// The lock as one push holds it: released and closed with the push's record.
class PushLock {
 public:
  PushLock() = default;
  ~PushLock();
  PushLock(const PushLock&) = delete;
  PushLock& operator=(const PushLock&) = delete;

 private:
  friend void TakePushLock(RunningPush& push, DWORD timeout);
  HANDLE mutex_ = nullptr;
  bool owned_ = false;
};

// Takes the lock for push, waiting at most timeout milliseconds (INFINITE: as long as it takes).
// Throws PushStopped when the push stops meanwhile, or as peBusy when the time runs out. Where
// the system gives no lock at all (the name taken by an object of another kind), the push goes on
// without it, as a push did before there was one.
void TakePushLock(RunningPush& push, DWORD timeout);

}  // namespace Typomat
