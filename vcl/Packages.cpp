#include "vcl/Packages.h"

#include <exception>

namespace {

TRegisterComponentsProc registerComponentsProc = nullptr;

void RunFinalizations(PackageInfo Info, int count) {
  std::exception_ptr first;
  for (int i = count - 1; i >= 0; --i) {
    TUnitProc finalization = Info->UnitInfo[i].FInit;
    if (!finalization) continue;
    try {
      finalization();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

void PackageLoad(PackageInfo Info) {
  int started = 0;
  try {
    for (; started < Info->UnitCount; ++started) {
      if (TUnitProc initialization = Info->UnitInfo[started].Init) initialization();
    }
  } catch (...) {
    try {
      RunFinalizations(Info, started);
    } catch (...) {
      // The initialisation's failure is the one to report.
    }
    throw;
  }
}

void PackageUnload(PackageInfo Info) { RunFinalizations(Info, Info->UnitCount); }

TRegisterComponentsProc SetRegisterComponentsProc(TRegisterComponentsProc Proc) {
  TRegisterComponentsProc previous = registerComponentsProc;
  registerComponentsProc = Proc;
  return previous;
}

void RegisterComponents(const AnsiString& Page, const TComponentClass* ComponentClasses, int HighIndex) {
  if (!registerComponentsProc) {
    throw EComponentError("Cannot register components on page \"" + Page.str() +
                          "\": no form designer has installed a registration handler");
  }
  if (HighIndex < 0 || !ComponentClasses) {
    throw EComponentError("Cannot register components on page \"" + Page.str() + "\": no classes given");
  }
  registerComponentsProc(Page, ComponentClasses, HighIndex);
}

// The framework's own units: only their counters so far.
DEFINE_PACKAGE_UNIT(Vcl40::System)
DEFINE_PACKAGE_UNIT(Vcl40::Sysconst)
DEFINE_PACKAGE_UNIT(Vcl40::Sysutils)
DEFINE_PACKAGE_UNIT(Vcl40::Typinfo)
DEFINE_PACKAGE_UNIT(Vcl40::Classes)
DEFINE_PACKAGE_UNIT(Vcl40::Consts)
DEFINE_PACKAGE_UNIT(Vcl40::Graphics)
DEFINE_PACKAGE_UNIT(Vcl40::Controls)
DEFINE_PACKAGE_UNIT(Vcl40::Formfile)
DEFINE_PACKAGE_UNIT(Vcl40::Menus)
DEFINE_PACKAGE_UNIT(Vcl40::Imglist)
DEFINE_PACKAGE_UNIT(Vcl40::Forms)
DEFINE_PACKAGE_UNIT(Vcl40::Stdctrls)
DEFINE_PACKAGE_UNIT(Vcl40::Extctrls)
DEFINE_PACKAGE_UNIT(Vcl40::Comctrls)
DEFINE_PACKAGE_UNIT(Vcl40::Buttons)
DEFINE_PACKAGE_UNIT(Vcl40::Dialogs)
DEFINE_PACKAGE_UNIT(Vcl40::Clipbrd)
DEFINE_PACKAGE_UNIT(Vcl40::Registry)
DEFINE_PACKAGE_UNIT(Vcl40::Printers)
