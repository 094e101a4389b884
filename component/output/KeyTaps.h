// Taps of ordinary keys. flags: 0, or KEYEVENTF_EXTENDEDKEY for a key of the
// extended-key table (NamedKeys.cpp). A key-up always goes, wherever the focus is.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

void StrikeKey(RunningPush& push, int virtualKey, int scanCode, DWORD flags = 0);
// Between a tap's press and its release: the push's hold time, messages handled.
void HoldKeyDown(RunningPush& push);
// The hold, then the release, which goes out even when the push stops during the hold.
template <class Release>
void HoldThenRelease(RunningPush& push, const Release& release) {
  try {
    HoldKeyDown(push);
  } catch (...) {
    release();
    throw;
  }
  release();
}

}  // namespace Typomat
