#include "TestForms.h"

#include "tests/wine-support/WaitUntil.h"

void TTestForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  keys.push_back({Key, Shift, GetFocus()});
  for (WORD w : swallow) {
    if (w == Key) Key = 0;
  }
}

void TTestForm::FormShow(TObject*) { ++shows; }

void TTestForm::Button1Click(TObject*) {
  if (onButton1) onButton1();
}

void TTestForm::ExitButtonClick(TObject*) { ++exitClicks; }

const TClassInfo& TTestForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TTestForm, TForm>("TTestForm", [](auto& p) {
    p.DefineField("Heading", &TTestForm::Heading);
    p.DefineField("Edit1", &TTestForm::Edit1);
    p.DefineField("Memo1", &TTestForm::Memo1);
    p.DefineField("Button1", &TTestForm::Button1);
    p.DefineField("ExitButton", &TTestForm::ExitButton);
    p.DefineField("CheckBox1", &TTestForm::CheckBox1);
    p.DefineField("ListBox1", &TTestForm::ListBox1);
    p.DefineField("ListView1", &TTestForm::ListView1);
    p.DefineField("Panel1", &TTestForm::Panel1);
    p.DefineMethod("FormKeyDown", &TTestForm::FormKeyDown);
    p.DefineMethod("FormShow", &TTestForm::FormShow);
    p.DefineMethod("Button1Click", &TTestForm::Button1Click);
    p.DefineMethod("ExitButtonClick", &TTestForm::ExitButtonClick);
  });
  return info;
}

void TSecondForm::FormClose(TObject*, TCloseAction& Action) {
  ++closes;
  Action = action;
}

const TClassInfo& TSecondForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TSecondForm, TForm>("TSecondForm", [](auto& p) {
    p.DefineField("Edit1", &TSecondForm::Edit1);
    p.DefineMethod("FormClose", &TSecondForm::FormClose);
  });
  return info;
}

const TClassInfo& TBrokenForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TBrokenForm, TForm>("TBrokenForm", [](auto& p) {
    p.DefineField("Edit1", &TBrokenForm::Edit1);
  });
  return info;
}

const TClassInfo& TOrphanForm::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TOrphanForm, TForm>("TOrphanForm");
  return info;
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  return WaitUntil(
      [&] {
        Application->ProcessMessages();
        return done();
      },
      milliseconds(timeoutMs), milliseconds(10));
}

void PumpFor(int ms) {
  PumpUntil([] { return false; }, ms);
}

void HoldKey(BYTE vk) { keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), 0, 0); }

void ReleaseKey(BYTE vk) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), KEYEVENTF_KEYUP, 0);
}

void PressKey(BYTE vk) {
  HoldKey(vk);
  ReleaseKey(vk);
}

bool Activate(TForm& form) {
  form.Show();
  HWND window = form.Handle();
  return PumpUntil([&] {
    if (GetForegroundWindow() != window) SetForegroundWindow(window);
    return GetForegroundWindow() == window && GetActiveWindow() == window;
  });
}

std::string WindowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string WindowClass(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

namespace {
BOOL CALLBACK CountForm(HWND window, LPARAM counter) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() && WindowClass(window) == "TypomatForm") ++*reinterpret_cast<int*>(counter);
  return TRUE;
}
}  // namespace

int CountFormWindows() {
  int count = 0;
  EnumWindows(CountForm, reinterpret_cast<LPARAM>(&count));
  return count;
}
