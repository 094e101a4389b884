// A push started inside another (from a handler or a pause of the outer one) starts from a clean
// keyboard: the outer push's held modifiers go up first, the way the outer push sends. When the
// inner push has ended, however it ended, the outer one gets them back, pressed through its own
// guard into its own target, so that it goes on as if nothing had run inside; unless it stopped
// meanwhile, when nothing is pressed and nothing stays down.
#pragma once

#include "component/output/ModifierLatch.h"

namespace Typomat {

HeldModifiers LetOuterPushGo();
void GiveOuterPushBack(const HeldModifiers& held);

}  // namespace Typomat
