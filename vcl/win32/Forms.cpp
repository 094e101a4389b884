#include "vcl/win32/Forms.h"

#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>

#include "vcl/FormFile.h"
#include "vcl/SysUtils.h"
#include "vcl/win32/StandardControls.h"
#include "vcl/win32/StdCtrls.h"
#include "vcl/win32/WindowClasses.h"

namespace {
// The first control in tab order, among container's and their children, that can take the focus.
TWindowedControl* FirstTabStop(TWindowedControl* container) {
  for (int i = 0; i < container->ControlCount(); ++i) {
    TWindowedControl* child = container->Controls(i);
    if (!child->CanFocus()) continue;
    if (child->TabStop() && child->HandleAllocated()) return child;
    if (TWindowedControl* inner = FirstTabStop(child)) return inner;
  }
  return nullptr;
}

template <class Button>
Button* FindButton(TWindowedControl* container, bool (Button::*flag)() const) {
  for (int i = 0; i < container->ControlCount(); ++i) {
    TWindowedControl* child = container->Controls(i);
    if (auto* button = dynamic_cast<Button*>(child); button && (button->*flag)() && button->CanFocus()) return button;
    if (Button* inner = FindButton(child, flag)) return inner;
  }
  return nullptr;
}
}  // namespace

TShiftState KeyboardShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift << ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
  return shift;
}

TForm::TForm(TComponent* AOwner) : TWindowedControl(AOwner) {
  FVisible = false;
  FParentFont = false;
  FWidth = 320;
  FHeight = 240;
}

TForm::~TForm() {
  Application->RemoveForm(this);
  DestroyHandle();
}

void TForm::InitializeForm() {
  if (FInitialized) return;
  AnsiString resourceName = AnsiUpperCase(ClassName());
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC resource = FindResourceA(module, resourceName.c_str(), reinterpret_cast<LPCSTR>(RT_RCDATA));
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (!bytes)
    throw EFormFileError(ClassName() + ": no form file: the program has no resource \"" + resourceName + "\"");
  InitializeForm(AnsiString(bytes, static_cast<int>(SizeofResource(module, resource))), ClassName());
}

void TForm::InitializeForm(const AnsiString& formText, const AnsiString& sourceName) {
  if (FInitialized) throw Exception(ClassName() + ": the form file has been read already");
  ReadFormText(formText, sourceName);
  FInitialized = true;
  NumberTabOrder();
  Handle();
  if (FOnCreate) FOnCreate(this);
}

void TForm::ReadFormText(const AnsiString& formText, const AnsiString& sourceName) {
  RegisterStandardControls();
  ReadComponentText(formText, *this, sourceName);
}

