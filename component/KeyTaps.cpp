// Taps of ordinary keys: a press and its release, after the guard; between them the push's
// hold time, for programs that look at the keyboard now and then and miss a press that lasts
// no time.
#include "component/KeystrokeOutput.h"
#include "component/PushState.h"

namespace Typomat {

void HoldKeyDown() {
  const DWORD hold = CurrentState().pacing.holdTime;
  if (hold != 0) WaitPumping(hold);
}

void StrikeKey(int virtualKey, int scanCode, DWORD flags) {
  RefocusTarget();
  const BYTE vk = static_cast<BYTE>(virtualKey);
  const BYTE scan = static_cast<BYTE>(scanCode);
  SendKeyEvent(vk, scan, flags);
  HoldThenRelease([&] { SendKeyEvent(vk, scan, flags | KEYEVENTF_KEYUP); });
}

}  // namespace Typomat
