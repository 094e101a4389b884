#include "vcl/win32/WindowedControl.h"

#include <algorithm>
#include <climits>
#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>
#include <unordered_map>

#include "vcl/SysUtils.h"
#include "vcl/win32/Forms.h"
#include "vcl/win32/WindowClasses.h"

namespace {
// The controls behind the windows of this process. Window properties would be visible to
// other processes; a map of our own is not.
std::unordered_map<HWND, TWindowedControl*>& ControlMap() {
  static std::unordered_map<HWND, TWindowedControl*> map;
  return map;
}
// The control whose own-class window is being created: its first messages come before
// CreateWindowEx returns the handle.
TWindowedControl* creating = nullptr;

unsigned nextTabOrderStamp = 0;
int nextControlId = 100;  // clear of IDOK and IDCANCEL, which dialog navigation sends
}  // namespace

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindowedControl* control = TWindowedControl::FromHandle(window);
  if (!control && creating) {
    control = creating;
    control->FHandle = window;
    ControlMap()[window] = control;
  }
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  try {
    return control->Dispatch(message, wParam, lParam);
  } catch (const std::exception& error) {
    Application->HandleException(error);
  } catch (...) {
    Application->HandleUnknownException();
  }
  return 0;
}

TWindowedControl::TWindowedControl(TComponent* AOwner) : TWinControl(AOwner) {
  FFont.OnChange = [this] {
    if (!FApplyingParentFont) FParentFont = false;
    FontChanged();
  };
}

TWindowedControl::~TWindowedControl() {
  for (TWindowedControl* child : FControls) child->FParent = nullptr;
  FControls.clear();
  DestroyHandle();
  if (FParent) FParent->DetachChild(this);
  if (FBrush) DeleteObject(FBrush);
}

TWindowedControl* TWindowedControl::FromHandle(HWND window) {
  auto found = ControlMap().find(window);
  return found == ControlMap().end() ? nullptr : found->second;
}

HWND TWindowedControl::Handle() {
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TWindowedControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FTabStop) params.Style |= WS_TABSTOP;
  if (!FEnabled) params.Style |= WS_DISABLED;
}

void TWindowedControl::CreateHandle() {
  EnsureCommonControls();
  TCreateParams params;
  CreateParams(params);
  HWND parentWindow = nullptr;
  if (params.Style & WS_CHILD) {
    if (!FParent) throw Exception("Control '" + Name() + "' has no parent window");
    parentWindow = FParent->Handle();
    if (FHandle) return;  // the parent created its children, this one among them
  }
  if (FVisible) params.Style |= WS_VISIBLE;
  bool ownClass = params.WindowClass == FormWindowClass() || params.WindowClass == PanelWindowClass();
  if (!FId && (params.Style & WS_CHILD)) FId = nextControlId++;
  TWindowedControl* outer = creating;
  creating = ownClass ? this : nullptr;
  HWND window = CreateWindowExA(params.ExStyle, params.WindowClass, FText.c_str(), params.Style, FLeft, FTop,
                                FWidth, FHeight, parentWindow,
                                (params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(FId)) : nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  creating = outer;
  if (!window) {
    FHandle = nullptr;
    throw Exception("Cannot create the window of '" + Name() + "' (" + params.WindowClass + ")");
  }
  FHandle = window;
  ControlMap()[window] = this;
  if (ownClass) {
    FClassProc = DefWindowProcA;
  } else {
    FClassProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)));
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
  CreateWnd();
  for (TWindowedControl* child : FControls) {
    if (!child->FHandle) child->CreateHandle();
  }
  ArrangeTabOrder();
  UpdateToolTip();
}

void TWindowedControl::CreateWnd() {}

void TWindowedControl::DestroyWnd() { FText = Text(); }

void TWindowedControl::DestroyHandle() {
  if (!FHandle) return;
  for (TWindowedControl* child : FControls) child->DestroyHandle();
  DestroyWnd();
  HWND window = FHandle;
  // The window goes without calling back into a control that is being destroyed.
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FClassProc ? FClassProc : DefWindowProcA));
  ControlMap().erase(window);
  FHandle = nullptr;
  DestroyWindow(window);
}

