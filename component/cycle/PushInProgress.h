// A push's context for as long as the push runs (RunningPush.h), and what the push took that the
// context itself does not know how to give back: as it ends, it lets go of the target thread's
// input (the watch, KeyArrival.h) and of the delivery hook, which then follows the push around it
// again (DeliveryHook.h). A handler that ends the program in the middle of a push (exit during a
// pause) unwinds nothing: the keys that the pushes hold are let go on the way out.
#pragma once

#include "component/push/RunningPush.h"

namespace Typomat {

class PushInProgress : public RunningPush {
 public:
  explicit PushInProgress(TTypomat* pushing, const WideSequence* standIns = nullptr);
  ~PushInProgress();
};

}  // namespace Typomat
