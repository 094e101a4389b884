// The recorder's hook on the keyboard: a low-level hook, installed for one recording at a
// time, and the message loop that the system delivers the hook's calls through.
#include "component/output/CapsLock.h"
#include "component/recorder/Recorder.h"

#include <exception>
#include <stdexcept>


namespace Typomat {

namespace {

Recorder* recording = nullptr;
HHOOK hook = nullptr;
std::exception_ptr failure;  // no exception may cross the hook: kept for the recording loop

// Set when the recording is to end; the loop waits on it beside the messages.
HANDLE StopSignal() {
  static const HANDLE signal = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  return signal;
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && recording != nullptr && !failure) {
    try {
      const bool stopKey = recording->Take(*reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
      if (recording->Finished()) SetEvent(StopSignal());
      if (stopKey) return 1;  // no window gets the stop key
    } catch (...) {
      failure = std::current_exception();
      SetEvent(StopSignal());
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

// The hook is gone when the recording ends, however it ends.
struct ListeningHook {
  explicit ListeningHook(Recorder* recorder) {
    recording = recorder;
    failure = nullptr;
    hook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardProc, GetModuleHandleA(nullptr), 0);
    if (hook == nullptr) {
      recording = nullptr;
      throw std::runtime_error("the keyboard cannot be watched: the system refused the low-level hook");
    }
  }
  ~ListeningHook() {
    UnhookWindowsHookEx(hook);
    hook = nullptr;
    recording = nullptr;
  }
  ListeningHook(const ListeningHook&) = delete;
  ListeningHook& operator=(const ListeningHook&) = delete;
};

}  // namespace

Recorder::Recorder(Settings settings) : settings_(settings) {}

Recorder::~Recorder() = default;

std::string Recorder::Record(const std::function<void()>& started) {
  if (recording != nullptr) throw std::runtime_error("a recording is running already");
  // Caps Lock as the user left it, read as a push reads it; from here on the recorder follows
  // its taps.
  keyState_[VK_CAPITAL] = CapsLockOnAsLeft() ? 0x01 : 0;
  const HANDLE stop = StopSignal();
  ResetEvent(stop);
  if (stopRequested_) SetEvent(stop);  // asked before it began
  {
    const ListeningHook hook(this);
    if (started) started();
    while (!Finished() && !failure) {
      MsgWaitForMultipleObjectsEx(1, &stop, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) stopRequested_ = true;
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
  }
  if (failure) std::rethrow_exception(failure);
  WriteLockPress();  // nothing came at its instant: the user's
  if (stopRequested_ && !stopKeyPressed_) DropClosingCtrlC();
  return Sequence();
}

void Recorder::RequestStop() {
  stopRequested_ = true;
  SetEvent(StopSignal());
}

}  // namespace Typomat
