// The pushes that are running on this thread, innermost last: a push started from a handler
// during another one's pause runs inside it. Each push owns everything it types with (its
// context: the state, the open key batch, the watch's record, the background posts, the
// stand-ins, the delivery hook's record) and knows whether it must stop; the context goes down
// the sending chain as a parameter, so a push inside another leaves the outer one's untouched,
// and a push that ends leaves nothing behind for the next. The gate that every key event passes
// (TargetGuard.cpp) refuses to send for a push that has stopped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "component/Typomat.h"
#include "component/guard/DeliveryHook.h"
#include "component/output/KeystrokeOutput.h"
#include "component/push/PushLock.h"
#include "component/push/PushState.h"
#include "component/text/UnicodeText.h"

namespace Typomat {

// A push started while this many are already running types nothing (peTooDeep): every level
// holds a message handler, the interpreter and a wait on the thread's stack.
constexpr int MaxPushNesting = 64;

// Thrown by the gate and the wait when the push must not go on; the push cycle catches it.
// Not a std::exception, so that no handler's catch of those takes it for its own.
struct PushStopped {};

// RunningPush.cpp: the record of one push, the chain of them, and how a push is made to stop.

// The events of the key being sent (KeyEvents.cpp): they go out in one SendInput call when the
// outermost KeyBatch closes.
struct OpenKeyBatch {
  // The most events one key needs: Caps Lock's tap, three modifiers pressed and released, the
  // key, and Ctrl around it for an ANSI chord. A batch that would hold more sends what it has first.
  static constexpr UINT kCapacity = 16;
  int depth = 0;        // KeyBatch scopes open
  bool looked = false;  // the guard has looked for what the batch holds
  INPUT pending[kCapacity] = {};
  UINT count = 0;
};

// The key press the watch waits to see taken (KeyArrival.cpp).
struct PressOnItsWay {
  int key = -1;                  // its virtual key; -1: none on its way
  std::uint64_t at = 0;          // its place in the push's order
  HWND activeBefore = nullptr;   // the target thread's active window at the last look
  DWORD sentAt = 0;
  DWORD awaySince = 0;
  bool away = false;             // that window has not been the push's since awaySince
  int looks = 0;                 // that found it not yet taken
};

// The watch's record of the key events it sent while attached (KeyArrival.cpp), by their place
// in the push's order (from 1): each key's last release, and the last press seen taken, which
// the target's thread took with everything sent before it. A release after that press may
// still wait for the target's thread, and a new press of the same key would read as down
// before it is taken.
struct KeyWatch {
  DWORD attachedThread = 0;  // the target's thread, whose input this push's thread shares
  bool detached = false;     // the push has let go of it (as it ends)
  int lastKeyDown = -1;      // the virtual key of the last press of the call being sent, or -1
  std::uint64_t eventsNoted = 0;
  std::array<std::uint64_t, 256> releasedAt{};
  std::uint64_t watchedAt = 0;  // the press of the call being sent
  std::uint64_t takenThrough = 0;
  bool releaseNotTaken = false;  // the call's key still read as down, its release not taken in time
  PressOnItsWay press;
  // The first release of the last call that had one (a key's own, before its modifiers'): its key
  // and its place; the key before the next one is handled once it reads as taken.
  int lastReleaseKey = -1;
  std::uint64_t lastReleaseAt = 0;
  // A press of this push has needed a second look: the target takes its keys later than they
  // are sent, and each look waits a millisecond first from now on.
  bool slowTarget = false;
  // The last press read as taken, the push's window its thread's active window at the look
  // before: where it went is read with the next look at the front (SettleLastPress).
  std::uint64_t unsettledAt = 0;  // its place; 0: none
  int unsettledKeys = 0;          // the key tokens the push had sent before its token
};

// The messages a background push posted (BackgroundKeys.cpp): those since the target last
// handled everything it had been posted, the key presses among them (the target's
// TranslateMessage may post a character for each), and whether the last one was a key press:
// its character, which TranslateMessage posts behind whatever is already waiting, must come
// before the next message.
struct BackgroundPosts {
  unsigned unhandled = 0;
  unsigned pressesUnhandled = 0;
  bool lastWasPress = false;
};

// The Alt that the push pressed, as a window's menu sees it (ModifierLatch.cpp): let go with no key
// between, it is a tap, which opens the menu; one pressed for a token (or held as one began) that
// has had no key since is masked at its release. And the tokens being sent, one inside another.
struct AltPress {
  enum class Since { KeySent, Nothing, NothingForToken };
  Since since = Since::KeySent;
  int tokensUnderWay = 0;
};

// One push that is running, and its context; lives on the push cycle's stack (or a test's).
class RunningPush {
 public:
  // standIns: the sequence's own, when it was made from text beyond the code page.
  explicit RunningPush(TTypomat* pushing, const WideSequence* standIns = nullptr);
  ~RunningPush();
  RunningPush(const RunningPush&) = delete;
  RunningPush& operator=(const RunningPush&) = delete;

  bool Stopped() const { return stoppedBy_.has_value(); }
  // How the push ended: found is whether it had a window to type into.
  TPushResult Result(bool found) const;

