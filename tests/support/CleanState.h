// Where every fixture of the host tests starts: a fresh simulated desktop and the component's
// module state as loading the module leaves it.
#pragma once

// The simulated desktop reset (sim::Reset), and the module state cleared: no modifier
// latched, no target tracked, no active component, neither the ANSI nor the text mode, no
// stop request waiting. Throws std::logic_error while a push is running: its record lives on
// a stack that no reset reaches.
void ResetDesktopAndModule();
