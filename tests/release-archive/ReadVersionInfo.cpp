// read-version-info FILE: prints the version resource of FILE as the system reads it, one line
// each: "fixed FILEVERSION PRODUCTVERSION", "translation LANGUAGE CODEPAGE" (hexadecimal and
// decimal), then NAME=VALUE for each text of that translation. Exit status 1 when FILE has none.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Version(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) +
         "." + std::to_string(LOWORD(low));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read-version-info FILE\n");
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoA(argv[1], 0, size, block.data())) {
    std::fprintf(stderr, "%s has no version resource (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed) {
    std::fprintf(stderr, "%s: the version resource has no fixed part\n", argv[1]);
    return 1;
  }
  std::printf("fixed %s %s\n", Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str(),
              Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
  WORD* translation = nullptr;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
      length < 4) {
    std::fprintf(stderr, "%s: the version resource names no translation\n", argv[1]);
    return 1;
  }
  std::printf("translation %04X %u\n", translation[0], translation[1]);
  char table[16];
  std::snprintf(table, sizeof table, "%04X%04X", translation[0], translation[1]);
  for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                           "OriginalFilename", "ProductName", "ProductVersion"}) {
    char* value = nullptr;
    const std::string query = std::string("\\StringFileInfo\\") + table + "\\" + name;
    if (VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value)
      std::printf("%s=%s\n", name, value);
  }
  return 0;
}
