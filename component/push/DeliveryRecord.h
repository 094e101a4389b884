// What the delivery hook (DeliveryHook.h) keeps for one push, in the push's context
// (RunningPush::delivery): written by the hook's thread as the system takes each key event, read
// by the push. The push's events are told from all others by PushEventMarker in their
// extra-information value.
#pragma once

#include <atomic>

#include "winapi/winapi.h"

namespace Typomat {

constexpr ULONG_PTR PushEventMarker = 0x54794D74;

struct DeliveryRecord {
  std::atomic<HWND> allowed{nullptr};  // the window whose key-downs pass; null lets every one pass
  std::atomic<bool> withholding{false};
  std::atomic<int> withheld{0};
  std::atomic<HWND> lastInFront{nullptr};
  std::atomic<unsigned> handedOver{0};
  std::atomic<unsigned> seen{0};
};

}  // namespace Typomat
