// The delivery hook on Windows: WH_KEYBOARD_LL on a thread of its own, which only runs the
// thread's message loop, so the hook answers at once whatever the pushing thread is doing.
#include <atomic>

#include "component/DeliveryHook.h"
#include "component/KeystrokeOutput.h"

namespace Typomat {
namespace {

// The system waits this long for the hook's answer before it gives up on the hook (and removes
// a hook that keeps it waiting); the push waits as long for the hook to see its last key.
constexpr DWORD kCatchUpBound = 1000;

std::atomic<HWND> allowed{nullptr};
std::atomic<bool> withholding{false};
std::atomic<int> withheld{0};
std::atomic<HWND> lastInFront{nullptr};
std::atomic<unsigned> handedOver{0};
std::atomic<unsigned> seen{0};

HANDLE hookThread = nullptr;
DWORD hookThreadId = 0;
int users = 0;
bool watchUnderWine = false;

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Runs on the hook's thread for every keyboard event of the desktop: nothing here can throw.
LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (key->dwExtraInfo == PushEventMarker && (key->flags & LLKHF_UP) == 0) {
      seen.fetch_add(1);
      const HWND window = allowed.load();
      if (window != nullptr) {
        const HWND front = GetForegroundWindow();
        if (withholding.load() || front != window) {
          withholding.store(true);
          lastInFront.store(front);
          withheld.fetch_add(1);
          return 1;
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
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, Watch, GetModuleHandleW(nullptr), 0);
  start->installed = hook != nullptr;
  SetEvent(start->ready);
  if (hook == nullptr) return 1;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
  }
  UnhookWindowsHookEx(hook);
  return 0;
}

void EndHookThread() {
  PostThreadMessageW(hookThreadId, WM_QUIT, 0, 0);
  WaitForSingleObject(hookThread, INFINITE);
  CloseHandle(hookThread);
  hookThread = nullptr;
}

}  // namespace

void WatchDeliveryUnderWine(bool watch) { watchUnderWine = watch; }

bool StartDeliveryHook() {
  static const bool underWine = RunsUnderWine();
  if (underWine && !watchUnderWine) return false;
  if (users > 0) {
    ++users;
    return true;
  }
  Start start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  if (start.ready == nullptr) return false;
  hookThread = CreateThread(nullptr, 0, RunHook, &start, 0, &hookThreadId);
  if (hookThread != nullptr) WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  if (hookThread == nullptr) return false;
  if (!start.installed) {
    EndHookThread();
    return false;
  }
  users = 1;
  return true;
}

void StopDeliveryHook() {
  if (users == 0 || --users > 0) return;
  allowed.store(nullptr);
  EndHookThread();
}

void AllowWindow(HWND window) {
  allowed.store(window);
  withholding.store(false);
}

void CountKeyDown() {
  if (users > 0) handedOver.fetch_add(1);
}

int TakeWithheld(HWND& inFront) {
  inFront = lastInFront.load();
  return withheld.exchange(0);
}

bool HookWithholding() { return withholding.load(); }

bool HookCaughtUp() {
  const DWORD start = GetTickCount();
  while (seen.load() < handedOver.load()) {
    if (GetTickCount() - start >= kCatchUpBound) return false;
    WaitPumping(1);
  }
  return true;
}

}  // namespace Typomat
