// The search for the target window by title: the first top-level window, in the platform's
// enumeration order, whose title matches WindowTitle under TitleMatch.
#include <exception>
#include <utility>

#include "component/Typomat.h"
#include "vcl/SysUtils.h"

int MatchWindowTitleFor(HWND window, TTypomat& component);

namespace {

// An exception must not unwind through the platform's enumeration: the callback stores it
// here and FindWindowTitle rethrows it once EnumWindows has returned.
std::exception_ptr searchFailure;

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

BOOL CALLBACK MatchWindowTitle(HWND window, LPARAM component) {
  try {
    return MatchWindowTitleFor(window, *reinterpret_cast<TTypomat*>(component));
  } catch (...) {
    searchFailure = std::current_exception();
    return FALSE;
  }
}

}  // namespace

// Titles are read with a limit of 255 bytes including the terminating NUL, so at most their
// first 254 characters take part in the comparison.
int MatchWindowTitleFor(HWND window, TTypomat& component) {
  char buffer[256] = {};
  GetWindowTextA(window, buffer, 255);
  const int length = lstrlenA(buffer);
  if (length == 0) return TRUE;
  if (!TitleMatches(AnsiString(buffer, length), component.FWindowTitle, component.FTitleMatch)) return TRUE;
  component.FTargetWindow = window;
  return FALSE;
}

void TTypomat::FindWindowTitle() {
  FTargetWindow = nullptr;
  searchFailure = nullptr;
  EnumWindows(MatchWindowTitle, reinterpret_cast<LPARAM>(this));
  if (searchFailure) std::rethrow_exception(std::exchange(searchFailure, nullptr));
}
