#include "tools/designer/PaletteWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr int buttonSize = 32;
constexpr int buttonGap = 4;
constexpr int firstButtonId = 100;

struct PaletteButton {
  std::string page;
  HWND button = nullptr;
  HBITMAP bitmap = nullptr;
};

// Owns the buttons' bitmaps, so that they go however the window ends or fails to open.
struct Palette {
  std::vector<std::string> pages;
  std::vector<PaletteButton> buttons;
  HWND tabs = nullptr;

  Palette() = default;
  Palette(const Palette&) = delete;
  Palette& operator=(const Palette&) = delete;
  ~Palette() {
    for (PaletteButton& b : buttons) DeleteObject(b.bitmap);
  }
};

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void ShowPage(Palette& palette, HWND window) {
  int selected = static_cast<int>(SendMessageA(palette.tabs, TCM_GETCURSEL, 0, 0));
  RECT area;
  GetClientRect(window, &area);
  SendMessageA(palette.tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  int x = area.left + buttonGap;
  for (PaletteButton& b : palette.buttons) {
    bool onPage = selected >= 0 && b.page == palette.pages[static_cast<std::size_t>(selected)];
    if (onPage) {
      SetWindowPos(b.button, HWND_TOP, x, area.top + buttonGap, buttonSize, buttonSize, SWP_SHOWWINDOW);
      x += buttonSize + buttonGap;
    } else {
      ShowWindow(b.button, SW_HIDE);
    }
  }
}

// Nothing in here throws: the palette's state is built before the window exists.
LRESULT CALLBACK PaletteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* palette = reinterpret_cast<Palette*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_SIZE:
      if (palette && palette->tabs) {
        MoveWindow(palette->tabs, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        ShowPage(*palette, window);
      }
      return 0;
    case WM_NOTIFY:
      if (palette && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) ShowPage(*palette, window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Each registered class's button bitmap, a resource of the package named for the class.
void LoadButtonBitmaps(Palette& palette, HMODULE package, const std::string& packageName,
                       const std::vector<Registration>& registrations) {
  for (const Registration& r : registrations) {
    std::string resource = UpperCase(r.className);
    auto bitmap = static_cast<HBITMAP>(LoadImageA(package, resource.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (!bitmap) throw std::runtime_error(packageName + " has no bitmap resource " + resource + " for " + r.className);
    palette.buttons.push_back({r.page, nullptr, bitmap});
  }
}

const char* RegisterPaletteClass(HINSTANCE instance) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = PaletteProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "TypomatDesignerPalette";
  RegisterClassA(&windowClass);
  return windowClass.lpszClassName;
}

HWND CreatePaletteWindow(Palette& palette, HINSTANCE instance, const std::string& packageName) {
  const char* windowClass = RegisterPaletteClass(instance);
  std::string title = "Component palette - " + packageName;
  HWND window = CreateWindowExA(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 420, 120, nullptr, nullptr,
                                instance, nullptr);
  if (!window) throw std::runtime_error("cannot create the palette window");
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&palette));
  return window;
}

// One tab for each page of the palette.
void AddPageTabs(Palette& palette, HWND window, HINSTANCE instance) {
  palette.tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 420, 120,
                                 window, nullptr, instance, nullptr);
  SendMessageA(palette.tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  for (std::size_t i = 0; i < palette.pages.size(); ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = palette.pages[i].data();
    SendMessageA(palette.tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

// One button for each registered class, hidden until its page is shown.
void AddButtons(Palette& palette, HWND window, HINSTANCE instance, const std::vector<Registration>& registrations) {
  for (std::size_t i = 0; i < palette.buttons.size(); ++i) {
    PaletteButton& b = palette.buttons[i];
    b.button = CreateWindowExA(0, "BUTTON", registrations[i].className.c_str(), WS_CHILD | BS_PUSHBUTTON | BS_BITMAP,
                               0, 0, buttonSize, buttonSize, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstButtonId + i)), instance, nullptr);
    SendMessageA(b.button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(b.bitmap));
  }
}

// Shown with its first page laid out, then run until it is closed.
void RunPaletteWindow(HWND window) {
  ShowWindow(window, SW_SHOWNORMAL);
  RECT client;
  GetClientRect(window, &client);
  SendMessageA(window, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

void ShowPalette(HMODULE package, const std::string& packageName, const std::vector<Registration>& registrations) {
  Palette palette;
  palette.pages = PagesOf(registrations);
  LoadButtonBitmaps(palette, package, packageName, registrations);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HWND window = CreatePaletteWindow(palette, instance, packageName);
  AddPageTabs(palette, window, instance);
  AddButtons(palette, window, instance, registrations);
  RunPaletteWindow(window);
}
