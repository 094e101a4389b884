// Top-level windows: titles, owning processes, stacking order and the foreground window.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "winapi/sim/DesktopState.h"

using sim::detail::FindWindow;
using sim::detail::State;

namespace {

// Raising keeps the model's invariant that the foreground window heads the stacking order, as
// activating a window does on the real desktop.
void RaiseToTop(HWND window) {
  auto& windows = State().windows;
  auto it = std::find_if(windows.begin(), windows.end(),
                         [window](const sim::detail::Window& w) { return w.handle == window; });
  if (it != windows.end()) std::rotate(windows.begin(), it, it + 1);
}

sim::detail::Window& RequireWindow(HWND window, const char* operation) {
  sim::detail::Window* w = FindWindow(window);
  if (w == nullptr) throw std::invalid_argument(std::string("sim::") + operation + ": no such window");
  return *w;
}

}  // namespace

namespace sim {

HWND AddWindow(const std::string& title, DWORD processId, DWORD threadId) {
  // Never reset, so no handle is ever reused, not even across Reset(); thread ids alike.
  static std::uintptr_t nextHandle = 0x10010;
  static DWORD nextThread = 0x1000;
  HWND handle = reinterpret_cast<HWND>(nextHandle);
  nextHandle += 0x10;
  if (threadId == 0) threadId = nextThread++;
  State().windows.push_back({handle, title, processId, threadId});
  return handle;
}

void DestroyWindow(HWND window) {
  auto& s = State();
  RequireWindow(window, "DestroyWindow");
  std::erase_if(s.windows, [window](const detail::Window& w) { return w.handle == window; });
  if (s.foreground == window) s.foreground = nullptr;
}

void SetWindowTitle(HWND window, const std::string& title) {
  RequireWindow(window, "SetWindowTitle").title = title;
}

void SetWindowTitleWide(HWND window, const std::u16string& title) {
  detail::Window& w = RequireWindow(window, "SetWindowTitleWide");
  w.wideTitle = title;
  w.title.clear();
  for (const char16_t unit : title) {
    char byte = '?';
    BOOL usedDefault = FALSE;
    const WCHAR wide = unit;
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide, 1, &byte, 1, nullptr, &usedDefault) != 1 || usedDefault)
      byte = '?';
    w.title += byte;
  }
}

void SetWindowClass(HWND window, const std::string& className) {
  RequireWindow(window, "SetWindowClass").className = className;
}

std::string WindowTitle(HWND window) {
  detail::Window* w = FindWindow(window);
  return w ? w->title : std::string();
}

DWORD WindowProcess(HWND window) {
  detail::Window* w = FindWindow(window);
  return w ? w->processId : 0;
}

DWORD WindowThread(HWND window) {
  detail::Window* w = FindWindow(window);
  return w ? w->threadId : 0;
}

void SetWindowVisible(HWND window, bool visible) {
  RequireWindow(window, "SetWindowVisible").visible = visible;
}

void SetWindowEnabled(HWND window, bool enabled) {
  RequireWindow(window, "SetWindowEnabled").enabled = enabled;
}

bool WindowVisible(HWND window) {
  detail::Window* w = FindWindow(window);
  return w && w->visible;
}

std::vector<HWND> Windows() {
  std::vector<HWND> handles;
  for (const auto& w : State().windows) handles.push_back(w.handle);
  return handles;
}

void SetForeground(HWND window) {
  if (window != nullptr) {
    RequireWindow(window, "SetForeground");
    RaiseToTop(window);
  }
  State().foreground = window;
}

HWND Foreground() { return State().foreground; }

void RefuseForeground(bool refuse) { State().refuseForeground = refuse; }

void RefuseInput(bool refuse) { State().refuseInput = refuse; }

void RefuseNextInputAfter(std::size_t inserted) { State().nextInputInserted = inserted; }

void SetForegroundSettleTime(DWORD ms) { State().foregroundSettleTime = ms; }

}  // namespace sim

HWND GetForegroundWindow() {
  const auto& s = State();
  if (s.foregroundSettleTime != 0 && s.clock - s.foregroundChangedAt < s.foregroundSettleTime) return nullptr;
  return s.foreground;
}

BOOL IsWindow(HWND hWnd) { return FindWindow(hWnd) != nullptr; }

BOOL IsWindowVisible(HWND hWnd) { return sim::WindowVisible(hWnd); }

BOOL IsWindowEnabled(HWND hWnd) {
  sim::detail::Window* w = FindWindow(hWnd);
  return w && w->enabled;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId) {
  sim::detail::Window* w = FindWindow(hWnd);
  if (lpdwProcessId) *lpdwProcessId = w ? w->processId : 0;
  return w ? w->threadId : 0;
}

BOOL SetForegroundWindow(HWND hWnd) {
  auto& s = State();
  sim::detail::Window* w = FindWindow(hWnd);
  if (w == nullptr || s.refuseForeground) return FALSE;
  RaiseToTop(hWnd);
  if (s.foreground == hWnd) return TRUE;
  s.foreground = hWnd;
  s.foregroundChangedAt = s.clock;
  sim::Event event{};
  event.kind = sim::EventKind::Foreground;
  event.window = hWnd;
  event.title = FindWindow(hWnd)->title;  // not w: raising moved the windows, w now holds another
  sim::detail::Record(std::move(event));
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  // The walk goes over the windows that existed when it began; a window that the callback
  // destroys is not visited afterwards, one that it creates is not visited at all.
  const std::vector<HWND> snapshot = sim::Windows();
  BOOL result = TRUE;
  for (HWND window : snapshot) {
    if (!IsWindow(window)) continue;
    result = lpEnumFunc(window, lParam);
    if (!result) break;
  }
  return result;
}

namespace {

// As the system copies a window's text or class: cut to the buffer, always terminated.
int CopyCut(const std::string& text, LPSTR buffer, int size) {
  const std::size_t copied = std::min<std::size_t>(text.size(), std::size_t(size - 1));
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return int(copied);
}

}  // namespace

int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  sim::detail::Window* w = FindWindow(hWnd);
  return CopyCut(w ? w->title : std::string(), lpString, nMaxCount);
}

int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
  if (lpClassName == nullptr || nMaxCount <= 0) return 0;
  sim::detail::Window* w = FindWindow(hWnd);
  return CopyCut(w ? w->className : std::string(), lpClassName, nMaxCount);
}

// The title is kept in the ANSI code page; the wide one is its conversion, as the platform's is
// for a window made with the narrow calls, unless a wide title was set.
int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  sim::detail::Window* w = FindWindow(hWnd);
  if (w != nullptr && !w->wideTitle.empty()) {
    const std::size_t units = std::min<std::size_t>(w->wideTitle.size(), std::size_t(nMaxCount - 1));
    std::copy(w->wideTitle.begin(), w->wideTitle.begin() + units, lpString);
    lpString[units] = u'\0';
    return int(units);
  }
  const std::size_t copied = w ? std::min<std::size_t>(w->title.size(), std::size_t(nMaxCount - 1)) : 0;
  if (copied > 0) MultiByteToWideChar(CP_ACP, 0, w->title.data(), int(copied), lpString, int(copied));
  lpString[copied] = u'\0';
  return int(copied);
}

int lstrlenA(LPCSTR lpString) { return lpString ? int(std::strlen(lpString)) : 0; }
