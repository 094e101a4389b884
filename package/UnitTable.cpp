// The package's unit table: every unit this module starts, in start-up order. The framework's
// units live in VCL40.bpl; the rest are contained here, the component unit last.
#include "package/PackageUnits.h"

namespace {

#define UNIT(Name) {Name::Initialization, Name::Finalization}

const PackageUnitEntry unitEntries[] = {
    UNIT(Vcl40::System),   UNIT(Vcl40::Sysconst), UNIT(Vcl40::Sysutils), UNIT(Vcl40::Typinfo),
    UNIT(Vcl40::Classes),  UNIT(Vcl40::Consts),   UNIT(Vcl40::Graphics), UNIT(Vcl40::Controls),
    UNIT(Vcl40::Formfile), UNIT(Vcl40::Menus),    UNIT(Vcl40::Imglist),  UNIT(Vcl40::Forms),
    UNIT(Vcl40::Stdctrls), UNIT(Vcl40::Extctrls), UNIT(Vcl40::Comctrls), UNIT(Vcl40::Buttons),
    UNIT(Vcl40::Dialogs),  UNIT(Vcl40::Clipbrd),  UNIT(Vcl40::Registry), UNIT(Vcl40::Printers),
    UNIT(Sysinit),         UNIT(Windows),         UNIT(Messages),        UNIT(Commctrl),
    UNIT(Imm),             UNIT(Winspool),        UNIT(Ttypomat),        UNIT(Typomat),
};

#undef UNIT

static_assert(sizeof(unitEntries) / sizeof(unitEntries[0]) == 28);

const PackageInfoTable unitTable = {static_cast<int>(sizeof(unitEntries) / sizeof(unitEntries[0])), unitEntries};

}  // namespace

extern "C" void Initialize() { PackageLoad(&unitTable); }
extern "C" void Finalize() { PackageUnload(&unitTable); }
