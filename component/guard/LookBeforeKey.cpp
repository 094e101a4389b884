// The guard before every key event. A push that activated its target itself and tracks it
// (a guarded push) lets a key-down of its own go only while its window is in front: the target,
// or the window of the target's thread that its activation brought up (PushState::window). When
// another window is in front, the push's window is brought back and must be seen in front before
// the key goes; a modal box that came up later over the target (the target is disabled), a
// target hidden or gone, or a window that does not give the front back ends the push
// (peTargetLost). A key-up always goes, so the key state stays true.
#include "component/guard/DeliveryHook.h"
#include "component/guard/KeyArrival.h"
#include "component/guard/LookBeforeKey.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"
#include "component/guard/ProcessRights.h"

namespace Typomat {
namespace {

// Right after a window of another process is brought to the front the system may report no
// foreground window, or still the one before, for a moment (a few milliseconds under Wine): a
// change under way, not a refusal. A front that has not come this long after counts as refused.
constexpr DWORD kForegroundSettleTime = 200;

bool SameThread(HWND a, HWND b) {
  if (a == nullptr || b == nullptr) return false;
  const DWORD thread = GetWindowThreadProcessId(a, nullptr);
  return thread != 0 && GetWindowThreadProcessId(b, nullptr) == thread;
}

// Waits, with the application's messages handled, until the front is the window (or, with
// itsThread, any window of its thread); that window, or null when it did not come in time.
HWND WaitForFront(RunningPush& push, HWND window, bool itsThread) {
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND foreground = GetForegroundWindow();
    if (foreground == window || (itsThread && SameThread(foreground, window))) return foreground;
    if (GetTickCount() - start >= kForegroundSettleTime) return nullptr;
    WaitPumping(&push, 1);
  }
}

// The push stops at a key-down it does not send; inFront is the window that came in front (null
// when the push's own window was hidden or gone).
void StopWithheld(RunningPush& push, HWND inFront) {
  ++push.keysWithheld;
  push.windowInFront = inFront;
  StopPush(push, peTargetLost);
}

[[noreturn]] void Withhold(RunningPush& push, HWND inFront) {
  StopWithheld(push, inFront);
  throw PushStopped{};
}

// One look at the front: the push's window, shown (a hidden window may stay the foreground, and
// only its style tells) and enabled (its thread disables it as it opens a modal box, before the
// box shows). Under Wine the foreground and the style are one server request each, where
// IsWindowVisible on another process's window makes two. The style is read first: the system
// picks the window a call's keys go to as it takes the call, and a window that comes in front
// between the look and the call gets them, so the foreground is read last, as near the call as
// can be.
bool PushWindowInFront(const PushState& state, HWND& foreground) {
  const LONG style = GetWindowLongW(state.window, GWL_STYLE);
  foreground = GetForegroundWindow();
  return foreground == state.window && (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// The window that comes in front instead of the push's window (a box of its thread on its way up);
// null when none has within the settle time.
HWND WaitForAnotherFront(RunningPush& push, HWND window) {
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND foreground = GetForegroundWindow();
    if (foreground != nullptr && foreground != window) return foreground;
    if (GetTickCount() - start >= kForegroundSettleTime) return nullptr;
    WaitPumping(&push, 1);
  }
}

// The key-downs the delivery hook withheld since the last look.
void TakeHooksVerdict(RunningPush& push) {
  if (!push.hooked) return;
  HWND inFront = nullptr;
  const int count = TakeWithheld(push.delivery, inFront);
  if (count == 0) return;
  push.keysWithheld += count;
  push.windowInFront = inFront;
  StopPush(push, peTargetLost);
}

void LookAtFront(RunningPush& push) {
  TakeHooksVerdict(push);
  if (push.Stopped()) Withhold(push, push.windowInFront);
  const PushState& state = push.state;
  HWND foreground = nullptr;
  const bool inFront = PushWindowInFront(state, foreground);
  // The look tells where the last press went, too.
  SettleLastPress(push, foreground);
  if (push.Stopped()) throw PushStopped{};
  if (inFront) return;
  // In front and shown but disabled: its thread is opening a modal box. The push stops before a key
  // could go into the box, and names it once it is in front.
  if (foreground == state.window && IsWindowVisible(foreground) && !IsWindowEnabled(foreground)) {
    push.boxOverTarget = true;
    Withhold(push, WaitForAnotherFront(push, state.window));
  }
  // Hidden (as a closing window is first, while it may still read as the foreground) or gone.
  if (foreground == state.window || !IsWindowVisible(state.window)) Withhold(push, nullptr);
  if (foreground == nullptr) foreground = GetForegroundWindow();
  // Another window: bring the push's window back and see it in front. Not while the target is
  // disabled: a box of its thread is up, and the target brought in front of its own box would
  // drop every key, or the keys would answer the box.
  const bool boxUp = !IsWindowEnabled(state.target);
  if (foreground != nullptr && !boxUp && push.keysWithheld == 0) {
    SetForegroundWindow(state.window);
    if (WaitForFront(push, state.window, false) != nullptr && IsWindowVisible(state.window)) return;
  }
  push.boxOverTarget = boxUp;
  Withhold(push, foreground);
}

}  // namespace

bool LookAgainBeforeCall(RunningPush& push) {
  HWND foreground = nullptr;
  if (PushWindowInFront(push.state, foreground)) return true;
  StopWithheld(push, foreground != push.state.window ? foreground : nullptr);
  return false;
}

void SeePushWindow(RunningPush& push) {
  PushState& state = push.state;
  state.window = WaitForFront(push, state.target, true);
  if (state.window != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(state.target, &process);
    if (process != 0 && process != GetCurrentProcessId()) {
      // The system would take the keys and drop them without a word.
      if (RunsWithHigherRights(process)) {
        push.targetElevated = true;
        StopPush(push, peBlocked);
        return;
      }
    }
    AttachToTarget(push);
    push.hooked = StartDeliveryHook(push.delivery);
    if (push.hooked) AllowWindow(push.delivery, state.window);
    return;
  }
  push.windowInFront = GetForegroundWindow();
  StopPush(push, peTargetLost);
}

void ConfirmDelivery(RunningPush& push) {
  AwaitPress(push);
  SettleLastPress(push);
  if (!push.hooked) return;
  push.deliveryWatched = HookCaughtUp(push);
  TakeHooksVerdict(push);
}

void LookBeforeKeyDown(RunningPush& push) {
  ThrowIfStopped(push);
  AwaitPress(push);
  AwaitKeyHandled(push);
  // The push may have stopped at the key before: nothing is withheld then.
  if (push.Stopped()) throw PushStopped{};
  const PushState& state = push.state;
  if (!state.tracking || state.target == nullptr) return;
  LookAtFront(push);
}

}  // namespace Typomat
