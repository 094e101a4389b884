#include "tools/typomat/PushStart.h"

#include "tools/typomat/Interruption.h"

namespace cli {

PushStart::PushStart(TTypomat& typomat) : typomat_(typomat), next_(typomat.OnPush()) {
  typomat.SetOnPush(TPushEvent(this, &PushStart::Push));
}

PushStart::~PushStart() { typomat_.SetOnPush(next_); }

void PushStart::Push(TObject* sender, HWND& hWnd, bool& activate, HANDLE& process, DWORD& wait) {
  if (!BeginPush()) {
    // An interrupt came first and typomat is ending: not one key may go out meanwhile.
    Typomat::RequestStop();
    return;
  }
  if (next_) next_(sender, hWnd, activate, process, wait);
}

}  // namespace cli
