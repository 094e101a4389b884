#include "tests/wine-support/OwnFolder.h"

#include <stdexcept>

#include "winapi/winapi.h"

std::string OwnFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) throw std::runtime_error("cannot locate the test program");
  const std::string full(path, length);
  return full.substr(0, full.find_last_of("\\/") + 1);
}
