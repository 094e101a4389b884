// Module state of keystroke output: one set per loaded module, shared by every TTypomat,
// all clear when the module is loaded.
#include "component/KeystrokeOutput.h"

namespace Typomat {

bool ShiftHeld = false;
bool CtrlHeld = false;
bool AltHeld = false;
bool AltGrHeld = false;
HWND TrackedWindow = nullptr;
bool TrackingOn = false;

}  // namespace Typomat
