#include "tools/designer/FrameworkPackage.h"

#include <stdexcept>
#include <type_traits>

namespace {

// The exported name of ::SetRegisterComponentsProc, for the signature checked below.
constexpr const char* SetProcExport = "_Z25SetRegisterComponentsProcPFvRK10AnsiStringPKPK10TClassInfoiE";
static_assert(std::is_same_v<decltype(&::SetRegisterComponentsProc),
                             TRegisterComponentsProc (*)(TRegisterComponentsProc)>,
              "SetRegisterComponentsProc changed: change its exported name above with it");

}  // namespace

FrameworkPackage::FrameworkPackage() : module_(FileName) {
  setRegisterComponentsProc_ = reinterpret_cast<SetProc>(module_.Export(SetProcExport));
  if (!setRegisterComponentsProc_)
    throw std::runtime_error(std::string(FileName) + " is not the framework's package: it does not export "
                                                     "SetRegisterComponentsProc");
}

TRegisterComponentsProc FrameworkPackage::SetRegisterComponentsProc(TRegisterComponentsProc proc) const {
  return setRegisterComponentsProc_(proc);
}
