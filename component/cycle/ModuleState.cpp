// The one reset of the module's state, for a host that starts over without reloading the
// module (the tests and the fuzz target, between cases).
#include "component/cycle/ModuleState.h"

#include "component/output/CapsLock.h"
#include "component/output/LayoutAnswers.h"
#include "component/output/ModifierLatch.h"
#include "component/push/StopRequests.h"

namespace Typomat {

void ResetModuleState() {
  ShiftHeld = false;
  CtrlHeld = false;
  AltHeld = false;
  AltGrHeld = false;
  ForgetCapsLock();
  SpendStopRequest();
  ForgetLayoutAnswers();
}

}  // namespace Typomat
