// The platform units that the package contains besides its own two: Sysinit, and the weakly
// packaged Windows, messages, Commctrl, Imm and Winspool. Each keeps only its start-up counter.
#include "package/PackageUnits.h"

DEFINE_PACKAGE_UNIT(Sysinit)
DEFINE_PACKAGE_UNIT(Windows)
DEFINE_PACKAGE_UNIT(Messages)
DEFINE_PACKAGE_UNIT(Commctrl)
DEFINE_PACKAGE_UNIT(Imm)
DEFINE_PACKAGE_UNIT(Winspool)
