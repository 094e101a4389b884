// --hwnd: the window named by its handle takes the place of the one the push would choose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "component/Typomat.h"
#include "tools/typomat/Options.h"
#include "tools/typomat/PushOutcome.h"

namespace cli {

// As --hwnd reads it and --list --long prints it: 0x and upper-case hexadecimal digits.
std::string HandleText(std::uintptr_t handle);

class ChosenWindow : public TObject {
 public:
  explicit ChosenWindow(const Options& options);

  // Why the push must not run: the handle names no window (a usage error), or a hidden one,
  // which is not found, as a title that no visible window has. Nothing when it names a visible
  // window, or when there is no --hwnd.
  std::optional<PushOutcome> Refusal() const;
  // Becomes the component's OnPush handler when there is a --hwnd.
  void Attach(TTypomat& typomat);
  void Push(TObject* sender, HWND& hWnd, bool& activate, HANDLE& process, DWORD& wait);

 private:
  bool chosen_;
  HWND window_;
};

}  // namespace cli
