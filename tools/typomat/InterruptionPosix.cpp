#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/Interruption.h"

namespace cli {

namespace {

enum Phase : int { BeforePush, Pushing, AfterPush, Ending, Recording };
std::atomic<int> phase{BeforePush};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free phase");

constexpr char EndingNow[] = "typomat: interrupted; no key was held down\n";

void OnSignal(int) {
  int seen = BeforePush;
  if (phase.compare_exchange_strong(seen, Ending) || seen == AfterPush) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, EndingNow, sizeof EndingNow - 1);
    _exit(ExitInterrupted);
  }
  if (seen == Pushing) RequestPushStop();
  if (seen == Recording) RequestRecordingStop();
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool BeginPush() {
  int expected = BeforePush;
  return phase.compare_exchange_strong(expected, Pushing);
}

void EndPush() { phase.store(AfterPush); }

bool BeginRecording() {
  int expected = BeforePush;
  return phase.compare_exchange_strong(expected, Recording);
}

void EndRecording() { phase.store(AfterPush); }

}  // namespace cli
