// The search for the target window: the first top-level window, in the platform's enumeration
// order, that is visible and that every condition set allows: its title matches WindowTitle
// under TitleMatch, its class is WindowClass, its process is WindowProcessId. A hidden window
// is passed over, since a push would refuse it (or type into a window nobody sees), so a visible
// window of the same title lower down is found instead.
#include <exception>
#include <string>
#include <utility>

#include "component/Typomat.h"
#include "component/target/WindowSearch.h"
#include "vcl/SysUtils.h"

namespace {

// What one search looks for and what it found. An exception must not unwind through the
// platform's enumeration: the callback stores it here and FindWindowTitle rethrows it once
// EnumWindows has returned.
struct TitleSearch {
  const std::u16string& wideTitle;
  const AnsiString& title;
  TMWindowMatch rule;
  const AnsiString& className;
  DWORD processId;
  HWND found = nullptr;
  std::exception_ptr failure;
};

bool TitleMatches(const AnsiString& title, const AnsiString& wanted, TMWindowMatch rule) {
  switch (rule) {
    case wmExactMatch:
      return title == wanted;
    case wmStartMatch:
      return AnsiUpperCase(title).Pos(AnsiUpperCase(wanted)) == 1;
    case wmPartialMatch:
      return AnsiUpperCase(title).Pos(AnsiUpperCase(wanted)) != 0;
  }
  return false;
}

using WideText = std::basic_string<WCHAR>;

WideText UpperCase(WideText text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// As for a title in the code page, by the system's upper-casing of UTF-16.
bool WideTitleMatches(const WideText& title, const WideText& wanted, TMWindowMatch rule) {
  switch (rule) {
    case wmExactMatch:
      return title == wanted;
    case wmStartMatch:
      return UpperCase(title).rfind(UpperCase(wanted), 0) == 0;
    case wmPartialMatch:
      return UpperCase(title).find(UpperCase(wanted)) != WideText::npos;
  }
  return false;
}

bool WideTitleAllows(HWND window, const TitleSearch& search) {
  WCHAR buffer[255] = {};
  const int length = GetWindowTextW(window, buffer, 255);
  static_assert(sizeof(WCHAR) == sizeof(char16_t));
  const WideText wanted(reinterpret_cast<const WCHAR*>(search.wideTitle.data()), search.wideTitle.size());
  return length > 0 && WideTitleMatches(WideText(buffer, static_cast<std::size_t>(length)), wanted, search.rule);
}

// Titles are read with a limit of 255 bytes including the terminating NUL, so at most their
// first 254 characters take part in the comparison. A window without a title never matches one.
bool TitleAllows(HWND window, const TitleSearch& search) {
  if (!search.wideTitle.empty()) return WideTitleAllows(window, search);
  if (search.title.IsEmpty()) return true;
  char buffer[256] = {};
  GetWindowTextA(window, buffer, 255);
  const int length = lstrlenA(buffer);
  return length != 0 && TitleMatches(AnsiString(buffer, length), search.title, search.rule);
}

// The system compares class names without regard to case (they are atoms), and so does this.
bool ClassAllows(HWND window, const TitleSearch& search) {
  if (search.className.IsEmpty()) return true;
  char buffer[257] = {};
  const int length = GetClassNameA(window, buffer, 257);
  return length > 0 && AnsiUpperCase(AnsiString(buffer, length)) == AnsiUpperCase(search.className);
}

bool ProcessAllows(HWND window, const TitleSearch& search) {
  if (search.processId == 0) return true;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == search.processId;
}

// The cheap local comparisons first; each question about another program's window costs a
// round trip to the system.
bool Matches(HWND window, const TitleSearch& search) {
  return TitleAllows(window, search) && ClassAllows(window, search) && ProcessAllows(window, search) &&
         TitleSearchCanFind(window);
}

BOOL CALLBACK MatchWindowTitle(HWND window, LPARAM searchPointer) {
  auto& search = *reinterpret_cast<TitleSearch*>(searchPointer);
  try {
    if (!Matches(window, search)) return TRUE;
    search.found = window;
    return FALSE;
  } catch (...) {
    search.failure = std::current_exception();
    return FALSE;
  }
}

}  // namespace

bool TitleSearchCanFind(HWND window) { return IsWindowVisible(window) != FALSE; }

void TTypomat::FindWindowTitle() {
  FTargetWindow = nullptr;
  if (FWindowTitle.IsEmpty() && FWindowTitleWide.empty() && FWindowClass.IsEmpty() && FWindowProcessId == 0) return;
  TitleSearch search{FWindowTitleWide, FWindowTitle, FTitleMatch, FWindowClass, FWindowProcessId, nullptr, nullptr};
  EnumWindows(MatchWindowTitle, reinterpret_cast<LPARAM>(&search));
  if (search.failure) std::rethrow_exception(search.failure);
  FTargetWindow = search.found;
}
