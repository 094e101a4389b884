// The Windows half of TApplication: forms, the message loop, error boxes, help.
#include <algorithm>
#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>

#include "vcl/Application.h"
#include "vcl/SysUtils.h"
#include "vcl/win32/Forms.h"
#include "vcl/win32/WindowClasses.h"

void TApplication::Initialize() { EnsureCommonControls(); }

void TApplication::Run() {
  if (!FMainForm) throw Exception("The application has no main form");
  try {
    FMainForm->Show();
  } catch (const std::exception& error) {
    HandleException(error);
  }
  MSG msg;
  while (!Terminated()) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      SetTerminated(true);
      break;
    }
    if (PreprocessMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DestroyForms();
}

bool TApplication::PreprocessMessage(MSG& msg) {
  if (!msg.hwnd) return false;
  if (msg.message == CM_RELEASE) {
    if (TForm* form = dynamic_cast<TForm*>(TWindowedControl::FromHandle(msg.hwnd))) {
      delete form;
      return true;
    }
    return false;
  }
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  TForm* form = dynamic_cast<TForm*>(TWindowedControl::FromHandle(root));
  if (!form) return false;
  // The form's own key handler sees the key first; the form itself when it has the focus.
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.hwnd != root) {
    try {
      WORD key = static_cast<WORD>(msg.wParam);
      if (form->PreviewKeyDown(key)) return true;
      msg.wParam = key;
    } catch (const std::exception& error) {
      HandleException(error);
      return true;
    } catch (...) {
      HandleUnknownException();
      return true;
    }
  }
  return IsDialogMessageA(root, &msg) != FALSE;
}

void TApplication::HandleException(const std::exception& error) {
  if (OnException) {
    try {
      OnException(nullptr, error);
      return;
    } catch (const std::exception& inner) {
      ShowException(inner);
      return;
    } catch (...) {
    }
  }
  ShowException(error);
}

void TApplication::HandleUnknownException() { HandleException(Exception("Unknown exception")); }

void TApplication::ShowException(const std::exception& error) {
  TForm* owner = ActiveForm();
  HWND window = owner && owner->HandleAllocated() && IsWindowVisible(owner->Handle()) ? owner->Handle() : nullptr;
  ::MessageBoxA(window, error.what(), Title().c_str(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const char* text, const char* caption, UINT flags) {
  TForm* owner = ActiveForm();
  HWND window = owner && owner->HandleAllocated() ? owner->Handle() : nullptr;
  return ::MessageBoxA(window, text, caption, flags);
}

AnsiString TApplication::ExeName() const {
  char path[MAX_PATH + 1] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return AnsiString(path, static_cast<int>(length));
}

AnsiString TApplication::Title() const {
  if (!FTitle.IsEmpty()) return FTitle;
  AnsiString name = ExeName();
  int slash = std::max(name.LastDelimiter('\\'), std::max(name.LastDelimiter('/'), name.LastDelimiter(':')));
  name = name.SubString(slash + 1, name.Length());
  int dot = name.LastDelimiter('.');
  return dot > 0 ? name.SubString(1, dot - 1) : name;
}

bool TApplication::HelpCommand(UINT command, ULONG_PTR data) {
  HWND window = FMainForm ? FMainForm->Handle() : nullptr;
  return WinHelpA(window, HelpFile.c_str(), command, data) != FALSE;
}

void TApplication::Terminate() { PostQuitMessage(0); }

TForm* TApplication::ActiveForm() const {
  if (HWND active = GetActiveWindow()) {
    if (TForm* form = dynamic_cast<TForm*>(TWindowedControl::FromHandle(GetAncestor(active, GA_ROOT)))) return form;
  }
  return FMainForm;
}

void TApplication::AddForm(TForm* form) {
  if (!FMainForm) FMainForm = form;
  FForms.push_back(form);
}

void TApplication::RemoveForm(TForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FMainForm == form) FMainForm = nullptr;
}

void TApplication::DestroyForms() {
  while (!FForms.empty()) delete FForms.back();
  FMainForm = nullptr;
}

void Beep() { MessageBeep(0); }
