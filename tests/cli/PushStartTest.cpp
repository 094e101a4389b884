// Where typomat's push begins for its interrupt handler (SIGINT here): an interrupt before the
// component's push runs ends typomat at once, one from the push's start on stops the push, so
// that none is lost however early it comes. Each case runs in a process of its own, as the
// handler ends the process or keeps its phase for good.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "component/Typomat.h"
#include "tests/support/CleanState.h"
#include "tools/typomat/Interruption.h"
#include "tools/typomat/PushSettings.h"
#include "winapi/sim/SimDesktop.h"

// The handler ends a recording through this; the tests record nothing.
void cli::RequestRecordingStop() {}

namespace {

enum class Moment {
  AfterTheSetUp,           // all of the command line's set-up done, the push not called yet
  WhileTheWindowIsSought,  // inside the push, during --wait, before the window is chosen
  AsThePushStarts,         // in an OnPush handler the command line had already set (--hwnd's)
  DuringThePush,           // in OnKey, before the second key
};

struct InterruptCase {
  const char* name;
  Moment moment;
  const char* said;  // the end of what the process wrote to its standard error
};

const InterruptCase interruptCases[] = {
    {"AfterTheSetUp", Moment::AfterTheSetUp, "typomat: interrupted; no key was held down"},
    {"WhileTheWindowIsSought", Moment::WhileTheWindowIsSought, "typomat: interrupted; no key was held down"},
    {"AsThePushStarts", Moment::AsThePushStarts, "push interrupted after 0 keys, typed ''"},
    {"DuringThePush", Moment::DuringThePush, "push interrupted after 1 keys, typed 'a'"},
};

void Interrupt() { raise(SIGINT); }

struct Handlers : TObject {
  Moment moment;
  explicit Handlers(Moment when) : moment(when) {}
  void Push(TObject*, HWND&, bool&, HANDLE&, DWORD&) {
    if (moment == Moment::AsThePushStarts) Interrupt();
  }
  void Key(TObject*, AnsiString& key, TShiftState&) {
    if (moment == Moment::DuringThePush && key == AnsiString("b")) Interrupt();
  }
};

// The push as typomat runs it, interrupted at the moment; ends the process with 130 when the push
// was interrupted, as typomat does, and says how it ended.
[[noreturn]] void RunInterrupted(Moment moment) {
  ResetDesktopAndModule();
  sim::SetForeground(sim::AddWindow("Editor"));
  cli::Options options;
  options.hasTitle = true;
  options.title = "Target";
  if (moment == Moment::WhileTheWindowIsSought) {
    options.waitSeconds = 5;
    sim::PostTaskAfter(10, Interrupt);
    sim::PostTaskAfter(20, [] { sim::AddWindow("Target"); });
  } else {
    sim::AddWindow("Target");
  }
  cli::InstallInterruptHandler();
  TTypomat typomat(nullptr);
  cli::ApplyPushSettings(typomat, options, options.title);
  Handlers handlers(moment);
  typomat.SetOnPush(TPushEvent(&handlers, &Handlers::Push));
  typomat.SetOnKey(TKeyEvent(&handlers, &Handlers::Key));
  if (moment == Moment::AfterTheSetUp) Interrupt();
  cli::PushSequence(typomat, options, "abc");
  cli::EndPush();
  const TPushResult result = typomat.LastPush();
  std::fprintf(stderr, "push %s after %d keys, typed '%s'\n",
               result.Ending == peInterrupted ? "interrupted" : "not interrupted", result.KeysSent,
               sim::TypedText().c_str());
  std::exit(result.Ending == peInterrupted && sim::KeysDown().empty() ? 130 : 0);
}

class InterruptTest : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptTest, CountsAndLeavesNothingTyped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const InterruptCase& c = GetParam();
  EXPECT_EXIT(RunInterrupted(c.moment), ::testing::ExitedWithCode(130), std::string(c.said) + "\n$");
}

INSTANTIATE_TEST_SUITE_P(Moments, InterruptTest, ::testing::ValuesIn(interruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
