#include "tools/designer/LoadedPackage.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <stdexcept>

std::string RegisterExportName(const std::string& unit) {
  std::string space = unit;
  for (std::size_t i = 0; i < space.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(space[i]);
    space[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return "_ZN" + std::to_string(space.size()) + space + "8RegisterEv";
}

LoadedPackage::LoadedPackage(const std::string& path) : path_(path), module_(path) {
  const HMODULE module = module_.Handle();
  HRSRC found = FindResourceA(module, "PACKAGEINFO", MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) throw std::runtime_error(path + " is not a package: it has no PACKAGEINFO resource");
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) throw std::runtime_error("cannot read the PACKAGEINFO resource of " + path);
  information_ = ParsePackageInformation(static_cast<const unsigned char*>(bytes), SizeofResource(module, found));
  finalize_ = Export("Finalize");
  if (!Export("Initialize") || !finalize_) {
    throw std::runtime_error(path + " is not a package: it does not export Initialize and Finalize");
  }
}

LoadedPackage::~LoadedPackage() {
  if (initialized_) {
    try {
      finalize_();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "typomat-designer: unloading %s: %s\n", path_.c_str(), error.what());
    }
  }
}

void LoadedPackage::Initialize() {
  Export("Initialize")();
  initialized_ = true;
}

std::vector<LoadedPackage::Routine> LoadedPackage::RegisterRoutines() const {
  std::vector<Routine> routines;
  for (const PackageUnit& unit : information_.containedUnits) {
    if (Routine routine = Export(RegisterExportName(unit.name))) routines.push_back(routine);
  }
  return routines;
}

LoadedPackage::Routine LoadedPackage::Export(const std::string& name) const {
  return reinterpret_cast<Routine>(module_.Export(name));
}
