// How a push ended, as Push's caller reads it from LastPush.
#pragma once

#include <cstdint>

// Nothing is typed after the point an ending names, and no key the push pressed stays down.
enum TPushEnding : std::uint8_t {
  peTyped = 0,        // the whole sequence was sent
  peNoWindow = 1,     // no window matched (or OnPush left none); nothing was typed
  peTargetLost = 2,   // the target was not, or no longer, in front: the rest was not typed
  peTooDeep = 3,      // started while too many pushes were already running; nothing was typed
  peInterrupted = 4,  // Typomat::RequestStop, the application quitting during a pause, or an exception
                      // from a handler ended it
};

struct TPushResult {
  TPushEnding Ending = peTyped;
  int KeysSent = 0;  // key tokens sent before the push ended
};
