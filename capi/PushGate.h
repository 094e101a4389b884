// The one gate of the DLL's entries. The component keeps module state (the modifiers held, the
// running pushes), so its pushes must come from one thread at a time: while a push runs, only
// its own thread (its key callback) may call in; any other thread is told TYPOMAT_E_BUSY rather
// than kept waiting on a callback that might wait for it.
#pragma once

#include <mutex>
#include <thread>

namespace capi {

class PushGate {
 public:
  // Held by an entry that is not a push for its whole work, so that no push starts meanwhile;
  // false (not held) while another thread's push runs.
  class Entry {
   public:
    explicit Entry(PushGate& gate);
    bool Open() const { return lock_.owns_lock(); }

   private:
    std::unique_lock<std::mutex> lock_;
  };

  // Held by a push entry for the push's whole run; the gate itself is free meanwhile, so that
  // the push's own thread may call in from its callback.
  class Push {
   public:
    explicit Push(PushGate& gate);
    ~Push();
    bool Open() const { return open_; }

   private:
    PushGate& gate_;
    bool open_ = false;
  };

 private:
  bool OtherThreadPushing() const;  // with mutex_ held

  std::mutex mutex_;
  std::thread::id pusher_;
  int pushes_ = 0;
};

PushGate& TheGate();

}  // namespace capi
