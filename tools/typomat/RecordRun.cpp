// typomat --record: the user's keys until the stop key, printed as one sequence on standard
// output; the keys it skipped are told on standard error.
#include "tools/typomat/RecordRun.h"

#include <atomic>
#include <cstdio>

#include "component/recorder/Recorder.h"
#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/Interruption.h"
#include "tools/typomat/TerminalOutput.h"

namespace cli {

namespace {

std::atomic<Typomat::Recorder*> running{nullptr};

struct RecordingPhase {
  ~RecordingPhase() {
    EndRecording();
    running.store(nullptr);
  }
};

const char* StopKeyName(int vk) {
  const char* name = Typomat::RecordedKeyName(static_cast<BYTE>(vk));
  return name != nullptr ? name : "the stop key";
}

}  // namespace

// From the interrupt handler: another thread, or a signal.
void RequestRecordingStop() {
  if (Typomat::Recorder* recorder = running.load()) recorder->RequestStop();
}

int RunRecording(const Options& options) {
  Typomat::Recorder::Settings settings;
  settings.stopKey = static_cast<BYTE>(options.stopKey);
  settings.pausesFrom = static_cast<DWORD>(options.pausesFrom);
  settings.extended = !options.classic;  // written for the reading a push of typomat uses
  Typomat::Recorder recorder(settings);
  running.store(&recorder);
  if (!BeginRecording()) {
    running.store(nullptr);
    return ExitInterrupted;
  }
  std::string sequence;
  {
    RecordingPhase phase;
    sequence = recorder.Record([&] {
      std::fprintf(stderr, "typomat: recording; press %s (or Ctrl+C here) to stop\n", StopKeyName(options.stopKey));
      std::fflush(stderr);
    });
  }
  for (const std::string& note : recorder.Notes()) std::fprintf(stderr, "typomat: %s\n", note.c_str());
  WriteUtf8(stdout, sequence + "\n");
  return ExitTyped;
}

}  // namespace cli
