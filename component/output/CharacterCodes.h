// The text mode's character code ({\0228}) as the packet of the character it stands for; false,
// with nothing sent, for a code without digits or with a control character, which only the
// keypad can enter.
#pragma once

#include "vcl/AnsiString.h"

namespace Typomat {

class RunningPush;

bool TypeCharacterCode(RunningPush& push, const AnsiString& escape);

}  // namespace Typomat
