// TWinControl: a component that owns a window. The portable core only declares it, so that
// non-visual components can treat their owner as a windowed control; the Windows controls
// (vcl/win32/) derive from it and create their window on demand.
#pragma once

#include "vcl/Classes.h"
#include "winapi/winapi.h"

class TWinControl : public TComponent {
 public:
  explicit TWinControl(TComponent* AOwner) : TComponent(AOwner) {}

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The control's window, created when it has none yet; nullptr where there is no window
  // (the portable core itself).
  virtual HWND Handle() { return nullptr; }
  virtual bool HandleAllocated() const { return false; }
};
