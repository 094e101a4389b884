#include <atomic>

#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/Interruption.h"
#include <windows.h>

namespace cli {

namespace {

enum Phase : int { BeforePush, Pushing, AfterPush, Ending, Recording };
std::atomic<int> phase{BeforePush};
HANDLE pushEnded = nullptr;  // manual-reset, set by EndPush

// The system ends the process once the handler of a close, log-off or shut-down event returns
// (and after about 5 s in any case): the handler waits for the push to let go of its keys first.
constexpr DWORD ReleaseBound = 4000;

constexpr char EndingNow[] = "typomat: interrupted; no key was held down\r\n";

void EndNow() {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), EndingNow, sizeof EndingNow - 1, &written, nullptr);
  ExitProcess(ExitInterrupted);
}

BOOL WINAPI OnConsoleControl(DWORD event) {
  const bool ending = event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && !ending) return FALSE;
  int seen = BeforePush;
  if (phase.compare_exchange_strong(seen, Ending) || seen == AfterPush) EndNow();
  if (seen == Recording) {
    RequestRecordingStop();
    return TRUE;
  }
  if (seen == Pushing) {
    RequestPushStop();
    if (ending) WaitForSingleObject(pushEnded, ReleaseBound);
  }
  return TRUE;
}

}  // namespace

void InstallInterruptHandler() {
  pushEnded = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

bool BeginPush() {
  int expected = BeforePush;
  return phase.compare_exchange_strong(expected, Pushing);
}

void EndPush() {
  phase.store(AfterPush);
  if (pushEnded) SetEvent(pushEnded);
}

bool BeginRecording() {
  int expected = BeforePush;
  return phase.compare_exchange_strong(expected, Recording);
}

void EndRecording() { phase.store(AfterPush); }

}  // namespace cli
