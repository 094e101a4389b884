#include "tools/designer/LoadedPackage.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

std::string ErrorText(DWORD code) {
  char text[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == '.')) {
    text[--length] = '\0';
  }
  std::string result = "error " + std::to_string(code);
  if (length > 0) result += ": " + std::string(text);
  return result;
}

}  // namespace

std::string RegisterExportName(const std::string& unit) {
  std::string space = unit;
  for (std::size_t i = 0; i < space.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(space[i]);
    space[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return "_ZN" + std::to_string(space.size()) + space + "8RegisterEv";
}

LoadedPackage::LoadedPackage(const std::string& path) : path_(path) {
  module_ = LoadLibraryA(path.c_str());
  if (!module_) throw std::runtime_error("cannot load package " + path + " (" + ErrorText(GetLastError()) + ")");
  try {
    HRSRC found = FindResourceA(module_, "PACKAGEINFO", MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!found) throw std::runtime_error(path + " is not a package: it has no PACKAGEINFO resource");
    HGLOBAL loaded = LoadResource(module_, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) throw std::runtime_error("cannot read the PACKAGEINFO resource of " + path);
    information_ = ParsePackageInformation(static_cast<const unsigned char*>(bytes), SizeofResource(module_, found));
    finalize_ = Export("Finalize");
    if (!Export("Initialize") || !finalize_) {
      throw std::runtime_error(path + " is not a package: it does not export Initialize and Finalize");
    }
  } catch (...) {
    FreeLibrary(module_);
    throw;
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
  FreeLibrary(module_);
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
  return reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(module_, name.c_str())));
}