void TForm::CreateParams(TCreateParams& params) {
  params.WindowClass = FormWindowClass();
  params.ExStyle = WS_EX_CONTROLPARENT;
  params.Style = WS_CLIPCHILDREN;
  switch (FBorderStyle) {
    case bsNone:
      params.Style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      params.Style |= WS_CAPTION | WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      params.Style |= WS_CAPTION | WS_DLGFRAME;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
  if (FBorderStyle != bsNone && (FBorderIcons & BorderIconBit(biSystemMenu))) {
    params.Style |= WS_SYSMENU;
    if (FBorderStyle != bsDialog && FBorderStyle != bsToolWindow && FBorderStyle != bsSizeToolWin) {
      if (FBorderIcons & BorderIconBit(biMinimize)) params.Style |= WS_MINIMIZEBOX;
      if (FBorderIcons & BorderIconBit(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
    }
  }
  // A client size asked for before the window existed gives the frame its outer size.
  if (FClientWidth >= 0 || FClientHeight >= 0) {
    RECT r = {0, 0, FClientWidth >= 0 ? FClientWidth : 0, FClientHeight >= 0 ? FClientHeight : 0};
    AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    if (FClientWidth >= 0) FWidth = r.right - r.left;
    if (FClientHeight >= 0) FHeight = r.bottom - r.top;
  }
}

void TForm::CreateWnd() {
  FClientWidth = FClientHeight = -1;
}

void TForm::DestroyWnd() {
  TWindowedControl::DestroyWnd();
  RECT r;
  GetWindowRect(Handle(), &r);
  FLeft = r.left;
  FTop = r.top;
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
  FToolTip = nullptr;
}

void TForm::BoundsChanged() {}

int TForm::ClientWidth() const {
  if (HandleAllocated()) {
    RECT r;
    GetClientRect(const_cast<TForm*>(this)->Handle(), &r);
    return r.right;
  }
  return FClientWidth >= 0 ? FClientWidth : FWidth;
}

int TForm::ClientHeight() const {
  if (HandleAllocated()) {
    RECT r;
    GetClientRect(const_cast<TForm*>(this)->Handle(), &r);
    return r.bottom;
  }
  return FClientHeight >= 0 ? FClientHeight : FHeight;
}

void TForm::SetClientWidth(int value) {
  if (!HandleAllocated()) {
    FClientWidth = value;
    return;
  }
  SetWidth(Width() + value - ClientWidth());
}

void TForm::SetClientHeight(int value) {
  if (!HandleAllocated()) {
    FClientHeight = value;
    return;
  }
  SetHeight(Height() + value - ClientHeight());
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  FBorderStyle = value;
  if (HandleAllocated()) {
    TCreateParams params;
    CreateParams(params);
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, params.ExStyle);
    ApplyStyle(params.Style, ~params.Style & ~(WS_VISIBLE | WS_DISABLED));
  }
}

void TForm::SetBorderIcons(TBorderIcons value) {
  FBorderIcons = value;
  if (HandleAllocated()) SetBorderStyle(FBorderStyle);
}

void TForm::SetVisible(bool value) {
  if (value && !FInitialized) InitializeForm();
  bool was = HandleAllocated() && IsWindowVisible(Handle());
  if (value && !was && FOnShow) {
    try {
      FOnShow(this);
    } catch (const std::exception& error) {
      Application->HandleException(error);
    }
  }
  if (!value && was && FOnHide) {
    try {
      FOnHide(this);
    } catch (const std::exception& error) {
      Application->HandleException(error);
    }
  }
  TWindowedControl::SetVisible(value);
  if (value) Handle();
}

void TForm::Show() {
  SetVisible(true);
  SetForegroundWindow(Handle());
  BringWindowToTop(Handle());
}

void TForm::Close() {
  TCloseAction action = caHide;
  DoClose(action);
}

void TForm::DoClose(TCloseAction& action) {
  if (FOnClose) FOnClose(this, action);
  if (action == caNone) return;
  if (this == Application->MainForm()) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caMinimize:
      ShowWindow(Handle(), SW_MINIMIZE);
      break;
    case caFree:
      Hide();
      PostMessageA(Handle(), CM_RELEASE, 0, 0);
      break;
    default:
      Hide();
      break;
  }
}

bool TForm::PreviewKeyDown(WORD& key) {
  if (!FKeyPreview) return false;
  return RaiseKeyDown(key);
}

bool TForm::RaiseKeyDown(WORD& key) {
  if (FOnKeyDown) FOnKeyDown(this, key, KeyboardShiftState());
  return key == 0;
}

HWND TForm::ToolTipWindow() {
  if (!FToolTip && HandleAllocated()) {
    FToolTip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  }
  return FToolTip;
}

void TForm::FocusActiveControl() {
  TWindowedControl* target = FActiveControl;
  if (!target || !target->HandleAllocated() || !target->CanFocus() || GetParentForm(target) != this)
    target = FirstTabStop(this);
  FActiveControl = target;
  if (target) ::SetFocus(target->Handle());
}

void TForm::RememberFocus() {
  HWND focus = GetFocus();
  if (focus && IsChild(Handle(), focus)) {
    for (HWND w = focus; w && w != Handle(); w = GetParent(w)) {
      if (TWindowedControl* control = FromHandle(w)) {
        FActiveControl = control;
        break;
      }
    }
  }
}

void TForm::MoveFocus(bool backwards) {
  HWND next = GetNextDlgTabItem(Handle(), GetFocus(), backwards);
  if (!next) return;
  ::SetFocus(next);
  if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
}

void TForm::PressButton(bool defaultButton) {
  TButton* button = FindButton<TButton>(this, defaultButton ? &TButton::Default : &TButton::Cancel);
  if (button) button->Click();
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(Handle(), &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, BackgroundBrush());
      return 1;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        RememberFocus();
        break;
      }
      if (!HIWORD(wParam)) {
        FocusActiveControl();
        if (FActiveControl) return 0;
      }
      break;
    case WM_SETFOCUS:
      FocusActiveControl();
      return 0;
    case WM_NEXTDLGCTL:
      if (LOWORD(lParam)) {
        ::SetFocus(reinterpret_cast<HWND>(wParam));
      } else if (wParam) {
        MoveFocus(true);
      } else {
        MoveFocus(false);
      }
      return 0;
    case WM_COMMAND:
      if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        PressButton(LOWORD(wParam) == IDOK);
        return 0;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      WORD key = static_cast<WORD>(wParam);
      if (RaiseKeyDown(key)) return 0;
      wParam = key;
      break;
    }
  }
  return DefaultHandler(message, wParam, lParam);
}

const TClassInfo& TForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TForm, TWindowedControl>("TForm", [](auto& p) {
    p.DefineStringProperty("Caption", &TForm::Caption, &TForm::SetCaption);
    p.DefineIntegerProperty("ClientWidth", NoDefault, &TForm::ClientWidth, &TForm::SetClientWidth);
    p.DefineIntegerProperty("ClientHeight", NoDefault, &TForm::ClientHeight, &TForm::SetClientHeight);
    p.DefineEnumProperty("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
                         bsSizeable, &TForm::BorderStyle, &TForm::SetBorderStyle);
    p.DefineSetProperty("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
                        BorderIconBit(biSystemMenu) | BorderIconBit(biMinimize) | BorderIconBit(biMaximize),
                        &TForm::BorderIcons, &TForm::SetBorderIcons);
    p.DefineIntegerProperty("Color", clBtnFace, &TForm::Color, &TForm::SetColor, ColorIdents());
    p.DefineBooleanProperty("KeyPreview", false, &TForm::KeyPreview, &TForm::SetKeyPreview);
    p.DefineIntegerProperty("PixelsPerInch", 96, &TForm::PixelsPerInch, &TForm::SetPixelsPerInch);
    p.DefineIntegerProperty("TextHeight", 13, &TForm::TextHeight, &TForm::SetTextHeight);
    p.DefineEventProperty("OnCreate", &TForm::OnCreate, &TForm::SetOnCreate);
    p.DefineEventProperty("OnShow", &TForm::OnShow, &TForm::SetOnShow);
    p.DefineEventProperty("OnHide", &TForm::OnHide, &TForm::SetOnHide);
    p.DefineEventProperty("OnClose", &TForm::OnClose, &TForm::SetOnClose);
    p.DefineEventProperty("OnKeyDown", &TForm::OnKeyDown, &TForm::SetOnKeyDown);
  });
  return info;
}
