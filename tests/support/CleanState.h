// Where every fixture of the host tests starts: a fresh simulated desktop and the component's
// module state as loading the module leaves it.
#pragma once

// The simulated desktop reset (sim::Reset), and the module state cleared: no modifier
// latched, Caps Lock watched by no sequence, no stop request waiting, no layout answer kept.
// Throws std::logic_error while a push is running: its context lives on a stack that no reset
// reaches.
void ResetDesktopAndModule();
