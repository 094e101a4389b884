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
    control->handle_ = window;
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
  font_.OnChange = [this] {
    if (!applyingParentFont_) parentFont_ = false;
    FontChanged();
  };
}

TWindowedControl::~TWindowedControl() {
  for (TWindowedControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
  DestroyHandle();
  if (parent_) parent_->DetachChild(this);
  if (brush_) DeleteObject(brush_);
}

TWindowedControl* TWindowedControl::FromHandle(HWND window) {
  auto found = ControlMap().find(window);
  return found == ControlMap().end() ? nullptr : found->second;
}

HWND TWindowedControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TWindowedControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (tabStop_) params.Style |= WS_TABSTOP;
  if (!enabled_) params.Style |= WS_DISABLED;
}

void TWindowedControl::CreateHandle() {
  EnsureCommonControls();
  TCreateParams params;
  CreateParams(params);
  HWND parentWindow = nullptr;
  if (params.Style & WS_CHILD) {
    if (!parent_) throw Exception("Control '" + Name() + "' has no parent window");
    parentWindow = parent_->Handle();
    if (handle_) return;  // the parent created its children, this one among them
  }
  if (visible_) params.Style |= WS_VISIBLE;
  bool ownClass = params.WindowClass == FormWindowClass() || params.WindowClass == PanelWindowClass();
  if (!id_ && (params.Style & WS_CHILD)) id_ = nextControlId++;
  TWindowedControl* outer = creating;
  creating = ownClass ? this : nullptr;
  HWND window = CreateWindowExA(params.ExStyle, params.WindowClass, text_.c_str(), params.Style, left_, top_,
                                width_, height_, parentWindow,
                                (params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  creating = outer;
  if (!window) {
    handle_ = nullptr;
    throw Exception("Cannot create the window of '" + Name() + "' (" + params.WindowClass + ")");
  }
  handle_ = window;
  ControlMap()[window] = this;
  if (ownClass) {
    classProc_ = DefWindowProcA;
  } else {
    classProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)));
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
  CreateWnd();
  for (TWindowedControl* child : controls_) {
    if (!child->handle_) child->CreateHandle();
  }
  ArrangeTabOrder();
  UpdateToolTip();
}

void TWindowedControl::CreateWnd() {}

void TWindowedControl::DestroyWnd() { text_ = Text(); }

void TWindowedControl::DestroyHandle() {
  if (!handle_) return;
  for (TWindowedControl* child : controls_) child->DestroyHandle();
  DestroyWnd();
  HWND window = handle_;
  // The window goes without calling back into a control that is being destroyed.
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_ ? classProc_ : DefWindowProcA));
  ControlMap().erase(window);
  handle_ = nullptr;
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
      if (TForm* form = GetParentForm(this); form && form != this) form->activeControl_ = this;
      break;
    case WM_NCDESTROY: {
      // Destroyed with its parent window: forget the handle, keep the object.
      LRESULT result = WndProc(message, wParam, lParam);
      if (handle_) {
        text_ = AnsiString();
        ControlMap().erase(handle_);
        handle_ = nullptr;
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
  if (classProc_) return CallWindowProcA(classProc_, handle_, message, wParam, lParam);
  return DefWindowProcA(handle_, message, wParam, lParam);
}

void TWindowedControl::CommandNotify(WORD) {}

bool TWindowedControl::Notify(NMHDR&, LRESULT&) { return false; }

void TWindowedControl::Click() {
  if (onClick_) onClick_(this);
}

HBRUSH TWindowedControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color()));
  SetBkColor(dc, ColorToRGB(EffectiveColor()));
  return BackgroundBrush();
}

HBRUSH TWindowedControl::BackgroundBrush() {
  TColor color = EffectiveColor();
  if (brush_ && brushColor_ != color) {
    DeleteObject(brush_);
    brush_ = nullptr;
  }
  if (!brush_) {
    brush_ = CreateSolidBrush(ColorToRGB(color));
    brushColor_ = color;
  }
  return brush_;
}

