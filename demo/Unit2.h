// The receiver window: shows the text that arrives and recolours its two panels on F2 and
// Alt+F3, so that named keys and Alt combinations have a visible effect.
#pragma once

#include "vcl/win32/ExtCtrls.h"
#include "vcl/win32/Forms.h"
#include "vcl/win32/StdCtrls.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner);

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Published fields, filled in from the form file.
  TMemo* Memo1 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  TPanel* Panel2 = nullptr;

  // Published handlers.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void Button1Click(TObject* Sender);
};

extern TForm2* Form2;
