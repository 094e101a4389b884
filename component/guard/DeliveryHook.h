// Where the system offers it (Windows), a low-level keyboard hook of the component's own, on a
// thread of its own, sees each key-down of a guarded push as the system takes it from its input
// thread, and withholds it unless the push's window is in front then: the look before each key
// cannot see a window that comes in front between that look and the system's taking of the event.
// The push's events are told from all others by PushEventMarker in their extra-information value.
// Once it has withheld a key-down it withholds every later one of the push, so the text has no
// hole; key-ups always pass. Where there is no hook (it fails to install, the simulated desktop),
// the look before each key guards alone.
#pragma once

#include "component/push/DeliveryRecord.h"
#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// win32/DeliveryHook.cpp, sim/DeliveryHook.cpp. The hook's thread is the module's; the pushes
// that start it are of one thread.
// Starts the hook for one more guarded push, which it follows from now on; false when none can
// be had, or under Wine (below).
bool StartDeliveryHook(DeliveryRecord& record);
// Under Wine the server picks the thread that receives a key event as it takes the SendInput
// request, so the guard's look right before the call is the moment of delivery there, and the
// hook, which costs several server requests per key event there, is not started. true starts it
// under Wine too (the tests that watch the hook at work there).
void WatchDeliveryUnderWine(bool watch);
// The push that started it has ended: the hook follows the push around it again (outer, null
// for none); the hook goes with the last.
void StopDeliveryHook(DeliveryRecord* outer);
// The window whose key-downs pass; null lets every one pass.
void AllowWindow(DeliveryRecord& record, HWND window);
// A key-down of ours was handed to the system.
void CountKeyDown(DeliveryRecord& record);
// Key-downs withheld since the last call, and the window that was in front at the last of them.
int TakeWithheld(DeliveryRecord& record, HWND& inFront);
// The hook has withheld a key-down of the push (and withholds the rest).
bool HookWithholding(const DeliveryRecord& record);
// Waits until the hook has seen every key-down of the push handed to the system (messages
// handled meanwhile); false when it did not within the bound: the system removed or timed out
// the hook.
bool HookCaughtUp(RunningPush& push);

}  // namespace Typomat
