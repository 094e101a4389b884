// The delivery hook on Windows: WH_KEYBOARD_LL on a thread of its own, which only runs the
// thread's message loop, so the hook answers at once whatever the pushing thread is doing.
#include <mutex>

#include "component/guard/DeliveryHook.h"
#include "component/push/RunningPush.h"
#include "component/push/Waiting.h"

namespace Typomat {
namespace {

// The system waits this long for the hook's answer before it gives up on the hook (and removes
// a hook that keeps it waiting); the push waits as long for the hook to see its last key.
constexpr DWORD kCatchUpBound = 1000;

// The hook's thread and the push it follows, which the pushing thread changes as pushes start
// and end: the lock keeps the hook from reading a push's record as that push ends.
struct HookThread {
  HANDLE thread = nullptr;
  DWORD id = 0;
  int users = 0;
  bool underWineToo = false;
  std::mutex lock;
  DeliveryRecord* followed = nullptr;
} hook;

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Runs on the hook's thread for every keyboard event of the desktop: nothing here can throw.
LRESULT CALLBACK SeeKeyEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (key->dwExtraInfo == PushEventMarker && (key->flags & LLKHF_UP) == 0) {
      const std::lock_guard<std::mutex> held(hook.lock);
      if (DeliveryRecord* record = hook.followed) {
        record->seen.fetch_add(1);
        const HWND window = record->allowed.load();
        if (window != nullptr) {
          const HWND front = GetForegroundWindow();
          if (record->withholding.load() || front != window) {
            record->withholding.store(true);
            record->lastInFront.store(front);
            record->withheld.fetch_add(1);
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
  HHOOK installed = SetWindowsHookExW(WH_KEYBOARD_LL, SeeKeyEvent, GetModuleHandleW(nullptr), 0);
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

void FollowPush(DeliveryRecord* record) {
  const std::lock_guard<std::mutex> held(hook.lock);
  hook.followed = record;
}

}  // namespace

void WatchDeliveryUnderWine(bool watch) { hook.underWineToo = watch; }

bool StartDeliveryHook(DeliveryRecord& record) {
  if (!hook.underWineToo && RunsUnderWine()) return false;
  if (hook.users > 0) {
    ++hook.users;
    FollowPush(&record);
    return true;
  }
  Start start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  if (start.ready == nullptr) return false;
  FollowPush(&record);
  hook.thread = CreateThread(nullptr, 0, RunHook, &start, 0, &hook.id);
  if (hook.thread != nullptr) WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  if (hook.thread == nullptr || !start.installed) {
    if (hook.thread != nullptr) EndHookThread();
    FollowPush(nullptr);
    return false;
  }
  hook.users = 1;
  return true;
}

void StopDeliveryHook(DeliveryRecord* outer) {
  if (hook.users == 0) return;
  FollowPush(outer);
  if (--hook.users > 0) return;
  EndHookThread();
}

void AllowWindow(DeliveryRecord& record, HWND window) {
  record.allowed.store(window);
  record.withholding.store(false);
}

void CountKeyDown(DeliveryRecord& record) {
  if (hook.users > 0) record.handedOver.fetch_add(1);
}

int TakeWithheld(DeliveryRecord& record, HWND& inFront) {
  inFront = record.lastInFront.load();
  return record.withheld.exchange(0);
}

bool HookWithholding(const DeliveryRecord& record) { return record.withholding.load(); }

bool HookCaughtUp(RunningPush& push) {
  const DeliveryRecord& record = push.delivery;
  const DWORD start = GetTickCount();
  while (record.seen.load() < record.handedOver.load()) {
    if (GetTickCount() - start >= kCatchUpBound) return false;
    WaitPumping(&push, 1);
  }
  return true;
}

}  // namespace Typomat
