// Taps of ordinary keys, and keeping the tracked target in front before each key event.
#include "component/KeystrokeOutput.h"

namespace Typomat {

void RefocusTarget() {
  HWND foreground = GetForegroundWindow();
  if (foreground != TrackedWindow && TrackingOn && TrackedWindow != nullptr && IsWindow(TrackedWindow))
    SetForegroundWindow(TrackedWindow);
}

void StrikeKey(int virtualKey, int scanCode) {
  RefocusTarget();
  BYTE vk = static_cast<BYTE>(virtualKey);
  BYTE scan = static_cast<BYTE>(scanCode);
  keybd_event(vk, scan, 0, 0);
  keybd_event(vk, scan, KEYEVENTF_KEYUP, 0);
}

}  // namespace Typomat
