#include "tests/support/CleanState.h"

#include <stdexcept>
#include <string>

#include "component/cycle/ModuleState.h"
#include "component/push/PushState.h"
#include "component/push/RunningPush.h"
#include "winapi/sim/SimDesktop.h"

void ResetDesktopAndModule() {
  if (const int running = Typomat::RunningPushes(); running != 0)
    throw std::logic_error("ResetDesktopAndModule: " + std::to_string(running) +
                           " push(es) still running; a test must let its pushes end first");
  sim::Reset();
  Typomat::ResetModuleState();
}
