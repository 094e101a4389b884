// The sender window: the key sequence to send, the list of top-level windows to pick the
// target from, the options of the push, and the report of every key token sent.
#pragma once

#include "component/Typomat.h"
#include "vcl/win32/ComCtrls.h"
#include "vcl/win32/Forms.h"
#include "vcl/win32/StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Published fields, filled in from the form file.
  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TButton* Button2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TListView* ListView1 = nullptr;
  TLabel* Label5 = nullptr;
  TCheckBox* UseAnsi = nullptr;
  TCheckBox* returnfocus = nullptr;
  TCheckBox* keyrate = nullptr;
  TCheckBox* tracktarget = nullptr;
  TTypomat* Typomat1 = nullptr;

  // Published handlers.
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void FormShow(TObject* Sender);
  void Button3Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Button4Click(TObject* Sender);
  void Typomat1Key(TObject* Sender, AnsiString& Key, TShiftState& KeyState);
};

extern TForm1* Form1;

// Shows the receiver beside the sender, refills the window list and selects the receiver.
void ShowReceiverAndList();
// Lists the title of every top-level window that has one and that the component's title
// search can find (a visible one; the sender too, which is filled in as it is being shown), in
// enumeration order.
void FillWindowList();
// The enumeration callback: appends one window's title when it is listed. Never lets an
// exception out.
BOOL CALLBACK AddWindowTitle(HWND hWnd, LPARAM lParam);
