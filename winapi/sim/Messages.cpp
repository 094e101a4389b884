// Message handling: each PeekMessageA is one step, which moves the clock and runs the tasks that
// were waiting when it began, as a window would handle the messages already in its queue.
#include "winapi/sim/DesktopState.h"

namespace sim {

void PostTask(std::function<void()> task) {
  auto& s = detail::State();
  s.tasks.push_back({s.nextTaskId++, std::move(task)});
}

}  // namespace sim

using sim::detail::State;

BOOL PeekMessageA(MSG*, HWND, UINT, UINT, UINT) {
  auto& s = State();
  s.clock += s.clockStep;  // wraps modulo 2^32 like the real counter
  sim::Event step{};
  step.kind = sim::EventKind::MessageStep;
  sim::detail::Record(step);

  // Tasks posted during this step (ids from here on) wait for the next one. A nested step
  // started by a task runs the older tasks still queued, as a nested message loop would.
  const std::uint64_t limit = s.nextTaskId;
  while (!s.tasks.empty() && s.tasks.front().id < limit) {
    auto task = std::move(s.tasks.front().run);
    s.tasks.pop_front();
    task();  // an exception leaves the rest of this step's tasks queued
  }
  return FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG*) { return 0; }

DWORD WaitForInputIdle(HANDLE hProcess, DWORD dwMilliseconds) {
  sim::Event wait{};
  wait.kind = sim::EventKind::InputIdleWait;
  wait.process = hProcess;
  wait.timeout = dwMilliseconds;
  sim::detail::Record(wait);
  return 0;  // the simulated process is always idle at once; the clock does not move
}
