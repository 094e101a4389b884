// Forms of the tests' own, read from the form files compiled into the test program, and the
// helpers that drive them as the system would: a message pump and injected keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/win32/ComCtrls.h"
#include "vcl/win32/ExtCtrls.h"
#include "vcl/win32/Forms.h"
#include "vcl/win32/StdCtrls.h"
#include "winapi/winapi.h"
// after the Win32 types
#include <commctrl.h>

class TTestForm : public TForm {
 public:
  explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  TLabel* Heading = nullptr;
  TEdit* Edit1 = nullptr;
  TMemo* Memo1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* ExitButton = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TListView* ListView1 = nullptr;
  TPanel* Panel1 = nullptr;

  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);
  void ExitButtonClick(TObject* Sender);

  struct KeySeen {
    WORD key;
    TShiftState shift;
    HWND focus;  // where the key was headed
  };
  std::vector<KeySeen> keys;
  // Keys that FormKeyDown swallows (sets to 0).
  std::vector<WORD> swallow;
  int shows = 0;
  int exitClicks = 0;
  std::function<void()> onButton1;
};

class TSecondForm : public TForm {
 public:
  explicit TSecondForm(TComponent* AOwner) : TForm(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  TEdit* Edit1 = nullptr;
  void FormClose(TObject* Sender, TCloseAction& Action);
  int closes = 0;
  TCloseAction action = caHide;
};

// Its form file names a property that TEdit does not have.
class TBrokenForm : public TForm {
 public:
  explicit TBrokenForm(TComponent* AOwner) : TForm(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  TEdit* Edit1 = nullptr;
};

// A form class whose program holds no form file for it.
class TOrphanForm : public TForm {
 public:
  explicit TOrphanForm(TComponent* AOwner) : TForm(AOwner) {}
  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// Handles messages until done() holds or timeoutMs pass; whether done() held.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void PumpFor(int ms);
// Key events as the keyboard sends them, through the system's input queue.
void PressKey(BYTE vk);
void HoldKey(BYTE vk);
void ReleaseKey(BYTE vk);
// Brings form to the front with the focus and waits until the system agrees.
bool Activate(TForm& form);

std::string WindowText(HWND window);
std::string WindowClass(HWND window);
// The top-level windows of this process with our form window class.
int CountFormWindows();
