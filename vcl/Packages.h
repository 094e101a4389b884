// Packages: what a package module and the program that loads it share.
//
// Units. Every unit of a module has an initialisation and a finalisation entry and a signed
// start-up counter that starts at 0: initialisation subtracts 1, finalisation adds 1. A unit is
// started by every module that uses it, so only the first initialisation (0 to -1) and the last
// finalisation (-1 to 0) are where its own start-up and shut-down work would run.
// The C++ namespace of a unit is its name with the first letter upper-cased and the rest
// lower-cased ("TTypomat" -> Ttypomat, "messages" -> Messages); a designer finds a unit's
// registration routine, Unit::Register(), by that rule.
//
// Loading. A package hands PackageLoad a table of (initialisation, finalisation) pairs, one for
// each unit it starts, in start-up order; PackageUnload runs the finalisations in reverse.
//
// Registration. A form designer installs a registration handler; a component unit's Register()
// calls RegisterComponents, which hands the classes to that handler, or raises EComponentError
// when no designer has installed one.
#pragma once

#include <cstdint>

#include "vcl/AnsiString.h"
#include "vcl/ClassInfo.h"
#include "vcl/SysUtils.h"

#define DECLARE_PACKAGE_UNIT(Name)    \
  namespace Name {                    \
  extern std::int32_t InitCounter;    \
  void Initialization();              \
  void Finalization();                \
  }

#define DEFINE_PACKAGE_UNIT(Name)                     \
  namespace Name {                                    \
  std::int32_t InitCounter = 0;                       \
  void Initialization() { --InitCounter; }            \
  void Finalization() { ++InitCounter; }              \
  }

// A component class as registration hands it on: its run-time class information.
using TComponentClass = const TClassInfo*;

using TUnitProc = void (*)();

// One unit's pair of entries; either may be null (nothing to run).
struct PackageUnitEntry {
  TUnitProc Init;
  TUnitProc FInit;
};

struct PackageInfoTable {
  int UnitCount;
  const PackageUnitEntry* UnitInfo;
};
using PackageInfo = const PackageInfoTable*;

// Runs the initialisation entries in table order. When one throws, the units already started
// are finalised in reverse order and the exception passes on: a package loads whole or not at all.
void PackageLoad(PackageInfo Info);
// Runs the finalisation entries in reverse table order. Every entry runs even when one throws;
// the first exception passes on afterwards.
void PackageUnload(PackageInfo Info);

// The handler behind RegisterComponents: page name, the classes and the highest index.
using TRegisterComponentsProc = void (*)(const AnsiString& Page, const TComponentClass* ComponentClasses,
                                         int HighIndex);

// Installs the designer's handler (nullptr removes it) and returns the one installed before.
TRegisterComponentsProc SetRegisterComponentsProc(TRegisterComponentsProc Proc);

// Puts ComponentClasses[0..HighIndex] on the palette page Page through the installed handler.
// Raises EComponentError when no handler is installed or HighIndex is negative.
void RegisterComponents(const AnsiString& Page, const TComponentClass* ComponentClasses, int HighIndex);

// The framework's own units, in start-up order, as a package that uses the framework lists them
// first in its unit table.
namespace Vcl40 {
DECLARE_PACKAGE_UNIT(System)
DECLARE_PACKAGE_UNIT(Sysconst)
DECLARE_PACKAGE_UNIT(Sysutils)
DECLARE_PACKAGE_UNIT(Typinfo)
DECLARE_PACKAGE_UNIT(Classes)
DECLARE_PACKAGE_UNIT(Consts)
DECLARE_PACKAGE_UNIT(Graphics)
DECLARE_PACKAGE_UNIT(Controls)
DECLARE_PACKAGE_UNIT(Formfile)
DECLARE_PACKAGE_UNIT(Menus)
DECLARE_PACKAGE_UNIT(Imglist)
DECLARE_PACKAGE_UNIT(Forms)
DECLARE_PACKAGE_UNIT(Stdctrls)
DECLARE_PACKAGE_UNIT(Extctrls)
DECLARE_PACKAGE_UNIT(Comctrls)
DECLARE_PACKAGE_UNIT(Buttons)
DECLARE_PACKAGE_UNIT(Dialogs)
DECLARE_PACKAGE_UNIT(Clipbrd)
DECLARE_PACKAGE_UNIT(Registry)
DECLARE_PACKAGE_UNIT(Printers)
}  // namespace Vcl40

