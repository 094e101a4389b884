// Small application-wide notices.
#pragma once

#include "vcl/AnsiString.h"

// The default system sound.
void Beep();
// A message box with the program's title and an OK button, owned by the active form.
void ShowMessage(const AnsiString& text);
