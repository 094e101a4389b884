// The keyboard layout that characters and named keys are looked up in: the
// one of the thread that owns the window the push types into (PushState.h), read as the push
// starts typing; when none could be read, the calling thread's.
#pragma once

#include "winapi/winapi.h"

namespace Typomat {

class RunningPush;

HKL TypingLayout(const RunningPush& push);
HKL LayoutOfWindow(HWND window);  // null for none
inline constexpr DWORD NoOemAnswer = 0xFFFFFFFFu;
struct CharacterLookup {
  SHORT key;  // VkKeyScanExA: low byte the virtual key, high byte Shift 1, Ctrl 2, Alt 4; -1 none
  DWORD oem;  // as OemKeyScan answers: low word the scan code, high word the shift state
};
// Each answer is asked once per layout.
CharacterLookup LookUpCharacter(const RunningPush& push, char character);
BYTE NamedKeyScanCode(const RunningPush& push, int virtualKey);  // MapVirtualKeyExA
void ForgetLayoutAnswers();             // the tests' reset: a simulated layout may change

}  // namespace Typomat
