#include "tests/support/CleanState.h"

#include <stdexcept>
#include <string>

#include "component/Interpreter.h"
#include "component/KeystrokeOutput.h"
#include "component/RunningPush.h"
#include "winapi/sim/SimDesktop.h"

void ResetDesktopAndModule() {
  if (const int running = Typomat::RunningPushes(); running != 0)
    throw std::logic_error("ResetDesktopAndModule: " + std::to_string(running) +
                           " push(es) still running; a test must let its pushes end first");
  sim::Reset();
  Typomat::ShiftHeld = false;
  Typomat::CtrlHeld = false;
  Typomat::AltHeld = false;
  Typomat::AltGrHeld = false;
  Typomat::TrackedWindow = nullptr;
  Typomat::TrackingOn = false;
  Typomat::AnsiMode = false;
  Typomat::TextMode = false;
  Typomat::ActiveComponent = nullptr;
  Typomat::SpendStopRequest();
}
