// Threads that take their key events later than they are sent: each key event sent while one of
// their windows is in front waits in a queue until its thread takes it, and reaches the window that
// thread has active then.
#include <algorithm>
#include <set>

#include "winapi/sim/DesktopState.h"

using sim::detail::State;

namespace {

// The thread's active window: the foreground while that is one of its own.
HWND ActiveWindowOf(DWORD thread) {
  const HWND foreground = State().foreground;
  return sim::WindowThread(foreground) == thread ? foreground : nullptr;
}

sim::Event* LoggedEntry(const sim::detail::WaitingKey& key) {
  auto& s = State();
  if (!key.entry || *key.entry < s.logDropped || *key.entry - s.logDropped >= s.log.size()) return nullptr;
  return &s.log[*key.entry - s.logDropped];
}

void Take(const sim::detail::WaitingKey& key) {
  auto& s = State();
  s.takenDown[key.thread][key.vk] = !key.release;
  if (sim::Event* event = LoggedEntry(key)) {
    event->taking = sim::Taking::Taken;
    event->takenAt = s.clock;
    event->window = ActiveWindowOf(key.thread);
    if (event->window != nullptr) event->layout = sim::ThreadLayout(key.thread);
  }
}

// The first waiting key whose thread takes it now: due, and no earlier key of its thread waiting.
std::deque<sim::detail::WaitingKey>::iterator NextDue() {
  auto& s = State();
  std::set<DWORD> blocked;
  for (auto it = s.waitingKeys.begin(); it != s.waitingKeys.end(); ++it) {
    if (blocked.contains(it->thread)) continue;
    const auto late = s.lateThreads.find(it->thread);
    const DWORD delay = late == s.lateThreads.end() ? 0 : late->second;
    if (delay != INFINITE && s.clock - it->sentAt >= delay) return it;
    blocked.insert(it->thread);
  }
  return s.waitingKeys.end();
}

}  // namespace

namespace sim {

void TakeKeysLater(DWORD thread, DWORD delay) { State().lateThreads[thread] = delay; }

void AfterKeyTaken(DWORD thread, std::function<void()> action) {
  State().afterTaking.emplace(thread, std::move(action));
}

void AtNextPause(std::function<void()> action) { State().pauseActions.push_back(std::move(action)); }

void BeforeNextInput(std::function<void()> action) { State().inputActions.push_back(std::move(action)); }

void AlignKeyStateWithDesktop(bool align) { State().alignKeyState = align; }

std::size_t WaitingKeys() { return State().waitingKeys.size(); }

namespace detail {

void QueueIfLate(Event& event) {
  auto& s = State();
  const DWORD thread = WindowThread(event.window);
  if (thread == 0 || !s.lateThreads.contains(thread)) return;
  std::optional<std::size_t> entry;
  if (s.logMode == LogMode::Full) entry = s.logDropped + s.log.size();
  s.waitingKeys.push_back({thread, event.vk, event.kind == EventKind::KeyUp, s.clock, entry});
  event.window = nullptr;
  event.taking = Taking::Waiting;
}

// An action may change what is due (or reset the desktop): the queue is read afresh after each.
void Pause() {
  auto& s = State();
  if (!s.pauseActions.empty()) {
    const auto actions = std::move(s.pauseActions);
    s.pauseActions.clear();
    for (const auto& action : actions) action();
  }
  if (s.waitingKeys.empty()) return;  // the common case, met at every yield of a watched push
  for (auto due = NextDue(); due != s.waitingKeys.end(); due = NextDue()) {
    const WaitingKey key = *due;
    s.waitingKeys.erase(due);
    Take(key);
    const auto action = s.afterTaking.find(key.thread);
    if (action == s.afterTaking.end()) continue;
    const auto run = std::move(action->second);
    s.afterTaking.erase(action);
    run();
  }
}

std::optional<bool> LateKeyDown(int vk) {
  auto& s = State();
  if (s.attachedTo == 0 || !s.lateThreads.contains(s.attachedTo)) return std::nullopt;
  const DWORD thread = s.attachedTo;
  if (s.alignKeyState &&
      std::none_of(s.waitingKeys.begin(), s.waitingKeys.end(), [thread](const WaitingKey& k) { return k.thread == thread; }))
    std::copy(std::begin(s.keyDown), std::end(s.keyDown), s.takenDown[thread].begin());
  const auto keys = s.takenDown.find(thread);
  return keys != s.takenDown.end() && keys->second[vk];
}

void RunInputActions() {
  auto& s = State();
  if (s.inputActions.empty()) return;
  const auto actions = std::move(s.inputActions);
  s.inputActions.clear();
  for (const auto& action : actions) action();
}

}  // namespace detail
}  // namespace sim
