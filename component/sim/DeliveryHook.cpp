// The simulated desktop takes each event the moment it is sent, so the look right before it is
// the look at delivery: there is no hook to be had, and the guard's look before each key stands.
#include "component/DeliveryHook.h"

namespace Typomat {

bool StartDeliveryHook() { return false; }
void WatchDeliveryUnderWine(bool) {}
void StopDeliveryHook() {}
void AllowWindow(HWND) {}
void CountKeyDown() {}
int TakeWithheld(HWND& inFront) {
  inFront = nullptr;
  return 0;
}
bool HookCaughtUp() { return false; }
bool HookWithholding() { return false; }

}  // namespace Typomat
