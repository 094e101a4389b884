// The one process-wide state of the simulated desktop, shared by the files that implement the
// services and the control API. Not for use outside winapi/sim.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "winapi/sim/SimDesktop.h"

namespace sim::detail {

struct Window {
  HWND handle;
  std::string title;
  DWORD processId;
  DWORD threadId;
  bool visible = true;
  std::string className = "SimWindow";
  std::u16string wideTitle = {};  // a title set in UTF-16; empty: the title above, converted
  bool enabled = true;  // false while it owns a modal box
};

struct PendingTask {
  std::uint64_t id;  // posting order; a step runs the tasks posted before it began
  std::function<void()> run;
  DWORD postedAt = 0;  // the clock when it was posted
  DWORD delay = 0;     // due once the clock has moved this far since
  bool Due(DWORD clock) const { return clock - postedAt >= delay; }
};

struct KeyEventAction {
  std::uint64_t due;  // runs right after this many key events in all
  std::function<void()> run;
};

struct KeyboardHook {
  HHOOK handle;
  HOOKPROC procedure;
};

// A key event in the queue of a thread that takes its keys later (LateKeys.cpp).
struct WaitingKey {
  DWORD thread;
  BYTE vk;
  bool release;
  DWORD sentAt;                 // the clock as it was sent
  std::optional<std::size_t> entry;  // its place in the log, counted from the first event ever
                                     // logged (DesktopState::logDropped); none in CountOnly mode
};

// A named mutex (Mutexes.cpp): the thread that owns it (the program's, or another process's
// that a test names; 0 none) and how often it took it.
struct Mutex {
  DWORD owner = 0;
  unsigned count = 0;
  bool abandoned = false;  // its owner ended holding it; the next to take it is told so
};

struct DesktopState {
  std::vector<Window> windows;  // stacking order, top first
  struct Control {
    HWND handle;
    HWND parent;  // its top-level window
    LONG style;
  };
  std::vector<Control> controls;  // in the order they were added
  std::map<DWORD, HWND> threadFocus;
  std::map<DWORD, std::array<BYTE, 256>> threadKeys;
  DWORD attachedTo = 0;  // the thread whose input the program thread is attached to
  bool refuseAttach = false;
  bool refusePosting = false;
  HWND foreground = nullptr;
  bool refuseForeground = false;
  bool refuseInput = false;
  std::optional<std::size_t> nextInputInserted;  // RefuseNextInputAfter
  std::map<DWORD, DWORD> integrity;  // by process id; a process not named is at medium level
  DWORD ownIntegrity = 0x2000;       // the program under test's
  DWORD foregroundSettleTime = 0;  // GetForegroundWindow reads null this long after a change
  DWORD foregroundChangedAt = 0;

  Layout layout = Layout::UsEnglish;  // every thread's but those below
  std::map<DWORD, Layout> threadLayouts;
  std::array<bool, 256> keyDown{};
  std::array<bool, 256> keyToggled{};  // flips with every press; Caps Lock's is its light
  std::array<bool, 256> pressedSinceAsked{};  // set by a press, cleared by GetAsyncKeyState
  bool programAfresh = false;                 // StartProgramAfresh
  bool programKeysMade = false;               // its first GetKeyState since
  std::array<bool, 256> toggleTaken{};        // toggles its key state has taken on since
  DWORD keyboardSpeed = 31;
  bool keyboardSpeedQueryWorks = true;

  DWORD clock = 0;
  DWORD clockStep = 1;

  std::deque<PendingTask> tasks;
  std::uint64_t nextTaskId = 0;
  bool quitPosted = false;

  std::uint64_t keyEventsSent = 0;  // never cleared by ClearLog
  bool inSendInput = false;         // one SendInput call's events are one unit: no action between them
  std::vector<KeyEventAction> keyEventActions;

  std::map<DWORD, DWORD> lateThreads;  // TakeKeysLater: a thread's delay (INFINITE: never)
  std::deque<WaitingKey> waitingKeys;  // the key events sent and not yet taken, in sending order
  std::multimap<DWORD, std::function<void()>> afterTaking;  // AfterKeyTaken, by thread
  std::map<DWORD, std::array<bool, 256>> takenDown;  // a late thread's keys down as it has taken them
  std::vector<std::function<void()>> pauseActions;   // AtNextPause, in the order set
  std::vector<std::function<void()>> inputActions;   // BeforeNextInput, in the order set
  bool alignKeyState = false;  // AlignKeyStateWithDesktop

  std::map<std::string, std::shared_ptr<Mutex>> mutexes;  // by name; a handle keeps its own alive

  std::vector<KeyboardHook> keyboardHooks;  // low-level keyboard hooks, the latest first
  char16_t pendingDeadKey = 0;              // the accent of a dead key that ToUnicodeEx has taken

  LogMode logMode = LogMode::Full;
  std::vector<Event> log;
  std::size_t logDropped = 0;  // events that ClearLog removed since the last Reset
  Counters counters;
};

DesktopState& State();

// Appends to the log (Full mode) and counts (both modes); fills in the clock. After a key
// event it runs the actions that AfterKeyEvents set for it.
void Record(Event event);
void RunKeyEventActions();
void RunDueActions();  // the actions whose key event has been sent (after a SendInput call's last)

Window* FindWindow(HWND handle);  // null for a handle that names no window
// Processes.cpp: a handle that OpenProcess gave, and the integrity level input meets.
bool IsOpenedProcess(HANDLE handle);
DWORD IntegrityOfProcess(DWORD processId);

// LateKeys.cpp: a key event about to be logged (its window the foreground) goes into the queue of
// the foreground's thread when that thread takes its keys later; then its window reads null until
// it is taken. Pause runs wherever the clock may have moved: the actions AtNextPause set, then
// the taking of what is due.
void QueueIfLate(Event& event);
void Pause();
void RunInputActions();  // BeforeNextInput's, as a SendInput call begins
// The key-down bit that GetKeyState reads: the late thread's, while the program is attached to it.
std::optional<bool> LateKeyDown(int vk);

// Keyboard.cpp: a key event that took effect, the user's or the program's (StartProgramAfresh).
void KeyChanged(int vk, bool down);

// Mutexes.cpp: whether a handle is one of CreateMutexA's, and the program thread's try to take
// it without waiting: WAIT_OBJECT_0, WAIT_ABANDONED_0 (taken from an owner that ended) or
// WAIT_TIMEOUT (another owns it). CloseMutexHandle is false for a handle that is no mutex's.
bool IsMutexHandle(HANDLE handle);
DWORD TryTakeMutex(HANDLE handle);
bool CloseMutexHandle(HANDLE handle);

// KeyboardHooks.cpp: the hooks' look at a key event before it takes effect; false when one
// swallowed it.
bool PassHooks(BYTE vk, BYTE scan, bool release, bool injected);

}  // namespace sim::detail
