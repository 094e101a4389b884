// The push cycle: work out the pace of the keys, choose and activate the target window, run
// the sequence there and, if asked, give the focus back to the owner's window.
#include <cstdint>
#include <utility>

#include "component/Interpreter.h"
#include "component/KeystrokeOutput.h"
#include "component/Typomat.h"
#include "vcl/Controls.h"

namespace {

constexpr DWORD kFastestKeyboardSpeed = 31;
constexpr DWORD kReturnFocusPause = 100;

// The pause after each key token: KeyDelay itself, or from the keyboard's repeat speed
// (0 slowest to 31 fastest) when KeyDelay is negative.
DWORD StepDelayFor(int keyDelay) {
  if (keyDelay > 0) return static_cast<DWORD>(keyDelay);
  if (keyDelay == 0) return 0;
  DWORD speed = 0;
  if (!SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) speed = kFastestKeyboardSpeed;
  return 1000 / (speed + 2);
}

}  // namespace

HWND TTypomat::Push(AnsiString sequence) { return PushMethod(std::move(sequence)); }

HWND TTypomat::Push() { return PushMethod(FKeys); }

// The sequence arrives as a copy of its own, so assignments to Keys during the push don't
// change what is typed.
HWND TTypomat::PushMethod(AnsiString sequence) {
  FStepDelay = StepDelayFor(FKeyDelay);

  if (FWindowTitle.IsEmpty())
    FTargetWindow = GetForegroundWindow();
  else
    FindWindowTitle();

  bool activate = true;
  FTargetProcess = nullptr;
  FIdleWait = 0;
  // A handler may destroy this component; from then on the push touches it no more.
  const std::uint64_t instance = FInstance;
  if (FOnPush) {
    FOnPush(this, FTargetWindow, activate, FTargetProcess, FIdleWait);
    if (!Exists(instance)) return nullptr;  // nothing was typed
  }

  bool run = true;
  if (activate) {
    if (FTargetWindow && IsWindow(FTargetWindow)) {
      SetForegroundWindow(FTargetWindow);
    } else {
      FTargetWindow = nullptr;
      run = false;
    }
  }
  Typomat::TrackedWindow = FTargetWindow;
  Typomat::TrackingOn = activate && FTrackTarget;

  if (run) {
    const HWND target = FTargetWindow;
    Typomat::StartSequence(this, std::move(sequence));
    // A handler destroyed this component: the keys went to the target, and nothing of the
    // component is left to give the focus back with.
    if (!Exists(instance)) return target;
  }

  // Only a windowed owner has a window to give the focus back to.
  if (FReturnFocus) {
    if (auto* owner = dynamic_cast<TWinControl*>(Owner())) {
      const HWND target = FTargetWindow;
      Typomat::WaitPumping(kReturnFocusPause);
      if (!Exists(instance)) return target;
      const HWND window = owner->Handle();
      if (window && IsWindow(window)) SetForegroundWindow(window);
    }
  }
  return FTargetWindow;
}
