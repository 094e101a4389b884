// The guard before every key event: it keeps the push's target in front and lets no key
// through for a push that has stopped or lost its target.
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"

namespace Typomat {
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

// Brings the target back to the front. False when a running push has lost it: the target is
// gone or hidden (a window being closed is hidden first, and may still read as the foreground
// while the keys already reach the window below it), or the system left another thread's
// window in front. Outside a push (guarded false) a target that is gone is simply not brought
// back. The foreground is read only where tracking can act on it.
bool Refocus(const PushState& state, bool guarded) {
  if (!state.tracking || state.target == nullptr) return true;
  if (guarded) {
    // One look answers both: a window that is gone is not visible either.
    if (!IsWindowVisible(state.target)) return false;
  } else if (!IsWindow(state.target)) {
    return true;
  }
  if (GetForegroundWindow() == state.target) return true;
  SetForegroundWindow(state.target);
  return !guarded || TargetThreadInFront(state.target);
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
  if (Refocus(CurrentState(), push != nullptr)) return;
  StopPush(*push, peTargetLost);
  throw PushStopped{};
}

void RefocusBeforeRelease() {
  RunningPush* push = CurrentPush();
  if (push != nullptr && (StopRequested() || push->Stopped())) return;
  Refocus(CurrentState(), false);
}

}  // namespace Typomat
