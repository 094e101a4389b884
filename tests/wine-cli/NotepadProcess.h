// Wine's notepad, started for a test and ended without its "save changes" question.
#pragma once

#include "tests/wine-support/EditWindowProcess.h"

class NotepadProcess : public EditWindowProcess {
 public:
  NotepadProcess() : EditWindowProcess("notepad.exe") {}  // throws when its window does not come up
};