LRESULT TWindowedControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam) {
        if (TWindowedControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
          child->CommandNotify(HIWORD(wParam));
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      if (TWindowedControl* child = FromHandle(header->hwndFrom)) {
        LRESULT result = 0;
        if (child->Notify(*header, result)) return result;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (TWindowedControl* child = FromHandle(reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(child->ControlColor(reinterpret_cast<HDC>(wParam)));
      break;
    case WM_SETFOCUS:
      if (TForm* form = GetParentForm(this); form && form != this) form->FActiveControl = this;
      break;
    case WM_NCDESTROY: {
      // Destroyed with its parent window: forget the handle, keep the object.
      LRESULT result = WndProc(message, wParam, lParam);
      if (FHandle) {
        FText = AnsiString();
        ControlMap().erase(FHandle);
        FHandle = nullptr;
      }
      return result;
    }
  }
  return WndProc(message, wParam, lParam);
}

LRESULT TWindowedControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandler(message, wParam, lParam);
}

LRESULT TWindowedControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (FClassProc) return CallWindowProcA(FClassProc, FHandle, message, wParam, lParam);
  return DefWindowProcA(FHandle, message, wParam, lParam);
}

void TWindowedControl::CommandNotify(WORD) {}

bool TWindowedControl::Notify(NMHDR&, LRESULT&) { return false; }

void TWindowedControl::Click() {
  if (FOnClick) FOnClick(this);
}

HBRUSH TWindowedControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(FFont.Color()));
  SetBkColor(dc, ColorToRGB(EffectiveColor()));
  return BackgroundBrush();
}

HBRUSH TWindowedControl::BackgroundBrush() {
  TColor color = EffectiveColor();
  if (FBrush && FBrushColor != color) {
    DeleteObject(FBrush);
    FBrush = nullptr;
  }
  if (!FBrush) {
    FBrush = CreateSolidBrush(ColorToRGB(color));
    FBrushColor = color;
  }
  return FBrush;
}

TColor TWindowedControl::EffectiveColor() const {
  if (FParentColor && FParent) return FParent->EffectiveColor();
  return FColor;
}

void TWindowedControl::SetParentComponent(TComponent* parent) {
  TWindowedControl* control = dynamic_cast<TWindowedControl*>(parent);
  if (parent && !control)
    throw Exception("'" + Name() + "' cannot be placed inside " + parent->ClassName() + " '" + parent->Name() + "'");
  SetParent(control);
}

void TWindowedControl::SetParent(TWindowedControl* parent) {
  if (parent == FParent) return;
  for (TWindowedControl* p = parent; p; p = p->FParent) {
    if (p == this) throw Exception("A control cannot be placed inside itself");
  }
  if (FParent) {
    FParent->DetachChild(this);
    DestroyHandle();
  }
  FParent = nullptr;
  if (parent) parent->AttachChild(this);
}

void TWindowedControl::AttachChild(TWindowedControl* child) {
  child->FParent = this;
  FControls.push_back(child);
  if (child->FParentFont) child->ParentFontChanged();
  SortControls();
  if (FHandle) {
    child->CreateHandle();
    ArrangeTabOrder();
  }
}

void TWindowedControl::DetachChild(TWindowedControl* child) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), child), FControls.end());
  child->FParent = nullptr;
}

