#include "component/cycle/NestedPushes.h"

#include <utility>
#include <vector>

#include "component/notation/ExtendedNotation.h"
#include "component/push/RunningPush.h"

namespace Typomat {

HeldModifiers LetOuterPushGo() {
  RunningPush* outer = CurrentPush();
  if (outer == nullptr || !outer->sequenceStarted) return {};
  // Its keys held by DOWN first: they hold latches that nothing else lets go of.
  std::vector<HeldKey> keys = LetGoOfHeldKeys(*outer);
  HeldModifiers held = LetGoOfHeldModifiers(*outer);
  held.keys = std::move(keys);
  return held;
}

void GiveOuterPushBack(const HeldModifiers& held) {
  RunningPush* outer = CurrentPush();
  if (!held.Any() || outer == nullptr) return;
  try {
    PressAgain(*outer, held);
    PressHeldKeysAgain(*outer, held.keys);
  } catch (const PushStopped&) {
    // The outer push stopped meanwhile (or its guard refused the press): it lets go of whatever
    // was pressed again as it unwinds.
  }
}

}  // namespace Typomat
