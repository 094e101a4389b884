// Every key event of the component leaves through here, marked as the push's own in its
// extra-information value, through SendInput, whose result is read. An event the system does not
// insert (input blocked, or refused to a program of higher rights) ends the running push as
// peBlocked; the push notices it at its next key-down or wait.
//
// A key's events go out together: one look by the guard, then one SendInput call, whose events
// the system does not interleave with other input. So the guard's cost is paid once per key, and
// no window can come in front between a modifier's press and the key it is for.
#include <algorithm>
#include <exception>

#include "component/background/BackgroundKeys.h"
#include "component/guard/DeliveryHook.h"
#include "component/guard/KeyArrival.h"
#include "component/guard/LookBeforeKey.h"
#include "component/output/KeyEvents.h"
#include "component/output/ModifierLatch.h"
#include "component/output/ScanCodes.h"
#include "component/push/RunningPush.h"

namespace Typomat {
namespace {

constexpr UINT kBatchCapacity = OpenKeyBatch::kCapacity;

INPUT KeyInput(WORD virtualKey, WORD scanCode, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = scanCode;
  input.ki.dwFlags = flags;
  input.ki.dwExtraInfo = PushEventMarker;
  return input;
}

bool IsRelease(const INPUT& input) { return (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0; }

bool SameKey(const INPUT& a, const INPUT& b) {
  const DWORD unicode = KEYEVENTF_UNICODE;
  if ((a.ki.dwFlags & unicode) != (b.ki.dwFlags & unicode)) return false;
  return (a.ki.dwFlags & unicode) ? a.ki.wScan == b.ki.wScan : a.ki.wVk == b.ki.wVk;
}

// The release at `at` lets go of a key that may be down: its press went in before it, or came
// before these events.
bool MayBeDown(const INPUT* events, UINT inserted, UINT at) {
  for (UINT i = at; i-- > 0;)
    if (!IsRelease(events[i]) && SameKey(events[i], events[at])) return i < inserted;
  return true;
}

// The releases from `inserted` on, which the system did not get, sent one by one where their key
// may be down (its press went in before `inserted`, or came before these events).
void SendReleasesLeftDown(INPUT* events, UINT count, UINT inserted) {
  for (UINT i = inserted; i < count; ++i)
    if (IsRelease(events[i]) && MayBeDown(events, inserted, i)) SendInput(1, &events[i], sizeof(INPUT));
}

// Sends the events in one call. When the system inserts fewer, the running push stops, and the
// releases it did not insert are sent again one by one where their key may be down: the latches
// already count each of those keys as up, so none must stay down.
void SendEvents(RunningPush& push, INPUT* events, UINT count) {
  if (count == 0) return;
  if (!NoteKeyDowns(push, events, count)) {
    SendReleasesLeftDown(events, count, 0);
    return;
  }
  const UINT inserted = SendInput(count, events, sizeof(INPUT));
  // The key-downs handed to the system, which the delivery hook is to see.
  for (UINT i = 0; i < inserted && i < count; ++i)
    if (!IsRelease(events[i])) CountKeyDown(push.delivery);
  if (inserted >= count) {
    ConfirmKeysTaken(push);
    return;
  }
  StopPush(push, peBlocked);
  SendReleasesLeftDown(events, count, inserted);
}

// Taken out of the batch before the call: what the system runs meanwhile may type too.
void SendPending(RunningPush& push, bool releasesOnly) {
  OpenKeyBatch& batch = push.batch;
  INPUT events[kBatchCapacity];
  UINT count = 0;
  for (UINT i = 0; i < batch.count; ++i)
    if (!releasesOnly || IsRelease(batch.pending[i])) events[count++] = batch.pending[i];
  batch.count = 0;
  batch.looked = false;
  SendEvents(push, events, count);
}

}  // namespace

void SendKeyEvent(RunningPush& push, WORD virtualKey, WORD scanCode, DWORD flags) {
  NoteKeyEvent(push, virtualKey);
  if (push.state.background) {
    PostKeyEvent(push, LatchedShiftState(), static_cast<BYTE>(virtualKey), static_cast<BYTE>(scanCode), flags);
    return;
  }
  if (push.state.scanCodes && !(flags & KEYEVENTF_UNICODE)) {
    DWORD scanFlags = flags;
    if (const BYTE scan = KeyboardScanCode(push, static_cast<BYTE>(virtualKey), static_cast<BYTE>(scanCode), scanFlags)) {
      flags = scanFlags | KEYEVENTF_SCANCODE;
      scanCode = scan;
    }
  }
  INPUT input = KeyInput(virtualKey, scanCode, flags);
  OpenKeyBatch& batch = push.batch;
  if (batch.depth == 0) {
    SendEvents(push, &input, 1);
    return;
  }
  if (batch.count == kBatchCapacity) SendPending(push, false);
  batch.pending[batch.count++] = input;
}

KeyBatch::KeyBatch(RunningPush& push) : push_(push), unwinding_(std::uncaught_exceptions()) { ++push.batch.depth; }

KeyBatch::~KeyBatch() {
  if (--push_.batch.depth > 0) return;
  // Closed by a stop: its presses stay unsent, its releases go.
  SendPending(push_, std::uncaught_exceptions() > unwinding_);
}

void FlushKeyBatch(RunningPush& push) {
  if (push.batch.depth > 0) SendPending(push, false);
}

KeyBatchSetAside::KeyBatchSetAside(RunningPush* outer) : outer_(outer) {
  if (outer_ == nullptr || outer_->batch.depth == 0) return;
  OpenKeyBatch& batch = outer_->batch;
  depth_ = batch.depth;
  events_.assign(batch.pending, batch.pending + batch.count);
  batch = OpenKeyBatch{};
}

KeyBatchSetAside::~KeyBatchSetAside() {
  if (depth_ == 0) return;
  OpenKeyBatch& batch = outer_->batch;
  std::copy(events_.begin(), events_.end(), batch.pending);
  batch.count = static_cast<UINT>(events_.size());
  batch.depth = depth_;
  // The inner push may have left another window in front: the batch's next key-down is looked at
  // again.
  batch.looked = false;
}

void LookOncePerBatch(RunningPush& push) {
  OpenKeyBatch& batch = push.batch;
  if (batch.depth > 0 && batch.looked) return;
  LookBeforeKeyDown(push);
  if (batch.depth > 0) batch.looked = true;
}

}  // namespace Typomat
