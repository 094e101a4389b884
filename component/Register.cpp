// The component unit's face towards a form designer: its Register routine and its unit entries.
// The demo contains this unit too; there Register is present but never called.
#include "component/Typomat.h"
#include "vcl/Packages.h"

namespace Typomat {

// Catches nothing: without a designer's handler, RegisterComponents' EComponentError reaches the caller.
void Register() {
  TComponentClass classes[1] = {&TTypomat::StaticClassInfo()};
  RegisterComponents("Samples", classes, 0);
}

}  // namespace Typomat

DEFINE_PACKAGE_UNIT(Typomat)
