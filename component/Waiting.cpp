// The timed wait during which the application keeps handling its messages.
#include "component/KeystrokeOutput.h"
#include "vcl/Application.h"

namespace Typomat {

void WaitPumping(DWORD milliseconds) {
  if (milliseconds == 0) return;
  // Elapsed time in unsigned arithmetic stays right across the counter's wrap-around, and a
  // counter that jumps past the end in one step still ends the wait.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) Application->ProcessMessages();
}

}  // namespace Typomat
