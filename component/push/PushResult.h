// How a push ended, as Push's caller reads it from LastPush.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/ShiftState.h"

#include "winapi/winapi.h"

// Nothing is typed after the point an ending names, and no key the push pressed stays down.
enum TPushEnding : std::uint8_t {
  peTyped = 0,        // the whole sequence was sent
  peNoWindow = 1,     // no window matched (or OnPush left none); nothing was typed
  peTargetLost = 2,   // the target was not, or no longer, in front: the rest was not typed
  peTooDeep = 3,      // started while too many pushes were already running; nothing was typed
  peInterrupted = 4,  // Typomat::RequestStop, the application quitting during a pause, or an exception
                      // from a handler ended it
  peRefused = 5,      // a Unicode entry's text is not valid, or holds a character it cannot type, or the
                      // extended notation cannot read a token of it (RefusedToken); nothing was typed
  peBlocked = 6,      // the system did not take a key event (SendInput inserted none); nothing more was typed
  peBusy = 7,         // another push kept the keyboard for longer than BusyTimeout; nothing was typed
};

// What became of the key press a push stopped at after sending it (peTargetLost). A key press is
// taken by the target's thread after it is sent, and reaches the window that thread has active then.
enum TKeyArrival : std::uint8_t {
  kaConfirmed = 0,  // none: every key press sent was seen taken while the push's window was active
  kaLost = 1,       // another program came in front while it was on its way: it reached no window
  kaElsewhere = 2,  // another window of the target's thread took it (WindowInFront: a box it opened)
  kaUncertain = 3,  // the target's active window changed as it was taken: it may or may not have
                    // reached the push's window
  kaNotTaken = 4,   // the target did not take it in time (2 s): it may still arrive
};

// A character that no key of the layout types, under a modifier the sequence held: it was
// skipped, since a Unicode packet under a held modifier (Alt above all, which may open a menu)
// is no chord.
struct TSkippedCharacter {
  char32_t Character;  // the character itself (Unicode)
  TShiftState Held;    // the modifiers held over it
  friend bool operator==(const TSkippedCharacter&, const TSkippedCharacter&) = default;
};

struct TPushResult {
  TPushEnding Ending = peTyped;
  int KeysSent = 0;              // key tokens sent before the push ended
  int KeysWithheld = 0;          // key presses the guard did not let through (peTargetLost)
  HWND WindowInFront = nullptr;  // peTargetLost: the window that came in front; null when the
                                 // target itself was hidden, closed or never came
  bool BoxOverTarget = false;    // peTargetLost: a modal box over the target (or on its way: the target
                                 // disabled); unless DeliveryConfirmed, a key sent just before it came
                                 // up may have gone into the box's loop
  bool TargetElevated = false;   // peBlocked: the target runs with higher rights (an elevated
                                 // program), which the system drops input to; nothing was typed
  bool DeliveryWatched = false;  // the delivery hook saw every key press as the system took it;
                                 // false: only the look before each key guarded the push
  bool DeliveryConfirmed = false;  // each key press was seen taken by the target's thread while
                                   // the push's window was active (or the push stopped at it)
  TKeyArrival LastKeyArrival = kaConfirmed;  // peTargetLost: the key press it stopped at, when it
                                             // stopped after sending one; KeysSent counts its token
  // peRefused: the character that cannot be typed, and its position (counted from 1); or 0, and
  // the first byte (UTF-8) or unit (UTF-16) that is not valid text.
  int RefusedAt = 0;
  char32_t RefusedCharacter = 0;
  // peRefused under ExtendedNotation: RefusedAt is the opening brace of a token written as one of
  // that reading's forms that it cannot read ({SHIFTY DOWN}, {U+110000}); RefusedCharacter is 0.
  bool RefusedToken = false;
  // Each character skipped under held modifiers, once per character and modifiers, in the order
  // they first came (so at most one per byte and modifier set).
  std::vector<TSkippedCharacter> Skipped = {};
};
