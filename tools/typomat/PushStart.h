// Where typomat's push begins for the interrupt handler: at the component's OnPush, the first
// moment at which the push surely runs, so that a stop request reaches it. Before that moment an
// interrupt ends typomat at once (nothing is held down then); from it on, the interrupt asks the
// push to stop. So an interrupt counts however early it comes.
#pragma once

#include "component/Typomat.h"

namespace cli {

class PushStart : public TObject {
 public:
  // Becomes the component's OnPush, ahead of the handler it had, and gives that back at the end.
  explicit PushStart(TTypomat& typomat);
  ~PushStart() override;
  PushStart(const PushStart&) = delete;
  PushStart& operator=(const PushStart&) = delete;

  void Push(TObject* sender, HWND& hWnd, bool& activate, HANDLE& process, DWORD& wait);

 private:
  TTypomat& typomat_;
  TPushEvent next_;
};

}  // namespace cli
