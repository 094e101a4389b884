/*
 * Finds windows of another process, reads their contents and sends them real mouse clicks. The
 * searches run an enumeration callback over a record or list of handles on the caller's stack.
 * Texts and list view data are asked for by messages with a time-out, so a hung target costs a
 * bounded wait per message. The list view readers also need a buffer inside the target's process,
 * because the control follows pointers in its own address space.
 */
#include "DemoWindows.h"

#include <commctrl.h>

#include <exception>

namespace demo_windows {

namespace {

struct TopLevelSearch {
  std::string title;
  DWORD process;
  HWND found;
};

// Returning FALSE ends the enumeration, so the first match stays in found; without a match found
// keeps its initial null. The buffer cuts titles to 511 characters, so a longer wanted title
// cannot match.
BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<TopLevelSearch*>(param);
  char title[512] = {};
  GetWindowTextA(window, title, sizeof title);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (search->title == title && (search->process == 0 || search->process == owner)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

struct ChildSearch {
  std::string className;
  std::string text;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  // The class is compared first, ignoring case, so that only windows of the wanted class are sent
  // a message.
  if (!search->className.empty() && lstrcmpiA(name, search->className.c_str()) != 0) return TRUE;
  if (!search->text.empty()) {
    char text[512] = {};
    DWORD_PTR length = 0;
    // The return value tells whether the window answered at all; one that stays silent for 2
    // seconds is passed over and the search goes on.
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                             2000, &length) ||
        search->text != text) {
      return TRUE;
    }
  }
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindTopLevel(const std::string& title, DWORD process) {
  TopLevelSearch search{title, process, nullptr};
  EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindChild(HWND parent, const std::string& className, const std::string& text) {
  ChildSearch search{className, text, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Collects all descendants first and reads their texts after the enumeration has ended. Unlike in
// FindChild, an empty className matches nothing here, while an empty part matches the first window
// of the class.
HWND FindChildContaining(HWND parent, const std::string& className, const std::string& part) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    if (lstrcmpiA(ClassName(child).c_str(), className.c_str()) == 0 &&
        WindowText(child).find(part) != std::string::npos) {
      return child;
    }
  }
  return nullptr;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string WindowText(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  // WM_GETTEXTLENGTH leaves out the terminator but WM_GETTEXT counts it in the buffer size: for
  // "abc" length is 3 and the buffer 4.
  std::string text(length + 1, '\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 5000, &got)) {
    return {};
  }
  // Trims to the characters really copied, which drops the terminator and copes with a text that
  // became shorter between the two messages.
  text.resize(got);
  return text;
}

// Returns -1 when the control does not answer, which keeps that case apart from an empty list; the
// row loop in ListViewRows then runs zero times.
int ListViewCount(HWND listView) {
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutA(listView, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count)) return -1;
  return static_cast<int>(count);
}

namespace {

// Memory in another process, freed again when it goes.
class RemoteBuffer {
 public:
  RemoteBuffer(HANDLE process, SIZE_T size) : process_(process) {
    address_ = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    // MEM_RELEASE demands size 0 and frees the whole reservation. The process handle is only
    // borrowed, so it must stay open until this destructor has run.
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  char* Address() const { return static_cast<char*>(address_); }

 private:
  HANDLE process_;
  void* address_ = nullptr;
};

}  // namespace

// Each cell takes three steps: write a request into the target, let the control fill in the text,
// copy the text back. The result is empty both for a list without rows and for a process that
// cannot be opened. The item structure is copied byte for byte, so both processes must lay out
// LVITEMA alike.
std::vector<std::vector<std::string>> ListViewRows(HWND listView, int columns) {
  std::vector<std::vector<std::string>> rows;
  DWORD processId = 0;
  GetWindowThreadProcessId(listView, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return rows;
  {
    // The enclosing block destroys the remote buffer before CloseHandle below; freeing it needs
    // the handle.
    constexpr SIZE_T TextSize = 512;
    // The item description followed by its text buffer, both in the list view's process.
    RemoteBuffer remote(process, sizeof(LVITEMA) + TextSize);
    if (remote.Address()) {
      const int count = ListViewCount(listView);
      for (int row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
          LVITEMA item = {};
          item.mask = LVIF_TEXT;
          item.iItem = row;
          item.iSubItem = column;
          // An address in the list view's process, never to be dereferenced here. The text lies
          // directly behind the structure.
          item.pszText = remote.Address() + sizeof(LVITEMA);
          item.cchTextMax = TextSize;
          SIZE_T moved = 0;
          char text[TextSize] = {};
          DWORD_PTR length = 0;
          if (WriteProcessMemory(process, remote.Address(), &item, sizeof item, &moved) &&
              SendMessageTimeoutA(listView, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(remote.Address()),
                                  SMTO_ABORTIFHUNG, 5000, &length) &&
              ReadProcessMemory(process, remote.Address() + sizeof(LVITEMA), text, TextSize, &moved)) {
            text[TextSize - 1] = '\0';
            cells.emplace_back(text);
          } else {
            // A failed cell still takes its place, so that later cells keep their column index.
            cells.emplace_back("<unreadable>");
          }
        }
        rows.push_back(std::move(cells));
      }
    }
  }
  CloseHandle(process);
  return rows;
}

std::vector<ListViewColumn> ListViewColumns(HWND listView) {
  std::vector<ListViewColumn> columns;
  DWORD processId = 0;
  GetWindowThreadProcessId(listView, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return columns;
  {
    constexpr SIZE_T TextSize = 256;
    RemoteBuffer remote(process, sizeof(LVCOLUMNA) + TextSize);
    // No column count is asked for: the loop ends at the first index for which LVM_GETCOLUMNA
    // reports no column, or when a step fails. The columns read until then are kept.
    for (int index = 0; remote.Address(); ++index) {
      LVCOLUMNA column = {};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      column.pszText = remote.Address() + sizeof(LVCOLUMNA);
      column.cchTextMax = TextSize;
      SIZE_T moved = 0;
      char text[TextSize] = {};
      DWORD_PTR found = 0;
      if (!WriteProcessMemory(process, remote.Address(), &column, sizeof column, &moved) ||
          !SendMessageTimeoutA(listView, LVM_GETCOLUMNA, index, reinterpret_cast<LPARAM>(remote.Address()),
                               SMTO_ABORTIFHUNG, 5000, &found) ||
          !found || !ReadProcessMemory(process, remote.Address(), &column, sizeof column, &moved) ||
          !ReadProcessMemory(process, remote.Address() + sizeof(LVCOLUMNA), text, TextSize, &moved)) {
        break;
      }
      text[TextSize - 1] = '\0';
      // Only the alignment bits are kept: LVCFMT_RIGHT combined with LVCFMT_IMAGE comes out as
      // LVCFMT_RIGHT.
      columns.push_back({text, column.cx, column.fmt & LVCFMT_JUSTIFYMASK});
    }
  }
  CloseHandle(process);
  return columns;
}

RECT PlaceInParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // Maps the rectangle as two points, from the screen to the parent. With the parent's client area
  // at (100, 200), the screen rectangle (110, 220, 190, 245) becomes (10, 20, 90, 45), returned as
  // 10, 20, 80, 25.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void ClickCentre(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int x = (rect.left + rect.right) / 2;
  const int y = (rect.top + rect.bottom) / 2;
  // The button events below carry no position and act wherever the cursor is, so the move must
  // come first.
  SetCursorPos(x, y);
  Sleep(100);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  Sleep(50);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

// WindowFromPoint passes over hidden and disabled windows, so the wait also lasts until the window
// is shown and enabled. The centre is taken once, before the wait: the window must not move
// meanwhile.
bool ClickCentreOnceUncovered(HWND window, std::chrono::milliseconds bound) {
  RECT place;
  GetWindowRect(window, &place);
  const POINT centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  if (!WaitUntil([&] { return WindowFromPoint(centre) == window; }, bound)) return false;
  ClickCentre(window);
  return true;
}

// Reads what is really on the screen, including another window that covers this place. A point off
// the screen gives CLR_INVALID.
COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

std::unique_ptr<ChildProcess> StartProgram(const std::string& path, const std::string& arguments) {
  try {
    auto started = std::make_unique<ChildProcess>(Quoted(path) + (arguments.empty() ? "" : " " + arguments));
    // The outcome of this wait of up to 30 seconds is not checked, so a non-null result means that
    // the program started, not that its window is up; callers wait for the window themselves.
    WaitForInputIdle(started->Handle(), 30000);
    return started;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace demo_windows
