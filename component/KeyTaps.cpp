// Taps of ordinary keys: a press and at once its release, after the guard.
#include "component/KeystrokeOutput.h"

namespace Typomat {

void StrikeKey(int virtualKey, int scanCode, DWORD flags) {
  RefocusTarget();
  BYTE vk = static_cast<BYTE>(virtualKey);
  BYTE scan = static_cast<BYTE>(scanCode);
  keybd_event(vk, scan, flags, 0);
  keybd_event(vk, scan, flags | KEYEVENTF_KEYUP, 0);
}

}  // namespace Typomat
