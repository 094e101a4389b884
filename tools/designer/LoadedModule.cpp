#include "tools/designer/LoadedModule.h"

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

LoadedModule::LoadedModule(const std::string& path) : module_(LoadLibraryA(path.c_str())) {
  if (!module_) throw std::runtime_error("cannot load package " + path + " (" + ErrorText(GetLastError()) + ")");
}

LoadedModule::~LoadedModule() { FreeLibrary(module_); }

void* LoadedModule::Export(const std::string& name) const {
  return reinterpret_cast<void*>(GetProcAddress(module_, name.c_str()));
}
