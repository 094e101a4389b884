// The framework's run-time package, VCL40.bpl, loaded by the designer before any package that
// requires it. The designer does not import it: were it linked, the system would load it before
// main, and a broken one would end the program with nothing said. Loaded here, a broken one is
// refused with a message, and the package loaded next uses this same module.
#pragma once

#include "tools/designer/LoadedModule.h"
#include "vcl/Packages.h"

class FrameworkPackage {
 public:
  static constexpr const char* FileName = "VCL40.bpl";

  // Loads it as the system would find it (the program's folder first); throws
  // std::runtime_error when it cannot be loaded or lacks the registration entry.
  FrameworkPackage();

  // The framework's SetRegisterComponentsProc: installs the designer's handler and returns the
  // one installed before.
  TRegisterComponentsProc SetRegisterComponentsProc(TRegisterComponentsProc proc) const;

 private:
  using SetProc = TRegisterComponentsProc (*)(TRegisterComponentsProc);

  LoadedModule module_;
  SetProc setRegisterComponentsProc_ = nullptr;
};
