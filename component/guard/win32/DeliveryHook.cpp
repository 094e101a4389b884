// The delivery hook on Windows: WH_KEYBOARD_LL on a thread of its own, which only runs the
// thread's message loop, so the hook answers at once whatever the pushing thread is doing.
#include <mutex>

#include "component/guard/DeliveryHook.h"
#include "component/output/KeyEvents.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"

namespace Typomat {
namespace {

// The system waits this long for the hook's answer before it gives up on the hook (and removes
// a hook that keeps it waiting); the push waits as long for the hook to see its last key.
constexpr DWORD kCatchUpBound = 1000;

// The hook's thread and the push it watches, which the pushing thread changes as pushes start
// and end: the lock keeps the hook from reading a push's record as that push ends.
struct HookThread {
  HANDLE thread = nullptr;
  DWORD id = 0;
  int users = 0;
  bool underWineToo = false;
  std::mutex lock;
  DeliveryWatch* watched = nullptr;
} hook;

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Runs on the hook's thread for every keyboard event of the desktop: nothing here can throw.
LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (key->dwExtraInfo == PushEventMarker && (key->flags & LLKHF_UP) == 0) {
      const std::lock_guard<std::mutex> held(hook.lock);
      if (DeliveryWatch* watch = hook.watched) {
        watch->seen.fetch_add(1);
        const HWND window = watch->allowed.load();
        if (window != nullptr) {
          const HWND front = GetForegroundWindow();
          if (watch->withholding.load() || front != window) {
            watch->withholding.store(true);
            watch->lastInFront.store(front);
            watch->withheld.fetch_add(1);
            return 1;
          }
        }
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Start {
  HANDLE ready;
  bool installed = false;
};

DWORD WINAPI RunHook(LPVOID parameter) {
  auto* start = static_cast<Start*>(parameter);
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue, before anyone posts to it
  HHOOK installed = SetWindowsHookExW(WH_KEYBOARD_LL, Watch, GetModuleHandleW(nullptr), 0);
  start->installed = installed != nullptr;
  SetEvent(start->ready);
  if (installed == nullptr) return 1;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
  }
  UnhookWindowsHookEx(installed);
  return 0;
}

void EndHookThread() {
  PostThreadMessageW(hook.id, WM_QUIT, 0, 0);
  WaitForSingleObject(hook.thread, INFINITE);
  CloseHandle(hook.thread);
  hook.thread = nullptr;
}

void WatchPush(DeliveryWatch* watch) {
  const std::lock_guard<std::mutex> held(hook.lock);
  hook.watched = watch;
}

}  // namespace

void WatchDeliveryUnderWine(bool watch) { hook.underWineToo = watch; }

bool StartDeliveryHook(DeliveryWatch& watch) {
  if (!hook.underWineToo && RunsUnderWine()) return false;
  if (hook.users > 0) {
    ++hook.users;
    WatchPush(&watch);
    return true;
  }
  Start start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  if (start.ready == nullptr) return false;
  WatchPush(&watch);
  hook.thread = CreateThread(nullptr, 0, RunHook, &start, 0, &hook.id);
  if (hook.thread != nullptr) WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  if (hook.thread == nullptr || !start.installed) {
    if (hook.thread != nullptr) EndHookThread();
    WatchPush(nullptr);
    return false;
  }
  hook.users = 1;
  return true;
}

void StopDeliveryHook(DeliveryWatch* outer) {
  if (hook.users == 0) return;
  WatchPush(outer);
  if (--hook.users > 0) return;
  EndHookThread();
}

void AllowWindow(DeliveryWatch& watch, HWND window) {
  watch.allowed.store(window);
  watch.withholding.store(false);
}

void CountKeyDown(DeliveryWatch& watch) {
  if (hook.users > 0) watch.handedOver.fetch_add(1);
}

int TakeWithheld(DeliveryWatch& watch, HWND& inFront) {
  inFront = watch.lastInFront.load();
  return watch.withheld.exchange(0);
}

bool HookWithholding(const DeliveryWatch& watch) { return watch.withholding.load(); }

bool HookCaughtUp(RunningPush& push) {
  const DeliveryWatch& watch = push.delivery;
  const DWORD start = GetTickCount();
  while (watch.seen.load() < watch.handedOver.load()) {
    if (GetTickCount() - start >= kCatchUpBound) return false;
    WaitPumping(&push, 1);
  }
  return true;
}

}  // namespace Typomat
