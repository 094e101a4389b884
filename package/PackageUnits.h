// The units that the TTypomat package starts besides the framework's: the contained platform
// units, the package's own unit "TTypomat" and the component unit "Typomat".
#pragma once

#include "vcl/Packages.h"

DECLARE_PACKAGE_UNIT(Sysinit)
DECLARE_PACKAGE_UNIT(Windows)
DECLARE_PACKAGE_UNIT(Messages)
DECLARE_PACKAGE_UNIT(Commctrl)
DECLARE_PACKAGE_UNIT(Imm)
DECLARE_PACKAGE_UNIT(Winspool)
DECLARE_PACKAGE_UNIT(Ttypomat)
DECLARE_PACKAGE_UNIT(Typomat)

// The package's load and unload entries: the unit table through PackageLoad and PackageUnload.
extern "C" void Initialize();
extern "C" void Finalize();
