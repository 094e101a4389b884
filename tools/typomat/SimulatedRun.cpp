// The push on the simulated desktop, printed as it happens. Key events are read from the
// desktop's log as they arrive: at every report, at every step of message handling (so a long
// pause keeps the log short) and at the end; the log is cleared after each reading, so the cost
// stays linear in the length of the run.
#include <cstdio>
#include <functional>

#include "component/Typomat.h"
#include "tools/typomat/EventPrinter.h"
#include "tools/typomat/PushSettings.h"
#include "tools/typomat/Runs.h"
#include "winapi/sim/SimDesktop.h"

namespace cli {

namespace {

constexpr const char* SimulatedWindowTitle = "Simulated Window";

void SetUpDesktop(const Options& options) {
  sim::Reset();
  sim::SetLayout(options.layout == KeyboardLayout::De ? sim::Layout::German : sim::Layout::UsEnglish);
  sim::SetKeyboardSpeed(static_cast<DWORD>(options.keyboardSpeed));
  sim::SetForeground(sim::AddWindow(SimulatedWindowTitle));
  if (options.heldShift) sim::SetPhysicalKey(VK_SHIFT, true);
  if (options.heldCtrl) sim::SetPhysicalKey(VK_CONTROL, true);
  if (options.heldAlt) sim::SetPhysicalKey(VK_MENU, true);
  sim::ClearLog();
}

class RunPrinter {
 public:
  explicit RunPrinter(std::FILE* out) : printer_(out, sim::Clock()) {}

  // Prints the key events logged since the last call.
  void Drain() {
    for (const sim::Event& event : sim::Log()) {
      if (event.kind == sim::EventKind::KeyDown || event.kind == sim::EventKind::KeyUp)
        printer_.Key(event.kind == sim::EventKind::KeyDown, event.vk, event.scan, event.clock);
    }
    sim::ClearLog();
  }

  // The OnKey handler.
  void Key(TObject*, AnsiString& key, TShiftState& state) {
    Drain();
    printer_.Report(key.str(), state.Contains(ssShift), state.Contains(ssCtrl), state.Contains(ssAlt),
                    sim::Clock());
  }

  // Runs inside every step of message handling and queues itself for the next one.
  void DrainEveryStep() {
    sim::PostTask([this] {
      Drain();
      DrainEveryStep();
    });
  }

  void Finish() {
    Drain();
    printer_.Finish(sim::Clock());
  }

 private:
  EventPrinter printer_;
};

}  // namespace

int RunSimulated(const Options& options, const std::string& sequence, const std::string& title) {
  SetUpDesktop(options);
  RunPrinter printer(stdout);
  TTypomat typomat(nullptr);
  ApplyPushSettings(typomat, options, title);
  typomat.SetOnKey(TKeyEvent(&printer, &RunPrinter::Key));
  printer.DrainEveryStep();

  const HWND target = typomat.Push(AnsiString(sequence));
  printer.Finish();
  std::fflush(stdout);
  if (target == nullptr) {
    std::fprintf(stderr, "%s\n", NoTargetMessage);
    return 1;
  }
  return 0;
}

}  // namespace cli
