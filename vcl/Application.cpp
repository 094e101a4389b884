#include "vcl/Application.h"

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      FTerminated = true;
      break;
    }
#ifdef TYPOMAT_REAL_DESKTOP
    if (PreprocessMessage(msg)) continue;
#endif
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

namespace {
// Constant-initialised, so Application is valid even in other files' static initialisers
// (members added to TApplication must keep it so).
constinit TApplication defaultApplication;
}  // namespace

TApplication* Application = &defaultApplication;
