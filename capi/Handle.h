// The object behind a typomat* handle: one TTypomat, owned by a stand-in for an owner form
// (so that ReturnFocus has a window to bring back), with the C program's key callback and the
// target window and activation that the push's OnPush applies.
#pragma once

#include <memory>

#include "capi/include/typomat.h"
#include "component/Typomat.h"
#include "vcl/Controls.h"

namespace capi {

// The owner of the component: a windowed control whose window is TYPOMAT_WINDOW_RETURN.
class ReturnWindowOwner : public TWinControl {
 public:
  ReturnWindowOwner() : TWinControl(nullptr) {}
  HWND Handle() override { return window_; }
  bool HandleAllocated() const override { return window_ != nullptr; }
  void SetWindow(HWND window) { window_ = window; }

 private:
  HWND window_ = nullptr;
};

// The callback's answer could not be used: thrown from OnKey, it ends the push (the component
// releases every key first) and the push entry reports TYPOMAT_E_CALLBACK.
struct CallbackTrouble {};

}  // namespace capi

struct typomat : TObject {
  typomat();

  // The component's OnKey and OnPush.
  void Key(TObject* sender, AnsiString& key, TShiftState& state);
  void Pushing(TObject* sender, HWND& window, bool& activate, HANDLE& process, DWORD& wait);

  capi::ReturnWindowOwner owner;
  TTypomat& component;  // owned by owner, which destroys it
  typomat_key_callback callback = nullptr;
  void* context = nullptr;
  HWND targetWindow = nullptr;
  bool activate = true;
  int pushing = 0;             // the push entries of this handle running now (nested ones too)
  HWND lastWindow = nullptr;   // what the last push's Push answered
};
