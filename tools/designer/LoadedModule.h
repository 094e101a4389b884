// A module loaded by the designer itself, so that one the system cannot load is refused with
// the system's reason, and freed again with the object.
#pragma once

#include <string>

#include "winapi/winapi.h"

class LoadedModule {
 public:
  // Throws std::runtime_error "cannot load package NAME (error N: reason)" when the system
  // cannot load it (missing, empty, truncated, not a module).
  explicit LoadedModule(const std::string& path);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  HMODULE Handle() const { return module_; }
  // The exported function of that name; null when there is none.
  void* Export(const std::string& name) const;

 private:
  HMODULE module_ = nullptr;
};
