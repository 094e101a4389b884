// The simulated desktop takes each event the moment it is sent, so the look right before it is
// the look at delivery: there is no hook to be had, and the guard's look before each key stands.
#include "component/guard/DeliveryHook.h"

namespace Typomat {

bool StartDeliveryHook(DeliveryRecord&) { return false; }
void WatchDeliveryUnderWine(bool) {}
void StopDeliveryHook(DeliveryRecord*) {}
void AllowWindow(DeliveryRecord&, HWND) {}
void CountKeyDown(DeliveryRecord&) {}
int TakeWithheld(DeliveryRecord&, HWND& inFront) {
  inFront = nullptr;
  return 0;
}
bool HookCaughtUp(RunningPush&) { return false; }
bool HookWithholding(const DeliveryRecord&) { return false; }

}  // namespace Typomat
