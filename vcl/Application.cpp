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
// Constructed before the static initialisers of every other file (the lowest init_priority a
// program may use), so Application is valid there too. Not constinit: clang cannot
// constant-initialise the std::string inside AnsiString of the mingw-w64 C++ library.
[[gnu::init_priority(101)]] TApplication defaultApplication;
}  // namespace

TApplication* Application = &defaultApplication;
