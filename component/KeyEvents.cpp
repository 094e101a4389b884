// Every key event of the component leaves through here: one SendInput call per event, marked as
// the push's own in its extra-information value, and its result read. An event the system does
// not insert (input blocked, or refused to a program of higher rights) ends the running push as
// peBlocked; the push notices it at its next key-down or wait.
#include "component/BackgroundKeys.h"
#include "component/DeliveryHook.h"
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {

void SendKeyEvent(WORD virtualKey, WORD scanCode, DWORD flags) {
  if (CurrentState().background) {
    PostKeyEvent(static_cast<BYTE>(virtualKey), static_cast<BYTE>(scanCode), flags);
    return;
  }
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = scanCode;
  input.ki.dwFlags = flags;
  input.ki.dwExtraInfo = PushEventMarker;
  if ((flags & KEYEVENTF_KEYUP) == 0) CountKeyDown();
  if (SendInput(1, &input, sizeof(INPUT)) == 1) return;
  if (RunningPush* push = CurrentPush()) StopPush(*push, peBlocked);
}

}  // namespace Typomat