  PushLock lock;  // first, so that it is let go after everything else of the push (PushLock.h)
  PushState state;
  int keysSent = 0;
  int keysWithheld = 0;           // key-downs the guard did not let through
  HWND windowInFront = nullptr;   // the window in front when the guard stopped the push
  bool boxOverTarget = false;     // the guard stopped it for a modal box over its target
  bool targetElevated = false;    // its target runs with higher rights than this program
  bool hooked = false;            // the delivery hook watches this push's key-downs
  bool deliveryWatched = false;   // and saw every one of them as the system took it
  TKeyArrival lastKeyArrival = kaConfirmed;  // what became of the key press it stopped at
  bool sequenceStarted = false;  // the interpreter runs (so it may hold keys)
  unsigned countSteps = 0;       // of its count loops (Waiting.cpp)

  OpenKeyBatch batch;
  KeyWatch watch;  // attached to the target's thread so as to see each key press taken
  BackgroundPosts posts;
  PushStandIns standIns;
  DeliveryWatch delivery;
  AltPress alt;

  // The push this one runs inside, or null.
  RunningPush* Outer() const { return outer_; }

 private:
  friend RunningPush* CurrentPush();
  friend void StopPush(RunningPush& push, TPushEnding why);
  friend void StopEveryPush(TPushEnding why);
  friend void ForgetComponent(TTypomat* component);

  RunningPush* outer_;
  std::optional<TPushEnding> stoppedBy_;
};

RunningPush* CurrentPush();  // the innermost, or null
int RunningPushes();
// The component that hears of the next key token: none once the push has stopped.
TTypomat* ReportingComponent(const RunningPush& push);

// From now on the push sends no key event, reports no key and waits no more; the first reason
// given is the one it ends with.
void StopPush(RunningPush& push, TPushEnding why);
void StopEveryPush(TPushEnding why);
// A destroyed component's pushes stop, and nothing touches it again.
void ForgetComponent(TTypomat* component);
// Throws PushStopped when the push has stopped or a stop was requested.
void ThrowIfStopped(RunningPush& push);

// A push started inside another (from a handler or a pause of the outer one) starts from a clean
// keyboard: the outer push's held modifiers go up first, the way the outer push sends. When the
// inner push has ended, however it ended, the outer one gets them back, pressed through its own
// guard into its own target, so that it goes on as if nothing had run inside; unless it stopped
// meanwhile, when nothing is pressed and nothing stays down.
HeldModifiers LetOuterPushGo();
void GiveOuterPushBack(const HeldModifiers& held);

// TargetGuard.cpp: right after the activation, waits to see the target, or a window of its
// thread that the activation brought up, in front, and makes it the push's window; stops the
// push when neither comes. Then the delivery hook watches the push, where it can be had.
void SeePushWindow(RunningPush& push);
// Once the sequence is sent: waits for the last press to be seen taken (AwaitPress) and for the
// delivery hook to have seen every key-down, and stops the push (peTargetLost) when it withheld one.
void ConfirmDelivery(RunningPush& push);
// The gate before a key's key-downs (LookBeforeKeyDown: once per batch), which may end the push.
void RefocusTarget(RunningPush& push);

// KeyArrival.cpp: once the push's window is seen, the pushing thread's input is attached to the
// target's thread where it can be, and detached again as the push ends, however it ends. While it
// is, the last key press of each SendInput call is noted before the call, and after it the push
// waits until the target's thread has taken that press; taken while the thread's active window was not
// the push's, or not taken in time, it stops the push (peTargetLost, lastKeyArrival). Not a call
// that throws: it runs where a batch of events ends.
void AttachToTarget(RunningPush& push);
void DetachFromTarget(RunningPush& push);
// False when the call's presses must not go: it waited, after the look, for a release to be
// taken, and the push's window is no longer in front (the push has stopped, the press withheld).
bool NoteKeyDowns(RunningPush& push, const INPUT* events, unsigned count);
void ConfirmKeysTaken(RunningPush& push);
// Waits, the application's messages handled and a stop looked for, until the press the watch
// left on its way (the target busy with an earlier key) is seen taken, or the push stops at it:
// before a release, before the next key's look and at the push's end.
void AwaitPress(RunningPush& push);
// Before the next key's look: waits, as AwaitPress does, until the target's thread has handled
// the key before it, as far as it can be seen: until that key's own release reads as taken.
void AwaitKeyHandled(RunningPush& push);
// Where the last press read as taken went, unless the look at the front has told already: the
// target thread's active window read now, before any pause and at the push's end. The push's
// window: it arrived; another: the push stops at it (kaUncertain), as it cannot tell when the
// window changed. foreground: the window the look found in front, which tells where it went when
// it is the push's window (null: not read).
void SettleLastPress(RunningPush& push, HWND foreground = nullptr);
// The look at the front once more, right before a call, where it cannot throw: false, the push
// stopped (peTargetLost, the press withheld), when the push's window is no longer in front.
bool LookAgainBeforeCall(RunningPush& push);

// Stopping.cpp: stop requests, set from any thread (Typomat::RequestStop) while a push runs, spent
// when the outermost push ends.
bool StopRequested();
void SpendStopRequest();
HANDLE StopSignal();  // a manual-reset event that is set while a request waits

}  // namespace Typomat
