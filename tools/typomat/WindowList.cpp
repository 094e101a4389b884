#include "tools/typomat/WindowList.h"

#include <exception>

#include "component/target/WindowSearch.h"
#include "component/text/UnicodeText.h"
#include "tools/typomat/AnsiCodePage.h"
#include "winapi/winapi.h"

namespace cli {

namespace {

struct Walk {
  WindowChoice choice;
  std::vector<ListedWindow> windows;
  std::exception_ptr failure;  // nothing may unwind through the platform's enumeration
};

std::uint32_t ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::string ClassOf(HWND window) {
  char buffer[257] = {};
  const int length = GetClassNameA(window, buffer, 257);
  std::string utf8;
  for (int i = 0; i < length; ++i)
    Typomat::AppendUtf8(utf8, AnsiByteToUnicode(static_cast<unsigned char>(buffer[i])).value_or(U'\uFFFD'));
  return utf8;
}

BOOL CALLBACK CollectTitle(HWND window, LPARAM walk) {
  auto& state = *reinterpret_cast<Walk*>(walk);
  try {
    if (state.choice == WindowChoice::Visible && !TitleSearchCanFind(window)) return TRUE;
    WCHAR buffer[255] = {};  // 254 characters and the NUL, as many as the search compares
    const int length = GetWindowTextW(window, buffer, 255);
    if (length > 0) {
      static_assert(sizeof(WCHAR) == sizeof(char16_t));
      state.windows.push_back({reinterpret_cast<std::uintptr_t>(window), ProcessOf(window), ClassOf(window),
                               Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer),
                                                               static_cast<std::size_t>(length)))});
    }
    return TRUE;
  } catch (...) {
    state.failure = std::current_exception();
    return FALSE;
  }
}

}  // namespace

std::vector<ListedWindow> TopLevelWindows(WindowChoice choice) {
  Walk walk{choice, {}, nullptr};
  EnumWindows(CollectTitle, reinterpret_cast<LPARAM>(&walk));
  if (walk.failure) std::rethrow_exception(walk.failure);
  return std::move(walk.windows);
}

std::vector<std::string> TopLevelTitles(WindowChoice choice) {
  std::vector<std::string> titles;
  for (ListedWindow& window : TopLevelWindows(choice)) titles.push_back(std::move(window.title));
  return titles;
}

}  // namespace cli
