// Control and inspection of the simulated desktop that stands in for user32/kernel32 in the
// host build. Tests and the simulating front end set it up, run code that calls the Win32
// services of winapi.h, and read back the one ordered log of what left the program.
//
// The desktop is a model: it keeps what is held down, which window is in front and what the
// clock reads, and answers the services from that state. Its clock moves only while the
// program waits: a step of message handling (each PeekMessageA), a blocking wait and Sleep (see
// Clock below), so waits are exact.
//
// Threads: the desktop is one state without locks, for the one thread that runs the test and
// the code under test. Only an event (CreateEventA) may be set and reset from any thread or a
// signal handler, as a stop request is; everything else, the control API here included,
// belongs to that one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "winapi/winapi.h"

namespace sim {

enum class Layout { UsEnglish, German };  // OEM code page 437 and 850; ANSI code page 1252

enum class EventKind {
  KeyDown,        // keybd_event without KEYEVENTF_KEYUP
  KeyUp,          // keybd_event with KEYEVENTF_KEYUP
  Foreground,     // the foreground window changed (through SetForegroundWindow)
  InputIdleWait,  // WaitForInputIdle was called
  MessageStep,    // one step of message handling (PeekMessageA); the clock moved
  BlockingWait,   // MsgWaitForMultipleObjectsEx blocked until a message came or time ran out
  Posted,         // PostMessageW: a window message posted to a window or control
};

// Key events: whether the thread of the window in front took it as it was sent (as every thread
// does), or takes its keys later (TakeKeysLater) and has not yet taken it, or has.
enum class Taking { AsSent, Waiting, Taken };

struct Event {
  EventKind kind;
  BYTE vk = 0;            // key events
  BYTE scan = 0;          // key events
  bool extended = false;  // key events sent with KEYEVENTF_EXTENDEDKEY (the E0 keys of a keyboard)
  bool scanCode = false;  // key events sent with KEYEVENTF_SCANCODE (the desktop keeps their
                          // virtual key: the program sends it too, as Windows would read it)
  bool capsLock = false;  // key events: Caps Lock on once the event was taken
  Layout layout = Layout::UsEnglish;  // key events: the layout of the receiving window's thread
  WCHAR character = 0;    // key events of a Unicode packet (vk VK_PACKET): the UTF-16 unit
  HWND window = nullptr;  // key events: the foreground window at that moment (taken later: the
                          // window it reached as taken, null for none or while it waits);
                          // Foreground: the new one
  Taking taking = Taking::AsSent;  // key events
  DWORD takenAt = 0;               // key events taken later: the clock as they were taken
  std::size_t inputCall = 0;  // key events: the SendInput call that sent it, counted from the log's
                              // start (Counters::inputCalls); 0 for keybd_event
  HANDLE process = nullptr;  // InputIdleWait
  DWORD timeout = 0;         // InputIdleWait, BlockingWait: the time-out asked for
  DWORD clock = 0;           // the clock after the event
  std::string title;         // Foreground: the new window's title at that moment
  UINT message = 0;          // Posted: the message, its parameters, and which of Shift, Ctrl and
  WPARAM wParam = 0;         // Alt the receiving thread's key state held as it was posted
  LPARAM lParam = 0;
  bool threadShift = false;
  bool threadCtrl = false;
  bool threadAlt = false;
};

enum class LogMode { Full, CountOnly };  // CountOnly keeps the counters but stores no events

struct Counters {
  std::size_t keyDowns = 0;
  std::size_t keyUps = 0;
  std::size_t foregroundChanges = 0;
  std::size_t inputIdleWaits = 0;
  std::size_t messageSteps = 0;
  std::size_t blockingWaits = 0;
  std::size_t characterLookups = 0;  // VkKeyScanA, VkKeyScanExA and OemKeyScan answered
  std::size_t scanCodeLookups = 0;   // MapVirtualKeyA and MapVirtualKeyExA answered
  std::size_t inputCalls = 0;        // SendInput calls
};

// Back to a new desktop: no windows, no foreground, US English layout on every thread, every
// key up, Caps Lock off, keyboard speed 31 (the query succeeds), clock 0 moving 1 ms a step,
// empty log in Full mode, no pending tasks, SetForegroundWindow obeyed, no actions waiting for
// key events, every thread taking its keys as they are sent.
void Reset();

// Windows. The first window added is at the top of the stacking order; each later one goes
// below those already there. Handles are never reused within a run, so a destroyed window's
// handle stays invalid. Each window has a thread of its own unless a thread is named (a
// dialog or pop-up of another window: AddWindow("Save As", 1, sim::WindowThread(editor))).
HWND AddWindow(const std::string& title, DWORD processId = 1, DWORD threadId = 0);
void DestroyWindow(HWND window);  // also clears the foreground when it was in front
void SetWindowTitle(HWND window, const std::string& title);
// A title in UTF-16, as a window made with the wide calls has: GetWindowTextW reads it, and
// GetWindowTextA and WindowTitle read it in the code page, '?' for what the code page lacks.
void SetWindowTitleWide(HWND window, const std::u16string& title);
void SetWindowClass(HWND window, const std::string& className);  // new windows: "SimWindow"
std::string WindowTitle(HWND window);  // empty for an invalid handle
std::vector<HWND> Windows();            // stacking order, top first
DWORD WindowProcess(HWND window);       // the owning process; 0 for an invalid handle
DWORD WindowThread(HWND window);        // the owning thread; 0 for an invalid handle
// Hidden windows keep their place in the stacking order and are enumerated like the others.
void SetWindowVisible(HWND window, bool visible);  // new windows are visible
bool WindowVisible(HWND window);                    // false for an invalid handle
// A window that owns a modal box is disabled until the box closes; new windows are enabled.
void SetWindowEnabled(HWND window, bool enabled);
// Test set-up: changes the foreground without a log entry. Like SetForegroundWindow, it raises
// the window to the top of the stacking order, as activating a window does; null clears it.
void SetForeground(HWND window);
HWND Foreground();
void RefuseForeground(bool refuse);  // SetForegroundWindow then fails and changes nothing
// Integrity levels (0x2000 medium, the default; 0x3000 high, an elevated program): input to a
// window of a process above the program's own level is dropped without a word, as Windows does.
void SetProcessIntegrity(DWORD processId, DWORD level);
void SetOwnIntegrity(DWORD level);
void RefuseInput(bool refuse);       // SendInput then inserts no event and answers 0, as for blocked input
// Input blocked for a moment: the next SendInput call inserts only its first `inserted` events and
// answers their number; the calls after it are taken as ever.
void RefuseNextInputAfter(std::size_t inserted);
// After each change through SetForegroundWindow, GetForegroundWindow reads null until the clock
// has moved this far (0, the default: never), as a real system may while the change goes on.
void SetForegroundSettleTime(DWORD ms);

// Something that happens between two key events: the action runs right after the count-th
// key event (or posted message) from now (refuse the foreground, destroy the target, bring
// another window up). The events of one SendInput call are one unit, as on the system: an action
// due after one of them runs after the call's last.
void AfterKeyEvents(std::size_t count, std::function<void()> action);

// A thread that takes its key events later than they are sent, as a busy or hung program does.
// Once TakeKeysLater named it, a key event (SendInput, keybd_event) sent while one of its windows
// is in front waits in its queue: the thread takes it once the clock has moved `delay` ms since it
// was sent (INFINITE: never), at the first Sleep (Sleep(0) too), step of message handling or
// blocking wait from then on, its queue in the order sent; delay 0 takes it at the program's next
// wait of any kind. Taken, it reaches the window the thread has active at that moment (see
// GetGUIThreadInfo below: none while another thread's window is in front), read with that thread's
// layout; the thread's key state changes only then, which GetKeyState reads while the program is
// attached to that thread (AttachThreadInput). What the desktop holds down (GetAsyncKeyState,
// KeysDown), the toggle bits and the low-level hooks go with the sending, as ever. The log keeps
// such an event where it was sent, its window null and Taking::Waiting until the thread takes it.
// Calling TakeKeysLater again changes the delay of what waits too.
void TakeKeysLater(DWORD thread, DWORD delay);
// Something that happens as a thread takes its keys: the action runs right after the thread's next
// key event is taken (a box of its own comes up, another program comes in front). Actions set for
// one thread run in the order set, one per key event taken.
void AfterKeyTaken(DWORD thread, std::function<void()> action);
// Something that happens while the program waits: the action runs at its next Sleep (Sleep(0)
// too), step of message handling or blocking wait, before a late thread takes what is due then.
void AtNextPause(std::function<void()> action);
// Something that happens between the program's last look and the system's taking of a call: the
// action runs as the next SendInput call begins, before its events go anywhere.
void BeforeNextInput(std::function<void()> action);
// Wine's way with an attached key state: while none of the attached late thread's key events
// wait, GetKeyState brings that thread's key state in line with the desktop's (what has been sent,
// wherever it went). Off by default: the thread's key state changes only as it takes its keys.
void AlignKeyStateWithDesktop(bool align);
std::size_t WaitingKeys();  // key events sent and not yet taken, of every thread

// Controls and the key state of other threads, for typing in the background. A control is a
// child of a top-level window, on its thread; it is not enumerated, and goes with its window.
// Each thread has a focus (none at first) that GetGUIThreadInfo reports, with the foreground as
// its active window while that is one of its own, and a key state of its
// own (every key up) that GetKeyboardState and SetKeyboardState read and write while the
// program is attached to that thread's input (AttachThreadInput), the program thread's otherwise.
// EnumChildWindows walks a window's controls in the order they were added; GetWindowLongW
// gives a control's style (WS_CHILD, WS_VISIBLE, WS_TABSTOP when asked for), and a top-level
// window's WS_VISIBLE and WS_DISABLED.
HWND AddControl(HWND parent, bool tabStop = false);
void SetFocusedControl(DWORD thread, HWND control);  // null: the thread has no focus
bool ThreadKeyDown(DWORD thread, int vk);            // in that thread's key state
// A key the user holds as another thread's key state has it: under Wine a key the user presses
// reaches the key state of every thread.
void SetThreadKey(DWORD thread, int vk, bool down);
void SetControlEnabled(HWND control, bool enabled);  // WS_DISABLED in its style
void RefuseAttach(bool refuse);   // AttachThreadInput then fails, as it does across desktops
void RefusePosting(bool refuse);  // PostMessageW then fails, as to a program of higher rights
// The posted messages of the log as lines: "KEYDOWN 41 001E0001 shift" (the message without
// its WM_, wParam and lParam in upper-case hex, then the modifiers the receiving thread's key
// state held, shift, ctrl and alt joined by "+"), each with the window it went to.
struct PostedMessage {
  HWND window;
  std::string line;
};
std::vector<PostedMessage> PostedMessages();
std::string PostedLine(const Event& event);  // one Posted event's line as above

// Keyboard. Each thread has a keyboard layout (GetKeyboardLayout); a window's keys are read
// with its thread's. SetLayout gives every thread the one layout, as Wine keeps one for the
// whole display; SetThreadLayout then gives one thread another. The program itself runs on
// ProgramThread(); the OEM code page follows SetLayout's layout, as a system's follows its
// locale.
void SetLayout(Layout layout);
void SetThreadLayout(DWORD threadId, Layout layout);
Layout ThreadLayout(DWORD threadId);
DWORD ProgramThread();
Layout CurrentLayout();  // the program thread's
HKL LayoutHandle(Layout layout);  // what GetKeyboardLayout answers for it
// Caps Lock as the user left it (no log entry); a press of VK_CAPITAL toggles it, and
// GetKeyState(VK_CAPITAL) reports it in bit 1.
void SetCapsLock(bool on);
bool CapsLockOn();
// The program just started, as a program under Wine is: its thread's key state has read none of
// the user's keys, so GetKeyState reads every toggle (Caps Lock's light) off until that key's
// state changes after the thread's key state was made (by its first GetKeyState from then on): a
// press or release of the key, or a GetAsyncKeyState call that clears the key's pressed-since
// bit (every press sets it). Without this call GetKeyState reads the desktop's toggles.
void StartProgramAfresh();
void SetPhysicalKey(int vk, bool down);  // the user presses or lets go of a key
bool IsKeyDown(int vk);                  // what GetAsyncKeyState reports
std::vector<int> KeysDown();             // every virtual key now down, ascending
void SetKeyboardSpeed(DWORD speed, bool queryWorks = true);
// The user at the keyboard: a key event that comes from the keyboard, not from the program.
// Low-level keyboard hooks (SetWindowsHookExA) see it first, without LLKHF_INJECTED, at the
// clock's time; unless one swallows it, the key state follows. It is not logged: the log holds
// what leaves the program. Key events of the program reach the hooks too, marked injected.
void UserKey(int vk, bool down);
// Both, press then release.
void UserTap(int vk);

// Clock. It moves by one clock step for each step of message handling, jumps in whole steps
// during a blocking wait (below), and Sleep moves it by its time, with no message handling and
// no log entry. Nothing else moves it.
void SetClock(DWORD ms);
DWORD Clock();
void SetClockStep(DWORD ms);  // how far one step of message handling moves the clock

// Message handling: a task runs inside the next step of message handling, as a window
// message handler would. Tasks posted by a running task wait for the step after.
void PostTask(std::function<void()> task);
// A message that arrives later: the task runs in the first step once the clock has moved
// that far. A blocking wait (MsgWaitForMultipleObjectsEx) wakes up for it then.
void PostTaskAfter(DWORD milliseconds, std::function<void()> task);
//
// MsgWaitForMultipleObjectsEx models a thread that sleeps in the system: it returns at once
// for a signalled event or a message that is due (or a posted quit); otherwise the clock jumps,
// in whole steps, to the first step at which a message is due or the time-out has passed.
// Events (CreateEventA) are flags that any thread may set; a mutex counts as set while it is
// free or the program owns it, and the wait that returns for it has taken it.

// Named mutexes (CreateMutexA), which other processes share with the program. A test has another
// process take one, let it go or end while it holds it, at the time it chooses (PostTaskAfter,
// AtNextPause); the program's waits (WaitForSingleObject, MsgWaitForMultipleObjectsEx) take a
// mutex that is free, or that the program's thread owns already (once more), and one whose owner
// ended (WAIT_ABANDONED_0: taken all the same). Mutexes go with Reset; handles stay valid.
void HoldMutex(const std::string& name, DWORD holder);  // throws while another owns it
void LetGoOfMutex(const std::string& name);             // its holder releases it
void EndMutexHolder(const std::string& name);           // its holder ends still owning it
DWORD MutexHolder(const std::string& name);  // the owning thread (ProgramThread() for the program), or 0
std::size_t OpenMutexHandles();              // the program's mutex handles not yet closed

// The log.
void SetLogMode(LogMode mode);
const std::vector<Event>& Log();
void ClearLog();
Counters Counts();

// One event as a line: "down 41 1E", "up 10 2A" (virtual key, scan code, upper-case hex), an
// extended key's with " ext" after them ("down 25 4B ext"), one sent as its scan code with
// " scan" last ("down 41 1E scan");
// a Unicode packet's key event "down E7 U+00E9" (VK_PACKET, the character's UTF-16 unit);
// "foreground <title>", "idle <process as decimal> <timeout>", "step <clock>",
// "wait <timeout> until <clock>".
std::string FormatEvent(const Event& event);
// Only the key events of the log, each formatted as above.
std::vector<std::string> KeyEvents();
// The text that the windows would have received from the key events of the log, in UTF-8, each
// key read with the layout of the window it went to: printable characters with Shift and Caps
// Lock applied (Caps Lock turns the case of letters, and Shift with it turns it back), a
// character of AltGr (Ctrl and Alt together) where the layout has one, Enter as "\n", Tab as
// "\t", a Unicode packet as its character; other keys pressed under Ctrl or Alt, keys that type
// nothing, and keys of a thread that takes them later while they wait or after they reached no
// window, leave no text.
std::string TypedText();

}  // namespace sim
