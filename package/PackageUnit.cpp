// The package's own unit, "TTypomat". It has no start-up or shut-down work of its own.
#include "package/PackageUnits.h"

DEFINE_PACKAGE_UNIT(Ttypomat)
