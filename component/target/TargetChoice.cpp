// The target of a push: the window in front when no condition names one, or the first window
// the search finds. With WaitForWindow the search is repeated, with the application's messages
// handled and a stop request ending the push, until a window matches or the time is up.
#include <algorithm>

#include "component/Typomat.h"
#include "component/push/Waiting.h"

namespace {

// Between two searches: often enough that a window is typed into soon after it appears, seldom
// enough that the searches (a question to the system per window) cost next to nothing.
constexpr DWORD kSearchInterval = 50;

}  // namespace

void TTypomat::ChooseTarget(Typomat::RunningPush& push) {
  const bool searching =
      !FWindowTitle.IsEmpty() || !FWindowTitleWide.empty() || !FWindowClass.IsEmpty() || FWindowProcessId != 0;
  const DWORD patience = FWaitForWindow > 0 ? static_cast<DWORD>(FWaitForWindow) : 0;
  const DWORD start = GetTickCount();
  for (;;) {
    if (searching)
      FindWindowTitle();
    else
      FTargetWindow = GetForegroundWindow();
    if (FTargetWindow != nullptr) return;
    // Unsigned arithmetic: right across the tick counter's wrap-around.
    const DWORD waited = GetTickCount() - start;
    if (waited >= patience) return;
    Typomat::WaitPumping(&push, std::min(kSearchInterval, patience - waited));
  }
}
