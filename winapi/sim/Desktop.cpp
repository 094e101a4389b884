// The desktop's state, its reset and the log of everything that leaves the program.
#include <algorithm>

#include "winapi/sim/DesktopState.h"

namespace sim {
namespace detail {

DesktopState& State() {
  static DesktopState state;
  return state;
}

void Record(Event event) {
  DesktopState& s = State();
  event.clock = s.clock;
  switch (event.kind) {
    case EventKind::KeyDown: ++s.counters.keyDowns; break;
    case EventKind::KeyUp: ++s.counters.keyUps; break;
    case EventKind::Foreground: ++s.counters.foregroundChanges; break;
    case EventKind::InputIdleWait: ++s.counters.inputIdleWaits; break;
    case EventKind::MessageStep: ++s.counters.messageSteps; break;
    case EventKind::BlockingWait: ++s.counters.blockingWaits; break;
    case EventKind::Posted: break;
  }
  const bool keyEvent =
      event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp || event.kind == EventKind::Posted;
  if (s.logMode == LogMode::Full) s.log.push_back(std::move(event));
  if (keyEvent) RunKeyEventActions();
}

// Runs the actions due after this key event. An action may add others, or reset the desktop:
// the count is read afresh for each, since a reset sets it back to 0.
void RunKeyEventActions() {
  DesktopState& s = State();
  ++s.keyEventsSent;
  if (s.inSendInput) return;
  RunDueActions();
}

void RunDueActions() {
  DesktopState& s = State();
  while (!s.keyEventActions.empty()) {
    auto& actions = s.keyEventActions;
    auto due = std::find_if(actions.begin(), actions.end(),
                            [&s](const KeyEventAction& a) { return a.due <= s.keyEventsSent; });
    if (due == actions.end()) return;
    auto run = std::move(due->run);
    actions.erase(due);
    run();
  }
}

Window* FindWindow(HWND handle) {
  if (handle == nullptr) return nullptr;
  auto& windows = State().windows;
  auto it = std::find_if(windows.begin(), windows.end(),
                         [handle](const Window& w) { return w.handle == handle; });
  return it == windows.end() ? nullptr : &*it;
}

}  // namespace detail

void Reset() {
  // Handles are never handed out twice, so the handle counter survives a reset (see Windows.cpp).
  // So does the task counter: a task that resets the desktop and posts again must not have its
  // new task run within the step that is still going on.
  auto& s = detail::State();
  const std::uint64_t nextTaskId = s.nextTaskId;
  s = detail::DesktopState{};
  s.nextTaskId = nextTaskId;
}

void AfterKeyEvents(std::size_t count, std::function<void()> action) {
  auto& s = detail::State();
  s.keyEventActions.push_back({s.keyEventsSent + count, std::move(action)});
}

void SetLogMode(LogMode mode) { detail::State().logMode = mode; }

const std::vector<Event>& Log() { return detail::State().log; }

void ClearLog() {
  detail::State().logDropped += detail::State().log.size();
  detail::State().log.clear();
  detail::State().counters = Counters{};
}

Counters Counts() { return detail::State().counters; }

}  // namespace sim
