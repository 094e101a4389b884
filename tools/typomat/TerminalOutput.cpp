#include "tools/typomat/TerminalOutput.h"

#ifdef _WIN32
#include <io.h>

#include <windows.h>
#endif

namespace cli {

namespace {

#ifdef _WIN32
// The console behind stream, or nullptr when it goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(std::FILE* stream, const std::string& text) {
  HANDLE console = ConsoleOf(stream);
  if (console == nullptr || text.empty()) return false;
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  std::fflush(stream);  // what went out through the stream comes first
  DWORD written = 0;
  return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
}
#else
bool WriteToConsole(std::FILE*, const std::string&) { return false; }
#endif

}  // namespace

void WriteUtf8(std::FILE* stream, const std::string& text) {
  if (!WriteToConsole(stream, text)) std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace cli
