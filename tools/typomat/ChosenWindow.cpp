/*
 * Puts the window named by handle in the options in place of the one a push would choose. Refusal
 * vets the handle beforehand, and Attach registers Push, which overwrites the component's window.
 * Without a handle, both do nothing.
 */
#include "tools/typomat/ChosenWindow.h"

#include <cstdio>

#include "tools/typomat/ExitStatus.h"

namespace cli {

std::string HandleText(std::uintptr_t handle) {
  char text[2 + 2 * sizeof handle + 1];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(handle));
  return text;
}

ChosenWindow::ChosenWindow(const Options& options)
    : chosen_(options.hasHandle), window_(reinterpret_cast<HWND>(options.windowHandle)) {}

std::optional<PushOutcome> ChosenWindow::Refusal() const {
  if (!chosen_) return std::nullopt;
  const std::string handle = HandleText(reinterpret_cast<std::uintptr_t>(window_));
  // This test comes first because IsWindowVisible is also false for a handle that names no window,
  // which would then be reported as hidden, with ExitNoWindow.
  if (!IsWindow(window_))
    return PushOutcome{ExitUsage, "typomat: --hwnd " + handle + " is not a window; typomat --list --long shows the handles"};
  // A push would refuse it too, but tell it as a target lost before its first key.
  if (!IsWindowVisible(window_))
    return PushOutcome{ExitNoWindow, "typomat: Could Not Find Target Window (window " + handle + " is hidden)"};
  return std::nullopt;
}

void ChosenWindow::Attach(TTypomat& typomat) {
  if (chosen_) typomat.SetOnPush(TPushEvent(this, &ChosenWindow::Push));
}

void ChosenWindow::Push(TObject*, HWND& hWnd, bool&, HANDLE&, DWORD&) { hWnd = window_; }

}  // namespace cli
