#include "vcl/win32/WindowClasses.h"

#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>

#include "vcl/SysUtils.h"

namespace {
const char* RegisterOwnClass(const char* name, UINT style) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = ControlWindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  wc.lpszClassName = name;
  if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception(AnsiString("Cannot register the window class ") + name);
  return name;
}
}  // namespace

const char* FormWindowClass() {
  static const char* name = RegisterOwnClass("TypomatForm", CS_DBLCLKS);
  return name;
}

const char* PanelWindowClass() {
  static const char* name = RegisterOwnClass("TypomatPanel", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  return name;
}

void EnsureCommonControls() {
  static const bool loaded = [] {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&icc) != FALSE;
  }();
  (void)loaded;
}
