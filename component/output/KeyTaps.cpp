// Taps of ordinary keys: a press and its release, after the guard, in one batch with whatever
// the key's batch holds; between them the push's hold time, for programs that look at the
// keyboard now and then and miss a press that lasts no time (the press then goes out before it,
// the release after).
#include "component/guard/KeyArrival.h"
#include "component/output/KeyEvents.h"
#include "component/output/KeyTaps.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"

namespace Typomat {

void HoldKeyDown(RunningPush& push) {
  const DWORD hold = push.state.pacing.holdTime;
  // A watched push sends the presses first and sees them taken before the releases go.
  if (hold == 0 && !WatchingKeyPresses(push)) return;
  FlushKeyBatch(push);
  AwaitPress(push);
  WaitPumping(&push, hold);
}

void StrikeKey(RunningPush& push, int virtualKey, int scanCode, DWORD flags) {
  const KeyBatch batch(push);
  LookOncePerBatch(push);
  const BYTE vk = static_cast<BYTE>(virtualKey);
  const BYTE scan = static_cast<BYTE>(scanCode);
  SendKeyEvent(push, vk, scan, flags);
  HoldThenRelease(push, [&] { SendKeyEvent(push, vk, scan, flags | KEYEVENTF_KEYUP); });
}

}  // namespace Typomat
