// Message handling: each PeekMessageA is one step, which moves the clock and runs the tasks that
// were due when it began, as a window would handle the messages already in its queue. A blocking
// wait sleeps until a message is due, an event is set, a mutex is free or its time runs out.
#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

namespace sim {

void PostTaskAfter(DWORD milliseconds, std::function<void()> task) {
  auto& s = detail::State();
  s.tasks.push_back({s.nextTaskId++, std::move(task), s.clock, milliseconds});
}

void PostTask(std::function<void()> task) { PostTaskAfter(0, std::move(task)); }

}  // namespace sim

using sim::detail::State;

namespace {

struct SimEvent {
  std::atomic<bool> signalled;
  bool manualReset;
};

SimEvent* EventOf(HANDLE handle) { return static_cast<SimEvent*>(handle); }

bool TaskDue() {
  const auto& s = State();
  return std::any_of(s.tasks.begin(), s.tasks.end(),
                     [&](const sim::detail::PendingTask& t) { return t.Due(s.clock); });
}

bool MessageDue() { return State().quitPosted || TaskDue(); }

// How long until the first delayed message is due; INFINITE when none waits.
DWORD UntilNextMessage() {
  const auto& s = State();
  DWORD next = INFINITE;
  for (const auto& t : s.tasks) next = std::min(next, t.delay - (s.clock - t.postedAt));
  return next;
}

}  // namespace

BOOL PeekMessageA(MSG* lpMsg, HWND, UINT, UINT, UINT) {
  auto& s = State();
  s.clock += s.clockStep;  // wraps modulo 2^32 like the real counter
  sim::detail::Pause();
  sim::Event step{};
  step.kind = sim::EventKind::MessageStep;
  sim::detail::Record(step);

  // Tasks posted during this step (ids from here on) wait for the next one. A nested step
  // started by a task runs the older tasks still queued, as a nested message loop would.
  const std::uint64_t limit = s.nextTaskId;
  for (;;) {
    auto due = std::find_if(s.tasks.begin(), s.tasks.end(), [&](const sim::detail::PendingTask& t) {
      return t.id < limit && t.Due(s.clock);
    });
    if (due == s.tasks.end()) break;
    auto task = std::move(due->run);
    s.tasks.erase(due);
    task();  // an exception leaves the rest of this step's tasks queued
  }
  // As on Windows, the quit message comes once the queue holds nothing else that is due.
  if (s.quitPosted && !TaskDue()) {
    s.quitPosted = false;
    if (lpMsg) *lpMsg = MSG{nullptr, WM_QUIT, 0, 0, s.clock, {0, 0}};
    return TRUE;
  }
  return FALSE;
}

void PostQuitMessage(int) { State().quitPosted = true; }

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG*) { return 0; }

DWORD WaitForInputIdle(HANDLE hProcess, DWORD dwMilliseconds) {
  // A process the program opened itself takes every key the moment it is sent: nothing to log.
  if (sim::detail::IsOpenedProcess(hProcess)) return 0;
  sim::Event wait{};
  wait.kind = sim::EventKind::InputIdleWait;
  wait.process = hProcess;
  wait.timeout = dwMilliseconds;
  sim::detail::Record(wait);
  return 0;  // the simulated process is always idle at once; the clock does not move
}

// Events live as long as the program: no handle is ever closed here.
HANDLE CreateEventA(PVOID, BOOL bManualReset, BOOL bInitialState, LPCSTR) {
  auto* event = new SimEvent{};
  event->signalled.store(bInitialState != FALSE);
  event->manualReset = bManualReset != FALSE;
  return event;
}

BOOL SetEvent(HANDLE hEvent) {
  if (hEvent == nullptr) return FALSE;
  EventOf(hEvent)->signalled.store(true);
  return TRUE;
}

BOOL ResetEvent(HANDLE hEvent) {
  if (hEvent == nullptr) return FALSE;
  EventOf(hEvent)->signalled.store(false);
  return TRUE;
}

DWORD MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds, DWORD, DWORD) {
  for (DWORD i = 0; i < nCount; ++i) {
    if (sim::detail::IsMutexHandle(pHandles[i])) {
      const DWORD taken = sim::detail::TryTakeMutex(pHandles[i]);
      if (taken != WAIT_TIMEOUT) return taken + i;
      continue;
    }
    SimEvent* event = EventOf(pHandles[i]);
    if (event == nullptr) return WAIT_FAILED;
    if (event->manualReset ? event->signalled.load() : event->signalled.exchange(false)) return WAIT_OBJECT_0 + i;
  }
  if (MessageDue()) return WAIT_OBJECT_0 + nCount;

  // Asleep: the clock moves by whole steps, as the tick counter does, until a message is due
  // or the time-out has passed.
  auto& s = State();
  const DWORD until = std::min(dwMilliseconds, UntilNextMessage());
  if (until == 0) return WAIT_TIMEOUT;
  if (until == INFINITE)
    throw std::logic_error("sim::MsgWaitForMultipleObjectsEx: nothing would ever end this wait");
  const DWORD steps = (until + s.clockStep - 1) / s.clockStep;
  s.clock += steps * s.clockStep;
  sim::detail::Pause();
  sim::Event wait{};
  wait.kind = sim::EventKind::BlockingWait;
  wait.timeout = dwMilliseconds;
  sim::detail::Record(wait);
  return MessageDue() ? WAIT_OBJECT_0 + nCount : WAIT_TIMEOUT;
}
