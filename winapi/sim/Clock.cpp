// The millisecond clock. Nothing moves it but the program's own waiting: a step of message
// handling (one clock step), a blocking wait (to the next message or its time-out; both in
// Messages.cpp) and Sleep (by its time, here). So a wait lasts exactly its time, and a test can
// start the clock just below the wrap-around.
#include "winapi/sim/DesktopState.h"

namespace sim {

void SetClock(DWORD ms) { detail::State().clock = ms; }
DWORD Clock() { return detail::State().clock; }
void SetClockStep(DWORD ms) { detail::State().clockStep = ms; }

}  // namespace sim

DWORD GetTickCount() { return sim::detail::State().clock; }

// The thread sleeps: nothing leaves the program meanwhile.
// A thread that takes its keys later may take them meanwhile, even in a Sleep(0).
void Sleep(DWORD dwMilliseconds) {
  sim::detail::State().clock += dwMilliseconds;
  sim::detail::Pause();
}
