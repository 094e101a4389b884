// Whether each key press of a guarded push reached the push's window. A key event is queued for
// the target's thread, which takes it later: what window it reaches is decided then, by the window
// that thread has active as it takes it. Another program that comes in front between the two
// deactivates the target, and the key reaches no window; a box the target's thread opens meanwhile
// takes it. No look at the front before the key can see that, so after each SendInput call the push
// waits until the target's thread has taken the call's last key press, and looks at that thread's
// active window around that moment.
//
// The pushing thread's input is attached to the target's thread for the push, so that the two share
// one key state, which the target's thread changes as it takes each key event: a key's press is
// taken once the key reads as down there. So a key's presses go in a call of their own, and its
// releases only once the last press is seen taken; a key pressed again reads as down while its
// release still waits, so the new press goes only once that release reads as taken. Not the
// toggle bit, which would cost no split: under Wine the shared state is brought in line with the
// desktop's now and then (the attachment starts it cleared), which may undo the toggle of a key's
// first press a moment after it was taken.
// The down bit agrees with the desktop's while the key is held. Under Wine the shared state is
// brought in line with the desktop's whenever none of the target's key events wait, so a press the
// system gave another program's thread reads as down at once: the front is looked at right after
// the call for that. A press the target's thread drops (it has no active window as it takes it)
// reads as taken too: the active window read on both sides of the taking tells that one.
//
// A Unicode packet is watched as a press of VK_PACKET: under Wine its key event goes down and up
// in the receiving thread's key state as that thread takes it, like a key's (and in the desktop's
// as it is sent), so consecutive packets are one key pressed again.
//
// Where the attachment cannot be had (the target is on the pushing thread, which takes its keys as
// it handles its messages; another push inside this one; the system refuses it), the push's keys
// go unconfirmed (TPushResult::DeliveryConfirmed).
#include <algorithm>
#include <array>
#include <cstdint>

#include "component/guard/DeliveryHook.h"
#include "component/guard/KeyArrival.h"
#include "component/guard/LookBeforeKey.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"

namespace Typomat {
namespace {

// A target takes a key press within this long or is busy: the watch goes on where the push may
// handle its messages and look for a stop (AwaitPress), up to the push's KeyArrivalTimeout, past
// which it counts as hung or far behind: the push stops rather than type on into a queue whose
// end it cannot see.
constexpr DWORD kQuickBound = 100;
// A key press still waiting while the target's thread shows another active window (or none) this
// long will not reach the push's window as things stand.
constexpr DWORD kAwayBound = 200;
// A target that is not busy takes a key within a few tenths of a millisecond, one that does some
// work for each key within a millisecond or two: the first looks that find a press not yet taken
// read only the key state (one request each), and where it went is read once it is taken.
constexpr int kKeyOnlyLooks = 3;

HWND ActiveWindowOf(DWORD thread) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) ? info.hwndActive : nullptr;
}

// The target has ended, or is ending: its window destroyed, or its thread no longer there to be
// asked (a process that exits loses its threads before its windows).
bool TargetEnded(HWND window, DWORD thread) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return !IsWindow(window) || !GetGUIThreadInfo(thread, &info);
}

// Before a look at the key state: none before the first (where the target takes each key as it is
// sent, as the simulated desktop's does, it finds it taken), a millisecond before each later one,
// and before every one once a press of the push has needed a second look: the target takes its
// keys later than they are sent. A sleep costs no request and no processor time; looks that come
// too soon cost requests.
void PauseBeforeLook(const KeyWatch& watch, bool first) {
  if (!first || watch.slowTarget) Sleep(1);
}

// Before a press of a key whose release may still wait: the release must read as taken first, or
// the press would read as taken at once. False when it did not within the bound.
bool SeeReleaseTaken(const RunningPush& push, int key) {
  const DWORD start = GetTickCount();
  for (int poll = 0;; ++poll) {
    if ((GetKeyState(key) & 0x8000) == 0) return true;
    if (GetTickCount() - start >= push.state.pacing.keyArrivalTimeout) return false;
    PauseBeforeLook(push.watch, poll == 0);
  }
}

