#include "tests/wine-support/InputTaken.h"

#include <algorithm>

namespace {

void HandleOwnMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

bool InputTaken(std::initializer_list<HWND> windows, milliseconds bound) {
  for (HWND window : windows)
    if (window) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
  return WaitUntil(
      [&] {
        HandleOwnMessages();
        return std::all_of(windows.begin(), windows.end(), [](HWND window) {
          return !window || !IsWindow(window) || !GetUpdateRect(window, nullptr, FALSE);
        });
      },
      bound, milliseconds(5));
}
