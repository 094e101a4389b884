// A windowed owner for a component whose window is a window of the simulated desktop.
#pragma once

#include "vcl/Controls.h"
#include "winapi/winapi.h"

class OwnerForm : public TWinControl {
 public:
  explicit OwnerForm(HWND window) : TWinControl(nullptr), window_(window) {}
  HWND Handle() override { return window_; }

 private:
  HWND window_;
};