bool ReleaseMayWait(const KeyWatch& watch, int key) { return watch.releasedAt[key] > watch.takenThrough; }

// The key an event presses or releases in the key state.
int KeyOf(const KEYBDINPUT& key) { return (key.dwFlags & KEYEVENTF_UNICODE) != 0 ? VK_PACKET : key.wVk & 0xFF; }

// The last press of the call that stays down in it, or count when there is none.
unsigned WatchedPress(const INPUT* events, unsigned count) {
  for (unsigned i = count; i-- > 0;) {
    const KEYBDINPUT& key = events[i].ki;
    if ((key.dwFlags & KEYEVENTF_KEYUP) != 0) continue;
    // A press released in the same call (a Caps Lock tap) may read as up again by the first look.
    bool released = false;
    for (unsigned j = i + 1; j < count; ++j)
      released = released || ((events[j].ki.dwFlags & KEYEVENTF_KEYUP) != 0 && KeyOf(events[j].ki) == KeyOf(key));
    if (!released) return i;
  }
  return count;
}

// The push stops at a key press it sent: what became of it, and the window that took it or came
// in front.
void StopAt(RunningPush& push, TKeyArrival arrival, HWND active) {
  push.lastKeyArrival = arrival;
  push.windowInFront = active != nullptr ? active : GetForegroundWindow();
  StopPush(push, peTargetLost);
}

// A press read as down while the push's window was its thread's active window at the look before:
// where it went is read with the next look at the front, which reads the foreground anyway.
void LeaveUnsettled(RunningPush& push) {
  KeyWatch& watch = push.watch;
  watch.press.key = -1;
  watch.unsettledAt = watch.press.at;
  watch.unsettledKeys = push.keysSent;
  watch.settle = &SettleLastPress;
}

// A press read as down after the push's window had changed: where it went, from the thread's
// active window before the last look that found it up and the one read after it.
void SettleTakenPress(RunningPush& push, HWND active) {
  KeyWatch& watch = push.watch;
  PressOnItsWay& press = watch.press;
  const HWND window = push.state.window;
  press.key = -1;
  // A target that ended after taking it (its window destroyed, its process gone) shows no
  // active window any more: the press it took went to the push's window.
  if (press.activeBefore == window && active == nullptr && TargetEnded(window, watch.attachedThread))
    watch.takenThrough = std::max(watch.takenThrough, press.at);
  else if (press.activeBefore != active)
    StopAt(push, kaUncertain, active != window ? active : press.activeBefore);
  else if (active == window)
    watch.takenThrough = std::max(watch.takenThrough, press.at);
  else
    StopAt(push, active != nullptr ? kaElsewhere : kaLost, active);
}

// A press not taken yet: it goes on waiting, unless the push's window has been away from its
// thread's active window too long, the delivery hook withheld it, or the push's bound has passed.
void KeepWaitingFor(RunningPush& push, HWND active) {
  PressOnItsWay& press = push.watch.press;
  press.activeBefore = active;
  const DWORD now = GetTickCount();
  if (active == push.state.window) {
    press.away = false;
  } else if (!press.away) {
    press.away = true;
    press.awaySince = now;
  } else if (now - press.awaySince >= kAwayBound) {
    press.key = -1;
    StopAt(push, kaUncertain, active);
    return;
  }
  // On Windows the delivery hook may have withheld it: the push stops for that at its next look.
  if (push.hooked && HookWithholding(push.delivery)) {
    press.key = -1;
    return;
  }
  // Busy, as long as the push's window stays its thread's active window: waited for up to the
  // push's bound.
  if (now - press.sentAt >= push.state.pacing.keyArrivalTimeout) {
    press.key = -1;
    StopAt(push, kaNotTaken, nullptr);
  }
}

