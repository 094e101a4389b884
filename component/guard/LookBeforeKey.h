// The look before a key: whether the push's window is in front, before each key's key-downs, and
// the delivery hook's verdict.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

// Right after the activation, waits to see the target, or a window of its
// thread that the activation brought up, in front, and makes it the push's window; stops the
// push when neither comes. Then the delivery hook follows the push, where it can be had.
void SeePushWindow(RunningPush& push);
// Once the sequence is sent: waits for the last press to be seen taken (AwaitPress) and for the
// delivery hook to have seen every key-down, and stops the push (peTargetLost) when it withheld one.
void ConfirmDelivery(RunningPush& push);
// The look before a key's key-downs (the senders call it through LookOncePerBatch), which may end
// the push.
void LookBeforeKeyDown(RunningPush& push);

// The look at the front once more, right before a call, where it cannot throw: false, the push
// stopped (peTargetLost, the press withheld), when the push's window is no longer in front.
bool LookAgainBeforeCall(RunningPush& push);

}  // namespace Typomat
