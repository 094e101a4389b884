// Helpers for tests that look into the loaded TTypomat.bpl and VCL40.bpl.
#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

inline HMODULE PackageModule(const char* name) {
  HMODULE module = GetModuleHandleA(name);
  if (!module) throw std::runtime_error(std::string(name) + " is not loaded");
  return module;
}

inline HMODULE TypomatPackage() { return PackageModule("TTypomat.bpl"); }
inline HMODULE FrameworkPackage() { return PackageModule("VCL40.bpl"); }

