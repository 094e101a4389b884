// The push on the simulated desktop, printed as it happens. Key events are read from the
// desktop's log as they arrive: at every report, at every step of message handling (so a long
// pause keeps the log short) and at the end; the log is cleared after each reading, so the cost
// stays linear in the length of the run.
#include <cstdint>
#include <cstdio>

#include "component/Typomat.h"
#include "tools/typomat/ChosenWindow.h"
#include "tools/typomat/EventPrinter.h"
#include "tools/typomat/PushSettings.h"
#include "tools/typomat/Runs.h"
#include "winapi/sim/SimDesktop.h"

namespace cli {

namespace {

constexpr const char* SimulatedWindowTitle = "Simulated Window";

}  // namespace

void SetUpSimulatedDesktop(const Options& options) {
  sim::Reset();
  sim::SetLayout(options.layout == KeyboardLayout::De ? sim::Layout::German : sim::Layout::UsEnglish);
  sim::SetKeyboardSpeed(static_cast<DWORD>(options.keyboardSpeed));
  sim::SetForeground(sim::AddWindow(SimulatedWindowTitle));
  if (options.heldShift) sim::SetPhysicalKey(VK_SHIFT, true);
  if (options.heldCtrl) sim::SetPhysicalKey(VK_CONTROL, true);
  if (options.heldAlt) sim::SetPhysicalKey(VK_MENU, true);
  sim::ClearLog();
}

namespace {

class RunPrinter {
 public:
  explicit RunPrinter(std::FILE* out) : out_(out), printer_(out, sim::Clock()), flushedAt_(sim::Clock()) {}

  // Prints the key events logged since the last call.
  void Drain() {
    for (const sim::Event& event : sim::Log()) {
      if (event.kind == sim::EventKind::Posted) printer_.Posted(sim::PostedLine(event), event.clock);
      if (event.kind != sim::EventKind::KeyDown && event.kind != sim::EventKind::KeyUp) continue;
      const bool down = event.kind == sim::EventKind::KeyDown;
      if (event.vk == VK_PACKET)
        printer_.Packet(down, event.character, event.clock);
      else
        printer_.Key(down, event.vk, event.scan, event.extended, event.scanCode, event.clock);
    }
    sim::ClearLog();
  }

  // The OnKey handler.
  void Key(TObject*, AnsiString& key, TShiftState& state) {
    Drain();
    printer_.Report(key.str(), state.Contains(ssShift), state.Contains(ssCtrl), state.Contains(ssAlt),
                    sim::Clock());
  }

  // Runs inside every step of message handling and queues itself for the next one. Whenever
  // the simulated time moves, what is printed so far goes out, so that a reader sees what came
  // before a pause (and can interrupt it) while it lasts.
  void DrainEveryStep() {
    sim::PostTask([this] {
      Drain();
      if (sim::Clock() != flushedAt_) {
        std::fflush(out_);
        flushedAt_ = sim::Clock();
      }
      DrainEveryStep();
    });
  }

  void Finish() {
    Drain();
    printer_.Finish(sim::Clock());
  }

 private:
  std::FILE* out_;
  EventPrinter printer_;
  std::uint32_t flushedAt_;
};

}  // namespace

PushOutcome RunSimulated(const Options& options, const std::string& sequence, const std::string& title) {
  SetUpSimulatedDesktop(options);
  ChosenWindow chosen(options);
  if (auto refusal = chosen.Refusal()) return *refusal;
  RunPrinter printer(stdout);
  TTypomat typomat(nullptr);
  ApplyPushSettings(typomat, options, title);
  chosen.Attach(typomat);
  typomat.SetOnKey(TKeyEvent(&printer, &RunPrinter::Key));
  printer.DrainEveryStep();

  HWND target = nullptr;
  try {
    target = PushSequence(typomat, options, sequence);
  } catch (...) {
    // The component let go of every key before the failure passed on: show those key-ups too.
    printer.Finish();
    throw;
  }
  printer.Finish();
  return OutcomeOf(target, typomat.LastPush(), options);
}

}  // namespace cli
