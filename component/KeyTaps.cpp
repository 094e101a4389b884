// Taps of ordinary keys: a press and its release, after the guard, in one batch with whatever
// the key's batch holds; between them the push's hold time, for programs that look at the
// keyboard now and then and miss a press that lasts no time (the press then goes out before it,
// the release after).
#include "component/KeystrokeOutput.h"
#include "component/PushState.h"

namespace Typomat {

void HoldKeyDown() {
  const DWORD hold = CurrentState().pacing.holdTime;
  // A watched push sends the presses first and sees them taken before the releases go.
  if (hold == 0 && !WatchingKeyPresses()) return;
  FlushKeyBatch();
  WaitPumping(hold);
}

void StrikeKey(int virtualKey, int scanCode, DWORD flags) {
  const KeyBatch batch;
  LookBeforeKeyDown();
  const BYTE vk = static_cast<BYTE>(virtualKey);
  const BYTE scan = static_cast<BYTE>(scanCode);
  SendKeyEvent(vk, scan, flags);
  HoldThenRelease([&] { SendKeyEvent(vk, scan, flags | KEYEVENTF_KEYUP); });
}

}  // namespace Typomat