TColor TWindowedControl::EffectiveColor() const {
  if (parentColor_ && parent_) return parent_->EffectiveColor();
  return color_;
}

void TWindowedControl::SetParentComponent(TComponent* parent) {
  TWindowedControl* control = dynamic_cast<TWindowedControl*>(parent);
  if (parent && !control)
    throw Exception("'" + Name() + "' cannot be placed inside " + parent->ClassName() + " '" + parent->Name() + "'");
  SetParent(control);
}

void TWindowedControl::SetParent(TWindowedControl* parent) {
  if (parent == parent_) return;
  for (TWindowedControl* p = parent; p; p = p->parent_) {
    if (p == this) throw Exception("A control cannot be placed inside itself");
  }
  if (parent_) {
    parent_->DetachChild(this);
    DestroyHandle();
  }
  parent_ = nullptr;
  if (parent) parent->AttachChild(this);
}

void TWindowedControl::AttachChild(TWindowedControl* child) {
  child->parent_ = this;
  controls_.push_back(child);
  if (child->parentFont_) child->ParentFontChanged();
  SortControls();
  if (handle_) {
    child->CreateHandle();
    ArrangeTabOrder();
  }
}

void TWindowedControl::DetachChild(TWindowedControl* child) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), child), controls_.end());
  child->parent_ = nullptr;
}

int TWindowedControl::TabOrder() const {
  if (!parent_) return tabOrder_;
  auto& siblings = parent_->controls_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TWindowedControl::SetTabOrder(int value) {
  tabOrder_ = value < 0 ? -1 : value;
  tabOrderStamp_ = ++nextTabOrderStamp;
  if (parent_) parent_->SortControls();
}

void TWindowedControl::SortControls() {
  std::stable_sort(controls_.begin(), controls_.end(), [](const TWindowedControl* a, const TWindowedControl* b) {
    int ka = a->tabOrder_ < 0 ? INT_MAX : a->tabOrder_;
    int kb = b->tabOrder_ < 0 ? INT_MAX : b->tabOrder_;
    if (ka != kb) return ka < kb;
    return ka != INT_MAX && a->tabOrderStamp_ > b->tabOrderStamp_;
  });
  // While a form file is read, the wishes stay as written: later lines may still fill gaps.
  TForm* form = GetParentForm(this);
  if (!form || form->Initialized()) NumberTabOrder();
  if (handle_) ArrangeTabOrder();
}

void TWindowedControl::NumberTabOrder() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->tabOrder_ = static_cast<int>(i);
    controls_[i]->NumberTabOrder();
  }
}

void TWindowedControl::ArrangeTabOrder() {
  // Dialog navigation walks the child windows in their stacking order.
  HWND previous = HWND_TOP;
  for (TWindowedControl* child : controls_) {
    if (!child->handle_) continue;
    SetWindowPos(child->handle_, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = child->handle_;
  }
}

int TWindowedControl::Left() const {
  if (!handle_) return left_;
  RECT r;
  GetWindowRect(handle_, &r);
  if (parent_ && (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD)) MapWindowPoints(nullptr, parent_->handle_, reinterpret_cast<POINT*>(&r), 2);
  return r.left;
}

int TWindowedControl::Top() const {
  if (!handle_) return top_;
  RECT r;
  GetWindowRect(handle_, &r);
  if (parent_ && (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD)) MapWindowPoints(nullptr, parent_->handle_, reinterpret_cast<POINT*>(&r), 2);
  return r.top;
}

int TWindowedControl::Width() const {
  if (!handle_) return width_;
  RECT r;
  GetWindowRect(handle_, &r);
  return r.right - r.left;
}

int TWindowedControl::Height() const {
  if (!handle_) return height_;
  RECT r;
  GetWindowRect(handle_, &r);
  return r.bottom - r.top;
}

void TWindowedControl::SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
void TWindowedControl::SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
void TWindowedControl::SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TWindowedControl::SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TWindowedControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (handle_) MoveWindow(handle_, left, top, width, height, TRUE);
  BoundsChanged();
}

