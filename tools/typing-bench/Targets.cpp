#include <stdexcept>

#include "Bench.h"

namespace bench {

void Target::Clear() const { SendMessageW(Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

void Target::BringToFront() const { ::BringToFront(Window()); }

namespace {

void ForWindowThread(HWND window, DWORD(WINAPI* step)(HANDLE)) {
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window, nullptr));
  if (thread == nullptr) throw std::runtime_error("cannot open the target window's thread");
  step(thread);
  CloseHandle(thread);
}

}  // namespace

void Target::Suspend() const { ForWindowThread(Window(), SuspendThread); }
void Target::Resume() const { ForWindowThread(Window(), ResumeThread); }

}  // namespace bench
