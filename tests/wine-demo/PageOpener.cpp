// page-opener: stands in for the browser in the help fallback test. The test makes it the
// program that opens .html files; it appends the page it was asked to open, one line, to the
// file named by its first argument.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const int argc = __argc;
  char** const argv = __argv;
  if (argc != 3) return 2;
  std::FILE* log = std::fopen(argv[1], "a");
  if (!log) return 1;
  std::fprintf(log, "%s\n", argv[2]);
  return std::fclose(log) == 0 ? 0 : 1;
}
