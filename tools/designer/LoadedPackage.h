// A package loaded into the designer: the module, its PACKAGEINFO, its load and unload entries,
// and the registration routines of its units. Unloading runs Finalize (when Initialize ran)
// before the module is freed.
#pragma once

#include <string>
#include <vector>

#include "tools/designer/LoadedModule.h"
#include "tools/designer/PackageInfo.h"

class LoadedPackage {
 public:
  using Routine = void (*)();

  // Loads the module and reads its PACKAGEINFO; throws std::runtime_error when either fails.
  explicit LoadedPackage(const std::string& path);
  ~LoadedPackage();
  LoadedPackage(const LoadedPackage&) = delete;
  LoadedPackage& operator=(const LoadedPackage&) = delete;

  HMODULE Module() const { return module_.Handle(); }
  const PackageInformation& Information() const { return information_; }

  // Runs the package's Initialize (its units' initialisation, in order).
  void Initialize();
  // The Register routine of every contained unit that has one, in the order of the units.
  std::vector<Routine> RegisterRoutines() const;

 private:
  Routine Export(const std::string& name) const;

  std::string path_;
  LoadedModule module_;
  PackageInformation information_;
  Routine finalize_ = nullptr;
  bool initialized_ = false;
};

// The exported name of Unit::Register(): the unit's namespace is its name with the first letter
// upper-cased and the rest lower-cased.
std::string RegisterExportName(const std::string& unit);
