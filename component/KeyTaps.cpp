// Taps of ordinary keys, and the gate before every key event: it keeps the tracked target in
// front and lets no key through for a push that has stopped or lost its target.
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {

// The push cycle sets these for the target it chose; a push inside another puts back the
// outer one's when it ends.
HWND TrackedWindow = nullptr;
bool TrackingOn = false;

namespace {

// Right after a window of another process is brought to the front the system may report no
// foreground window for a moment (a few milliseconds under Wine): a change under way, not a
// refusal. A foreground that stays empty this long counts as none.
constexpr DWORD kForegroundSettleTime = 200;

HWND SettledForeground() {
  HWND foreground = GetForegroundWindow();
  const DWORD start = GetTickCount();
  while (foreground == nullptr && GetTickCount() - start < kForegroundSettleTime) {
    Sleep(1);
    foreground = GetForegroundWindow();
  }
  return foreground;
}

// Brings the tracked window back to the front. False when the push that guards its target
// has lost it: the target is gone or hidden (a window being closed is hidden first, and may
// still read as the foreground while the keys already reach the window below it), or the
// system left another thread's window in front. The foreground is read only where tracking
// can act on it.
bool Refocus(const RunningPush* push) {
  if (!TrackingOn || TrackedWindow == nullptr) return true;
  const bool guarded = push != nullptr && push->guardsTarget;
  if (guarded) {
    // One look answers both: a window that is gone is not visible either.
    if (!IsWindowVisible(TrackedWindow)) return false;
  } else if (!IsWindow(TrackedWindow)) {
    return true;
  }
  if (GetForegroundWindow() == TrackedWindow) return true;
  SetForegroundWindow(TrackedWindow);
  return !guarded || TargetThreadInFront(TrackedWindow);
}

}  // namespace

bool TargetThreadInFront(HWND target) {
  const HWND foreground = SettledForeground();
  if (foreground == target) return true;
  if (foreground == nullptr) return false;
  const DWORD thread = GetWindowThreadProcessId(target, nullptr);
  return thread != 0 && GetWindowThreadProcessId(foreground, nullptr) == thread;
}

void RefocusTarget() {
  RunningPush* push = CurrentPush();
  if (push != nullptr) ThrowIfStopped(*push);
  if (Refocus(push)) return;
  StopPush(*push, peTargetLost);
  throw PushStopped{};
}

void RefocusBeforeRelease() {
  RunningPush* push = CurrentPush();
  if (push != nullptr && (StopRequested() || push->ending != peTyped)) return;
  Refocus(nullptr);
}

void StrikeKey(int virtualKey, int scanCode, DWORD flags) {
  RefocusTarget();
  BYTE vk = static_cast<BYTE>(virtualKey);
  BYTE scan = static_cast<BYTE>(scanCode);
  keybd_event(vk, scan, flags, 0);
  keybd_event(vk, scan, flags | KEYEVENTF_KEYUP, 0);
}

}  // namespace Typomat
