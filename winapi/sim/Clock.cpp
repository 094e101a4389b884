// The millisecond clock: it moves only while messages are handled (Messages.cpp), so a wait
// lasts exactly its time and a test can start it just below the wrap-around.
#include "winapi/sim/DesktopState.h"

namespace sim {

void SetClock(DWORD ms) { detail::State().clock = ms; }
DWORD Clock() { return detail::State().clock; }
void SetClockStep(DWORD ms) { detail::State().clockStep = ms; }

}  // namespace sim

DWORD GetTickCount() { return sim::detail::State().clock; }

// The thread sleeps: nothing else happens meanwhile, and nothing leaves the program.
void Sleep(DWORD dwMilliseconds) { sim::detail::State().clock += dwMilliseconds; }