bool KeyReadsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// One look at the press on its way. Each look reads the key state, then the thread's active
// window. A press first read as down was taken after the last look that found it up: it went
// where the window read before that look is active, when the window read after it is the same
// (it cannot change in less than two steps, away and back). When a look finds the active window
// changed, the key state is read once more after it, so that a window read before the last look
// that found the key up is always at hand: at first, the one the look at the front before the
// call read. The press is done with (its key -1) once it is seen taken or the push stops at it.
void LookAtPress(RunningPush& push) {
  PressOnItsWay& press = push.watch.press;
  bool down = KeyReadsDown(press.key);
  if (down && press.activeBefore == push.state.window) {
    LeaveUnsettled(push);
    return;
  }
  if (!down && ++press.looks <= kKeyOnlyLooks) return;
  const HWND active = ActiveWindowOf(push.watch.attachedThread);
  if (!down && active != press.activeBefore) down = KeyReadsDown(press.key);
  if (down)
    SettleTakenPress(push, active);
  else
    KeepWaitingFor(push, active);
}

// The look before the call saw the push's window in front, but the system picks the thread a
// call's keys go to as it takes the call: a window of another thread that is in front right after
// it may have got the press (and the target's key state may then read it as down at once, as Wine
// brings it in line with the desktop's while none of the target's key events wait). A window of
// the target's thread gets no key of another queue: the looks tell where it went. Where the
// delivery hook runs, it has seen to that as the system took the press. front: the window in front.
bool AnotherThreadInFront(const RunningPush& push, HWND& front) {
  if (push.hooked) return false;
  front = GetForegroundWindow();
  return front != push.state.window &&
         (front == nullptr || GetWindowThreadProcessId(front, nullptr) != push.watch.attachedThread);
}

// At a batch's end, which must not throw: no messages handled here, and no stop looked for.
// A press not yet taken after the quick looks goes on being watched where the push may wait
// (AwaitPress).
void LookWhileQuick(RunningPush& push) {
  KeyWatch& watch = push.watch;
  for (int poll = 1; watch.press.key >= 0; ++poll) {
    if (poll == 2) watch.slowTarget = true;
    PauseBeforeLook(watch, poll == 1);
    LookAtPress(push);
    if (GetTickCount() - watch.press.sentAt >= kQuickBound) return;
  }
}

}  // namespace

void AttachToTarget(RunningPush& push) {
  const DWORD own = GetCurrentThreadId();
  const DWORD thread = GetWindowThreadProcessId(push.state.window, nullptr);
  if (thread == 0 || thread == own) return;
  // One attachment at a time: a push inside an attached one goes unconfirmed.
  for (const RunningPush* outer = push.Outer(); outer != nullptr; outer = outer->Outer())
    if (outer->watch.attachedThread != 0) return;
  if (!AttachThreadInput(own, thread, TRUE)) return;
  push.watch = KeyWatch{};
  push.watch.attachedThread = thread;
}

void DetachFromTarget(RunningPush& push) {
  if (push.watch.attachedThread == 0 || push.watch.detached) return;
  AttachThreadInput(GetCurrentThreadId(), push.watch.attachedThread, FALSE);
  push.watch.detached = true;
}