int TWindowedControl::TabOrder() const {
  if (!FParent) return FTabOrder;
  auto& siblings = FParent->FControls;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TWindowedControl::SetTabOrder(int value) {
  FTabOrder = value < 0 ? -1 : value;
  FTabOrderStamp = ++nextTabOrderStamp;
  if (FParent) FParent->SortControls();
}

void TWindowedControl::SortControls() {
  std::stable_sort(FControls.begin(), FControls.end(), [](const TWindowedControl* a, const TWindowedControl* b) {
    int ka = a->FTabOrder < 0 ? INT_MAX : a->FTabOrder;
    int kb = b->FTabOrder < 0 ? INT_MAX : b->FTabOrder;
    if (ka != kb) return ka < kb;
    return ka != INT_MAX && a->FTabOrderStamp > b->FTabOrderStamp;
  });
  // While a form file is read, the wishes stay as written: later lines may still fill gaps.
  TForm* form = GetParentForm(this);
  if (!form || form->Initialized()) NumberTabOrder();
  if (FHandle) ArrangeTabOrder();
}

void TWindowedControl::NumberTabOrder() {
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    FControls[i]->FTabOrder = static_cast<int>(i);
    FControls[i]->NumberTabOrder();
  }
}

void TWindowedControl::ArrangeTabOrder() {
  // Dialog navigation walks the child windows in their stacking order.
  HWND previous = HWND_TOP;
  for (TWindowedControl* child : FControls) {
    if (!child->FHandle) continue;
    SetWindowPos(child->FHandle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = child->FHandle;
  }
}

int TWindowedControl::Left() const {
  if (!FHandle) return FLeft;
  RECT r;
  GetWindowRect(FHandle, &r);
  if (FParent && (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD)) MapWindowPoints(nullptr, FParent->FHandle, reinterpret_cast<POINT*>(&r), 2);
  return r.left;
}

int TWindowedControl::Top() const {
  if (!FHandle) return FTop;
  RECT r;
  GetWindowRect(FHandle, &r);
  if (FParent && (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD)) MapWindowPoints(nullptr, FParent->FHandle, reinterpret_cast<POINT*>(&r), 2);
  return r.top;
}

int TWindowedControl::Width() const {
  if (!FHandle) return FWidth;
  RECT r;
  GetWindowRect(FHandle, &r);
  return r.right - r.left;
}

int TWindowedControl::Height() const {
  if (!FHandle) return FHeight;
  RECT r;
  GetWindowRect(FHandle, &r);
  return r.bottom - r.top;
}

void TWindowedControl::SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
void TWindowedControl::SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
void TWindowedControl::SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TWindowedControl::SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TWindowedControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  if (FHandle) MoveWindow(FHandle, left, top, width, height, TRUE);
  BoundsChanged();
}

AnsiString TWindowedControl::Text() const {
  if (!FHandle) return FText;
  int length = GetWindowTextLengthA(FHandle);
  AnsiString text;
  text.SetLength(length);
  if (length > 0) {
    int got = GetWindowTextA(FHandle, text.data(), length + 1);
    text.SetLength(got);
  }
  return text;
}

void TWindowedControl::SetText(const AnsiString& value) {
  FText = value;
  if (FHandle) SetWindowTextA(FHandle, value.c_str());
}

void TWindowedControl::SetVisible(bool value) {
  FVisible = value;
  if (FHandle) ShowWindow(FHandle, value ? SW_SHOW : SW_HIDE);
}

void TWindowedControl::SetEnabled(bool value) {
  FEnabled = value;
  if (FHandle) EnableWindow(FHandle, value);
}

void TWindowedControl::SetTabStop(bool value) {
  FTabStop = value;
  if (FHandle) ApplyStyle(value ? WS_TABSTOP : 0, value ? 0 : WS_TABSTOP);
}

LONG_PTR TWindowedControl::WindowStyle() const { return FHandle ? GetWindowLongPtrA(FHandle, GWL_STYLE) : 0; }

void TWindowedControl::ApplyStyle(DWORD add, DWORD remove) {
  if (!FHandle) return;
  LONG_PTR style = (GetWindowLongPtrA(FHandle, GWL_STYLE) & ~static_cast<LONG_PTR>(remove)) | add;
  SetWindowLongPtrA(FHandle, GWL_STYLE, style);
  SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Invalidate();
}

void TWindowedControl::SetColor(TColor value) {
  FColor = value;
  FParentColor = false;
  ColorChanged();
}