AnsiString TWindowedControl::Text() const {
  if (!handle_) return text_;
  int length = GetWindowTextLengthA(handle_);
  AnsiString text;
  text.SetLength(length);
  if (length > 0) {
    int got = GetWindowTextA(handle_, text.data(), length + 1);
    text.SetLength(got);
  }
  return text;
}

void TWindowedControl::SetText(const AnsiString& value) {
  text_ = value;
  if (handle_) SetWindowTextA(handle_, value.c_str());
}

void TWindowedControl::SetVisible(bool value) {
  visible_ = value;
  if (handle_) ShowWindow(handle_, value ? SW_SHOW : SW_HIDE);
}

void TWindowedControl::SetEnabled(bool value) {
  enabled_ = value;
  if (handle_) EnableWindow(handle_, value);
}

void TWindowedControl::SetTabStop(bool value) {
  tabStop_ = value;
  if (handle_) ApplyStyle(value ? WS_TABSTOP : 0, value ? 0 : WS_TABSTOP);
}

LONG_PTR TWindowedControl::WindowStyle() const { return handle_ ? GetWindowLongPtrA(handle_, GWL_STYLE) : 0; }

void TWindowedControl::ApplyStyle(DWORD add, DWORD remove) {
  if (!handle_) return;
  LONG_PTR style = (GetWindowLongPtrA(handle_, GWL_STYLE) & ~static_cast<LONG_PTR>(remove)) | add;
  SetWindowLongPtrA(handle_, GWL_STYLE, style);
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Invalidate();
}

void TWindowedControl::SetColor(TColor value) {
  color_ = value;
  parentColor_ = false;
  ColorChanged();
}

void TWindowedControl::SetParentColor(bool value) {
  parentColor_ = value;
  ColorChanged();
}

void TWindowedControl::ColorChanged() {
  Invalidate();
  for (TWindowedControl* child : controls_) {
    if (child->parentColor_) child->ColorChanged();
  }
}

void TWindowedControl::ParentColorChanged() { ColorChanged(); }

void TWindowedControl::SetParentFont(bool value) {
  parentFont_ = value;
  if (value) ParentFontChanged();
}

void TWindowedControl::ParentFontChanged() {
  if (!parent_) return;
  applyingParentFont_ = true;
  font_.Assign(parent_->font_);
  applyingParentFont_ = false;
  parentFont_ = true;
}

void TWindowedControl::FontChanged() {
  if (handle_) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), TRUE);
  for (TWindowedControl* child : controls_) {
    if (child->parentFont_) child->ParentFontChanged();
  }
}

void TWindowedControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TWindowedControl::SetHint(const AnsiString& value) {
  hint_ = value;
  UpdateToolTip();
}

void TWindowedControl::SetShowHint(bool value) {
  showHint_ = value;
  UpdateToolTip();
}

void TWindowedControl::UpdateToolTip() {
  if (!handle_ || !(GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD)) return;
  TForm* form = GetParentForm(this);
  if (!form) return;
  HWND tip = form->ToolTipWindow();
  if (!tip) return;
  TTTOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form->handle_;
  info.uId = reinterpret_cast<UINT_PTR>(handle_);
  SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  if (showHint_ && !hint_.IsEmpty()) {
    info.lpszText = const_cast<char*>(hint_.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  }
}

void TWindowedControl::SetFocus() {
  if (TForm* form = GetParentForm(this); form && form != this) form->activeControl_ = this;
  if (handle_ || parent_) ::SetFocus(Handle());
}

bool TWindowedControl::Focused() const { return handle_ && GetFocus() == handle_; }

bool TWindowedControl::CanFocus() const {
  for (const TWindowedControl* c = this; c; c = c->parent_) {
    if (!c->visible_ || !c->enabled_) return false;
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
