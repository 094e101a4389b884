// typomat's exit statuses; docs/command-line.md and the usage text list them.
#pragma once

namespace cli {

enum ExitStatus : int {
  ExitTyped = 0,
  ExitNoWindow = 1,       // no window matched: nothing was typed
  ExitUsage = 2,          // a bad command line, or text that cannot be typed
  ExitInternal = 3,       // out of memory, or a fault of typomat itself
  ExitTargetLost = 4,     // the target left the front during the push: the rest was not typed
  ExitOutputFailed = 5,   // standard output could not be written
  ExitBlocked = 6,        // the system did not take the keys (input blocked, or a target with higher rights)
  ExitBusy = 7,           // another push kept the keyboard past --busy-timeout: nothing was typed
  ExitInterrupted = 130,  // Ctrl+C, Ctrl+Break, the console closed, or a terminating signal
};

}  // namespace cli
