// Every key event leaves through here, for the push whose context is given (RunningPush.h): key
// events, marked with PushEventMarker (DeliveryRecord.h), through SendInput; a push whose event
// the system does not insert stops as peBlocked. A push that types in the background posts each
// to its target instead (BackgroundKeys.h).
#pragma once

#include <vector>

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

void SendKeyEvent(RunningPush& push, WORD virtualKey, WORD scanCode, DWORD flags);
// The events of one key (its modifiers' presses, the key, the releases) as one unit: while a
// batch of the push is open, SendKeyEvent collects the events, and they go out in one SendInput
// call when the outermost batch closes, after one look by the guard. A batch opened inside
// another joins it. Closed by a stop (an exception), it sends only its releases: no key goes
// down after a stop, and every key it pressed before a hold comes up.
class KeyBatch {
 public:
  explicit KeyBatch(RunningPush& push);
  ~KeyBatch();
  KeyBatch(const KeyBatch&) = delete;
  KeyBatch& operator=(const KeyBatch&) = delete;

 private:
  RunningPush& push_;
  int unwinding_;  // exceptions in flight when the batch was opened
};
// Sends what the open batch holds now (before a hold time, which must pass between a press and
// its release); the next key-down in the batch is looked at again.
void FlushKeyBatch(RunningPush& push);
// A push run inside another while a batch of the outer one is open (during a key's hold time,
// or the guard's wait) sets that batch aside for as long as it runs: the outer push's own
// events meanwhile (its modifiers let go and pressed again) go out at once, the inner push's
// go in batches of its own, and the outer key's batch goes on with what it had collected once
// the inner push has ended, its next key-down looked at again.
class KeyBatchSetAside {
 public:
  explicit KeyBatchSetAside(RunningPush* outer);  // null: no push runs, nothing to set aside
  ~KeyBatchSetAside();
  KeyBatchSetAside(const KeyBatchSetAside&) = delete;
  KeyBatchSetAside& operator=(const KeyBatchSetAside&) = delete;

 private:
  RunningPush* outer_;
  int depth_ = 0;
  std::vector<INPUT> events_;
};
// The look before a key as the senders call it: once per batch, every time outside one.
void LookOncePerBatch(RunningPush& push);

}  // namespace Typomat
