// What one push types with: the component it reports to and is paced by, the window it
// types into, and the modes the notation is read in. Each running push owns one (RunningPush.h),
// so a push started inside another leaves the outer one's untouched, and the outer push goes on
// with its own when the inner one ends.
#pragma once

#include <vector>

#include "component/push/PushResult.h"
#include "winapi/winapi.h"

class TTypomat;

namespace Typomat {

inline constexpr DWORD DefaultKeyArrivalTimeout = 30000;

struct PushPacing {
  DWORD stepDelay = 0;       // the pause after each key token
  HANDLE process = nullptr;  // when set, its input-idle state paces the keys instead
  DWORD idleWait = 0;        // the longest wait for that process
  DWORD holdTime = 0;        // how long each tap's key stays down (KeyHoldTime)
  // How long a watched key press (or release) may take to be taken by a target that is busy
  // (KeyArrivalTimeout).
  DWORD keyArrivalTimeout = DefaultKeyArrivalTimeout;
};

// A key that the sequence pressed with {NAME DOWN} and has not released yet.
struct HeldKey {
  BYTE code = 0;  // as pressed: virtual key, scan code, KEYEVENTF_EXTENDEDKEY or 0
  BYTE scan = 0;
  DWORD flags = 0;
  BYTE modifier = 0;           // VK_SHIFT, VK_CONTROL or VK_MENU: the latch it holds; 0 for none
  bool tookOverLatch = false;  // that latch was down already (a prefix's press), and its
                               // release goes with this key's
};

// One of the keys held by DOWN holds that modifier's latch (VK_SHIFT, VK_CONTROL or VK_MENU).
inline bool HoldsModifier(const std::vector<HeldKey>& held, BYTE modifier) {
  for (const HeldKey& key : held)
    if (key.modifier == modifier) return true;
  return false;
}

struct PushState {
  TTypomat* component = nullptr;  // not owned; null once it has been destroyed
  HWND target = nullptr;          // the window the keys are for
  HWND window = nullptr;          // the window in front right after the activation: the target,
                                  // or its dialog that the activation brought up
  bool tracking = false;          // the target is brought back to the front before each key event
  bool background = false;        // the keys go to the target as window messages (BackgroundKeys.h)
  bool ansi = false;              // ANSI mode: control keys as Ctrl chords
  bool text = false;              // text mode: the text's characters as Unicode packets
  bool extended = false;          // the extended reading of the notation (ExtendedNotation.h)
  bool scanCodes = false;         // key events as scan codes, their virtual keys with them
  std::vector<HeldKey> heldKeys;  // pressed with DOWN, in the order pressed
  HKL layout = nullptr;           // what characters are looked up in; null: the calling thread's
  std::vector<TSkippedCharacter> skipped;  // for the push's result (TPushResult::Skipped)
  PushPacing pacing;
};

}  // namespace Typomat