void TWindowedControl::SetParentColor(bool value) {
  FParentColor = value;
  ColorChanged();
}

void TWindowedControl::ColorChanged() {
  Invalidate();
  for (TWindowedControl* child : FControls) {
    if (child->FParentColor) child->ColorChanged();
  }
}

void TWindowedControl::SetParentFont(bool value) {
  FParentFont = value;
  if (value) ParentFontChanged();
}

void TWindowedControl::ParentFontChanged() {
  if (!FParent) return;
  FApplyingParentFont = true;
  FFont.Assign(FParent->FFont);
  FApplyingParentFont = false;
  FParentFont = true;
}

void TWindowedControl::FontChanged() {
  if (FHandle) SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), TRUE);
  for (TWindowedControl* child : FControls) {
    if (child->FParentFont) child->ParentFontChanged();
  }
}

void TWindowedControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWindowedControl::SetHint(const AnsiString& value) {
  FHint = value;
  UpdateToolTip();
}

void TWindowedControl::SetShowHint(bool value) {
  FShowHint = value;
  UpdateToolTip();
}

void TWindowedControl::UpdateToolTip() {
  if (!FHandle || !(GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD)) return;
  TForm* form = GetParentForm(this);
  if (!form) return;
  HWND tip = form->ToolTipWindow();
  if (!tip) return;
  TTTOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form->FHandle;
  info.uId = reinterpret_cast<UINT_PTR>(FHandle);
  SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  if (FShowHint && !FHint.IsEmpty()) {
    info.lpszText = const_cast<char*>(FHint.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  }
}

void TWindowedControl::SetFocus() {
  if (TForm* form = GetParentForm(this); form && form != this) form->FActiveControl = this;
  if (FHandle || FParent) ::SetFocus(Handle());
}

bool TWindowedControl::CanFocus() const {
  for (const TWindowedControl* c = this; c; c = c->FParent) {
    if (!c->FVisible || !c->FEnabled) return false;
  }
  return true;
}

TForm* GetParentForm(TWindowedControl* control) {
  TWindowedControl* top = control;
  while (top && top->Parent()) top = top->Parent();
  return dynamic_cast<TForm*>(top);
}

const TClassInfo& TWindowedControl::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TWindowedControl, TWinControl>("TWindowedControl", [](auto& p) {
    p.DefineIntegerProperty("Left", NoDefault, &TWindowedControl::Left, &TWindowedControl::SetLeft);
    p.DefineIntegerProperty("Top", NoDefault, &TWindowedControl::Top, &TWindowedControl::SetTop);
    p.DefineIntegerProperty("Width", NoDefault, &TWindowedControl::Width, &TWindowedControl::SetWidth);
    p.DefineIntegerProperty("Height", NoDefault, &TWindowedControl::Height, &TWindowedControl::SetHeight);
    p.DefineStringProperty("Hint", &TWindowedControl::Hint, &TWindowedControl::SetHint);
    p.DefineBooleanProperty("Visible", true, &TWindowedControl::Visible, &TWindowedControl::SetVisible);
    p.DefineBooleanProperty("Enabled", true, &TWindowedControl::Enabled, &TWindowedControl::SetEnabled);
    p.DefineBooleanProperty("ShowHint", false, &TWindowedControl::ShowHint, &TWindowedControl::SetShowHint);
    p.DefineBooleanProperty("ParentShowHint", true, [](TWindowedControl&) { return true; },
                            [](TWindowedControl&, bool) {});
    p.DefineSubProperties("Font", [](TWindowedControl& c) { return c.Font(); });
    p.DefineBooleanProperty("ParentFont", true, &TWindowedControl::ParentFont, &TWindowedControl::SetParentFont);
    p.DefineIntegerProperty("TabOrder", -1, &TWindowedControl::TabOrder, &TWindowedControl::SetTabOrder);
    p.DefineEventProperty("OnClick", &TWindowedControl::OnClick, &TWindowedControl::SetOnClick);
  });
  return info;
}
