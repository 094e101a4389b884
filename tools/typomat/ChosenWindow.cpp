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
  if (!chosen_ || IsWindow(window_)) return std::nullopt;
  return PushOutcome{ExitUsage, "typomat: --hwnd " + HandleText(reinterpret_cast<std::uintptr_t>(window_)) +
                                    " is not a window; typomat --list --long shows the handles"};
}

void ChosenWindow::Attach(TTypomat& typomat) {
  if (chosen_) typomat.SetOnPush(TPushEvent(this, &ChosenWindow::Push));
}

void ChosenWindow::Push(TObject*, HWND& hWnd, bool&, HANDLE&, DWORD&) { hWnd = window_; }

}  // namespace cli
