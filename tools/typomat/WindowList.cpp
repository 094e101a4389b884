#include "tools/typomat/WindowList.h"

#include <exception>

#include "winapi/winapi.h"

namespace cli {

namespace {

struct Walk {
  std::vector<std::string> titles;
  std::exception_ptr failure;  // nothing may unwind through the platform's enumeration
};

BOOL CALLBACK CollectTitle(HWND window, LPARAM walk) {
  auto& state = *reinterpret_cast<Walk*>(walk);
  try {
    // The same read as the search's: a 256-byte buffer, at most 255 bytes with the NUL.
    char buffer[256] = {};
    GetWindowTextA(window, buffer, 255);
    const int length = lstrlenA(buffer);
    if (length > 0) state.titles.emplace_back(buffer, static_cast<std::size_t>(length));
    return TRUE;
  } catch (...) {
    state.failure = std::current_exception();
    return FALSE;
  }
}

}  // namespace

std::vector<std::string> TopLevelTitles() {
  Walk walk;
  EnumWindows(CollectTitle, reinterpret_cast<LPARAM>(&walk));
  if (walk.failure) std::rethrow_exception(walk.failure);
  return std::move(walk.titles);
}

}  // namespace cli
