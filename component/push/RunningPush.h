// The pushes that are running on this thread, innermost last: a push started from a handler
// during another one's pause runs inside it. Each push owns everything it types with (its
// context: the state, the open key batch, the watch's record, the background posts, the
// stand-ins, the delivery hook's record) and knows whether it must stop; the context goes down
// the sending chain as a parameter, so a push inside another leaves the outer one's untouched,
// and a push that ends leaves nothing behind for the next. The look before every key
// (LookBeforeKey.cpp) refuses to send for a push that has stopped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "component/push/DeliveryRecord.h"
#include "component/push/PushLock.h"
#include "component/push/PushState.h"
#include "component/text/UnicodeText.h"

namespace Typomat {

// A push started while this many are already running types nothing (peTooDeep): every level
// holds a message handler, the interpreter and a wait on the thread's stack.
constexpr int MaxPushNesting = 64;

// Thrown by the look and the wait when the push must not go on; the push cycle catches it.
// Not a std::exception, so that no handler's catch of those takes it for its own.
struct PushStopped {};

// RunningPush.cpp: the record of one push and the chain of them; PushEnding.cpp: how it ends.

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
  // What reads it (the watch's SettleLastPress), which every wait of the push runs first, so that
  // it is read near its taking (Waiting.h).
  void (*settle)(RunningPush& push, HWND foreground) = nullptr;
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

// One push that is running, and its context; lives on the push cycle's stack (or a test's), as
// a PushInProgress (PushInProgress.h), which lets go of what the push took as it ends.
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
  bool hooked = false;            // the delivery hook follows this push's key-downs
  bool deliveryWatched = false;   // and saw every one of them as the system took it
  TKeyArrival lastKeyArrival = kaConfirmed;  // what became of the key press it stopped at
  bool sequenceStarted = false;  // the interpreter runs (so it may hold keys)
  unsigned countSteps = 0;       // of its count loops (Waiting.cpp)

  OpenKeyBatch batch;
  KeyWatch watch;  // attached to the target's thread so as to see each key press taken
  BackgroundPosts posts;
  PushStandIns standIns;
  DeliveryRecord delivery;
  AltPress alt;

  // The push this one runs inside, or null.
  RunningPush* Outer() const { return outer_; }

 private:
  friend RunningPush* CurrentPush();
  friend void StopPush(RunningPush& push, TPushEnding why);

  RunningPush* outer_;
  std::optional<TPushEnding> stoppedBy_;
};

RunningPush* CurrentPush();  // the innermost, or null
int RunningPushes();
// The component that hears of the next key token: none once the push has stopped.
TTypomat* ReportingComponent(const RunningPush& push);

// PushEnding.cpp: from now on the push sends no key event, reports no key and waits no more;
// the first reason given is the one it ends with.
void StopPush(RunningPush& push, TPushEnding why);
void StopEveryPush(TPushEnding why);
// A destroyed component's pushes stop, and nothing touches it again.
void ForgetComponent(TTypomat* component);
// Throws PushStopped when the push has stopped or a stop was requested.
void ThrowIfStopped(RunningPush& push);

}  // namespace Typomat