bool NoteKeyDowns(RunningPush& push, const INPUT* events, unsigned count) {
  KeyWatch& watch = push.watch;
  watch.lastKeyDown = -1;
  watch.releaseNotTaken = false;
  if (watch.attachedThread == 0) return true;
  const unsigned press = WatchedPress(events, count);
  // Read before this call's own releases are noted: one ahead of the press goes with it.
  const bool pressedAgain = press != count && ReleaseMayWait(watch, KeyOf(events[press].ki));
  bool firstRelease = true;
  for (unsigned i = 0; i < count; ++i) {
    const KEYBDINPUT& key = events[i].ki;
    if ((key.dwFlags & KEYEVENTF_KEYUP) != 0) {
      watch.releasedAt[KeyOf(key)] = watch.eventsNoted + i + 1;
      // A key's own release goes before its modifiers': once it is taken, the key is handled.
      if (firstRelease) {
        watch.lastReleaseKey = KeyOf(key);
        watch.lastReleaseAt = watch.eventsNoted + i + 1;
      }
      firstRelease = false;
    }
  }
  watch.watchedAt = watch.eventsNoted + press + 1;
  watch.eventsNoted += count;
  if (press == count) return true;
  // The push presses only keys it holds up (the latches know its modifiers); one the user
  // holds down reads as taken at once.
  watch.lastKeyDown = KeyOf(events[press].ki);
  if (!pressedAgain) return true;
  watch.releaseNotTaken = !SeeReleaseTaken(push, watch.lastKeyDown);
  // The wait came after the look: another window may have come in front meanwhile.
  if (watch.releaseNotTaken || LookAgainBeforeCall(push)) return true;
  watch.lastKeyDown = -1;
  return false;
}

bool WatchingKeyPresses(const RunningPush& push) { return push.watch.attachedThread != 0 && !push.Stopped(); }

void ConfirmKeysTaken(RunningPush& push) {
  KeyWatch& watch = push.watch;
  const int key = watch.lastKeyDown;
  watch.lastKeyDown = -1;
  if (key < 0 || watch.attachedThread == 0 || push.Stopped()) return;
  SettleLastPress(push);  // one press on its way at a time
  if (push.Stopped()) return;
  if (watch.releaseNotTaken) {
    StopAt(push, kaNotTaken, nullptr);
    return;
  }
  if (HWND front = nullptr; AnotherThreadInFront(push, front)) {
    StopAt(push, kaUncertain, front);
    return;
  }
  watch.press = PressOnItsWay{key, watch.watchedAt, push.state.window, GetTickCount()};
  LookWhileQuick(push);
}

void SettleLastPress(RunningPush& push, HWND foreground) {
  KeyWatch& watch = push.watch;
  if (watch.unsettledAt == 0) return;
  const std::uint64_t at = watch.unsettledAt;
  watch.unsettledAt = 0;
  const HWND window = push.state.window;
  // The push's window in front is its thread's active window.
  const HWND active = foreground == window ? window : ActiveWindowOf(watch.attachedThread);
  // A target that ended after taking it shows no active window any more: it got it.
  if (active == window || (active == nullptr && TargetEnded(window, watch.attachedThread))) {
    watch.takenThrough = std::max(watch.takenThrough, at);
    return;
  }
  // The push stops at that press, inside its token, whatever was counted since.
  if (push.Stopped()) return;
  push.keysSent = watch.unsettledKeys;
  StopAt(push, kaUncertain, active);
}

void AwaitKeyHandled(RunningPush& push) {
  KeyWatch& watch = push.watch;
  if (watch.attachedThread == 0 || watch.detached || watch.lastReleaseAt <= watch.takenThrough) return;
  const DWORD start = GetTickCount();
  for (int look = 0;; ++look) {
    if ((GetKeyState(watch.lastReleaseKey) & 0x8000) == 0) {
      watch.takenThrough = watch.lastReleaseAt;
      return;
    }
    // Where the last press went is read before the pause, near its taking: a window that the
    // target opens in answer to that key is no sign that it went astray.
    if (look == 0) SettleLastPress(push);
    if (push.Stopped()) return;
    const DWORD waited = GetTickCount() - start;
    // A target hung after taking a press: the next press's watch tells.
    if (waited >= push.state.pacing.keyArrivalTimeout) return;
    if (look == 1) watch.slowTarget = true;
    if (waited < kQuickBound)
      PauseBeforeLook(watch, look == 0);
    else
      WaitPumping(&push, 1);
  }
}

void AwaitPress(RunningPush& push) {
  PressOnItsWay& press = push.watch.press;
  while (press.key >= 0) {
    if (push.Stopped()) {
      press.key = -1;
      return;
    }
    WaitPumping(&push, 1);
    LookAtPress(push);
  }
}

}  // namespace Typomat
