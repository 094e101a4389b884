// Tokens per second through a whole push on the simulated desktop, its log only counting.
// Every key token is reported through OnKey, so the reports are the tokens. The bare-calls
// run types the same plain text with the component's Win32 calls alone: the ratio of the two
// is the component's own overhead.
#include <benchmark/benchmark.h>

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

void SetUpDesktop(DWORD clockStep) {
  sim::Reset();
  sim::SetLogMode(sim::LogMode::CountOnly);
  sim::SetClockStep(clockStep);
  sim::SetForeground(sim::AddWindow("Benchmark Window"));
}

void PushRepeatedly(benchmark::State& state, const std::string& sequence, DWORD clockStep) {
  SetUpDesktop(clockStep);
  TokenCounter counter;
  TTypomat typomat(nullptr);
  typomat.SetOnKey(TKeyEvent(&counter, &TokenCounter::Key));
  const AnsiString keys(sequence);
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = bench::LiveHeapBytes();
    bench::ResetHeapPeak();
    benchmark::DoNotOptimize(typomat.Push(keys));
    if (bench::PeakHeapBytes() - before > peak) peak = bench::PeakHeapBytes() - before;
  }
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(counter.tokens), benchmark::Counter::kIsRate);
  // The heap a push needs beyond what was in use when it began, its argument's copy included.
  state.counters["peak_heap_per_byte"] = static_cast<double>(peak) / static_cast<double>(sequence.size());
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(sequence.size()));
}

void PlainText100KiB(benchmark::State& state) { PushRepeatedly(state, bench::PlainText(100 * 1024), 1); }

void PlainText100KiBBareCalls(benchmark::State& state) {
  SetUpDesktop(1);
  TokenCounter counter;
  const TKeyEvent onKey(&counter, &TokenCounter::Key);
  const std::string text = bench::PlainText(100 * 1024);
  for (auto _ : state) bench::TypeWithBareCalls(text, onKey);
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(counter.tokens), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(text.size()));
}

// A step of message handling moves the clock a whole second, so the pause costs one step.
void DemoDefaultSequence(benchmark::State& state) {
  PushRepeatedly(state, "{Hello World~ 5}{F2}{SLEEP 1000}%{F3}", 1000);
}

void NestedGroups1MiB(benchmark::State& state) { PushRepeatedly(state, bench::NestedGroups(1024 * 1024), 1); }

}  // namespace

BENCHMARK(PlainText100KiB)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainText100KiBBareCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(DemoDefaultSequence)->Unit(benchmark::kMicrosecond);
BENCHMARK(NestedGroups1MiB)->Unit(benchmark::kMillisecond);
