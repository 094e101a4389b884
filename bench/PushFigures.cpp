// One measured run for bench/figures, which counts its instructions under callgrind:
//   push_figures component    pushes 100 KiB of plain text through the component
//   push_figures bare-calls   types the same text with the bare Win32 calls
//   push_figures nested-heap  prints the heap that a push of 1 MiB of nested groups needs at
//                             its peak, in bytes per input byte
// The measured work is in functions of their own, so callgrind can collect them alone.
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/AllocationMeter.h"
#include "bench/BareCalls.h"
#include "component/Typomat.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class TokenCounter {
 public:
  void Key(TObject*, AnsiString&, TShiftState&) { ++tokens; }
  long long tokens = 0;
};

TokenCounter counter;

void SetUpDesktop() {
  sim::Reset();
  sim::SetLogMode(sim::LogMode::CountOnly);
  sim::SetForeground(sim::AddWindow("Benchmark Window"));
}

}  // namespace

__attribute__((noinline)) void MeasuredComponentPush(TTypomat& typomat, const AnsiString& keys) { typomat.Push(keys); }

__attribute__((noinline)) void MeasuredBareCalls(const std::string& text, const TKeyEvent& onKey) {
  bench::TypeWithBareCalls(text, onKey);
}

int main(int argc, char** argv) {
  const char* mode = argc == 2 ? argv[1] : "";
  SetUpDesktop();
  TTypomat typomat(nullptr);
  typomat.SetOnKey(TKeyEvent(&counter, &TokenCounter::Key));
  typomat.Push(AnsiString("Warm-up"));  // first-use set-up stays out of the figures

  if (std::strcmp(mode, "component") == 0) {
    MeasuredComponentPush(typomat, AnsiString(bench::PlainText(100 * 1024)));
  } else if (std::strcmp(mode, "bare-calls") == 0) {
    MeasuredBareCalls(bench::PlainText(100 * 1024), TKeyEvent(&counter, &TokenCounter::Key));
  } else if (std::strcmp(mode, "nested-heap") == 0) {
    const AnsiString keys(bench::NestedGroups(1024 * 1024));
    const std::size_t before = bench::LiveHeapBytes();
    bench::ResetHeapPeak();
    typomat.Push(keys);
    std::printf("%.2f\n", static_cast<double>(bench::PeakHeapBytes() - before) / keys.Length());
  } else {
    std::fprintf(stderr, "usage: push_figures component|bare-calls|nested-heap\n");
    return 2;
  }
  return 0;
}
