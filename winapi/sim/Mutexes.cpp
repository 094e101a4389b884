// Named mutexes as the system keeps them for every process of a session: a mutex has one owning
// thread at a time, which may take it again and must let it go as often; an owner that ends
// still holding it leaves it abandoned, and the next thread to take it gets it with word of that.
// The program's side goes through the Win32 calls, the other processes' through the control API.
#include <set>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

using sim::detail::Mutex;
using sim::detail::State;

namespace {

// The program's handles, which outlive a Reset as real handles outlive nothing: each keeps its
// mutex alive, whether or not a new desktop still knows it by name.
struct MutexHandle {
  std::shared_ptr<Mutex> mutex;
};

std::set<HANDLE>& OpenHandles() {
  static std::set<HANDLE> handles;
  return handles;
}

Mutex* MutexOf(HANDLE handle) {
  if (OpenHandles().count(handle) == 0) return nullptr;
  return static_cast<MutexHandle*>(handle)->mutex.get();
}

std::shared_ptr<Mutex>& Named(const std::string& name) {
  std::shared_ptr<Mutex>& mutex = State().mutexes[name];
  if (!mutex) mutex = std::make_shared<Mutex>();
  return mutex;
}

Mutex& Existing(const std::string& name, const char* call) {
  const auto found = State().mutexes.find(name);
  if (found == State().mutexes.end() || found->second->owner == 0 || found->second->owner == sim::ProgramThread())
    throw std::logic_error(std::string("sim::") + call + ": no other process holds the mutex " + name);
  return *found->second;
}

}  // namespace

namespace sim {

void HoldMutex(const std::string& name, DWORD holder) {
  Mutex& mutex = *Named(name);
  if (holder == 0 || holder == ProgramThread())
    throw std::logic_error("sim::HoldMutex: the holder is another process's thread, not 0 or the program's");
  if (mutex.owner != 0 && mutex.owner != holder)
    throw std::logic_error("sim::HoldMutex: the mutex " + name + " has another owner");
  mutex.owner = holder;
  ++mutex.count;
  mutex.abandoned = false;
}

void LetGoOfMutex(const std::string& name) {
  Mutex& mutex = Existing(name, "LetGoOfMutex");
  mutex.owner = 0;
  mutex.count = 0;
}

void EndMutexHolder(const std::string& name) {
  Mutex& mutex = Existing(name, "EndMutexHolder");
  mutex.owner = 0;
  mutex.count = 0;
  mutex.abandoned = true;
}

DWORD MutexHolder(const std::string& name) {
  const auto found = State().mutexes.find(name);
  return found == State().mutexes.end() ? 0 : found->second->owner;
}

std::size_t OpenMutexHandles() { return OpenHandles().size(); }

namespace detail {

bool IsMutexHandle(HANDLE handle) { return MutexOf(handle) != nullptr; }

DWORD TryTakeMutex(HANDLE handle) {
  Mutex& mutex = *MutexOf(handle);
  const DWORD program = ProgramThread();
  if (mutex.owner != 0 && mutex.owner != program) return WAIT_TIMEOUT;
  mutex.owner = program;
  ++mutex.count;
  const bool abandoned = mutex.abandoned;
  mutex.abandoned = false;
  return abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
}

bool CloseMutexHandle(HANDLE handle) {
  if (!IsMutexHandle(handle)) return false;
  // As on the system, closing a handle gives up no ownership.
  OpenHandles().erase(handle);
  delete static_cast<MutexHandle*>(handle);
  return true;
}

}  // namespace detail
}  // namespace sim

HANDLE CreateMutexA(PVOID, BOOL bInitialOwner, LPCSTR lpName) {
  const bool existed = lpName != nullptr && State().mutexes.count(lpName) != 0;
  auto* handle = new MutexHandle{lpName != nullptr ? Named(lpName) : std::make_shared<Mutex>()};
  OpenHandles().insert(handle);
  // Asked for at creation, ownership comes only with a mutex that this call made.
  if (bInitialOwner && !existed) sim::detail::TryTakeMutex(handle);
  return handle;
}

BOOL ReleaseMutex(HANDLE hMutex) {
  Mutex* mutex = MutexOf(hMutex);
  if (mutex == nullptr || mutex->owner != sim::ProgramThread()) return FALSE;
  if (--mutex->count == 0) mutex->owner = 0;
  return TRUE;
}

// Only mutexes and events; a wait that would outlast everything fails loudly, as the message
// wait does.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  if (!sim::detail::IsMutexHandle(hHandle)) {
    const DWORD woke = MsgWaitForMultipleObjectsEx(1, &hHandle, 0, 0, 0);
    return woke == WAIT_OBJECT_0 ? woke : WAIT_TIMEOUT;
  }
  const DWORD taken = sim::detail::TryTakeMutex(hHandle);
  if (taken != WAIT_TIMEOUT || dwMilliseconds == 0) return taken;
  if (dwMilliseconds == INFINITE)
    throw std::logic_error("sim::WaitForSingleObject: nothing would ever end this wait");
  // No message is handled meanwhile: only what happens at the next pause can let it go.
  Sleep(dwMilliseconds);
  return sim::detail::TryTakeMutex(hHandle);
}
