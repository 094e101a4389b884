#include "Bench.h"

namespace bench {

void Target::Clear() const { SendMessageW(Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

void Target::BringToFront() const { ::BringToFront(Window()); }

}  // namespace bench
