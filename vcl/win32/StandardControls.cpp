#include "vcl/win32/StandardControls.h"

#include "vcl/win32/ComCtrls.h"
#include "vcl/win32/ExtCtrls.h"
#include "vcl/win32/StdCtrls.h"

void RegisterStandardControls() {
  static const bool registered = RegisterComponentClass<TLabel>() && RegisterComponentClass<TEdit>() &&
                                 RegisterComponentClass<TMemo>() && RegisterComponentClass<TButton>() &&
                                 RegisterComponentClass<TCheckBox>() && RegisterComponentClass<TListBox>() &&
                                 RegisterComponentClass<TListView>() && RegisterComponentClass<TPanel>();
  (void)registered;
}
