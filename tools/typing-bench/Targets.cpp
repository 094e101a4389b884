#include "Bench.h"

namespace bench {

void Target::Clear() const { SendMessageW(Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

void Target::BringToFront() const {
  SetForegroundWindow(Window());
  for (int waited = 0; waited < 5000 && GetForegroundWindow() != Window(); waited += 10) Sleep(10);
}

}  // namespace bench
