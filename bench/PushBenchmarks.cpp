// Tokens per second through a whole push on the simulated desktop, its log only counting.
// Every key token is reported through OnKey, so the reports are the tokens.
#include <benchmark/benchmark.h>

#include <string>

#include "component/Typomat.h"
#include "winapi/sim/SimDesktop.h"

namespace {

class TokenCounter {
 public:
  void Key(TObject*, AnsiString&, TShiftState&) { ++tokens; }
  long long tokens = 0;
};

void PushRepeatedly(benchmark::State& state, const std::string& sequence, DWORD clockStep) {
  sim::Reset();
  sim::SetLogMode(sim::LogMode::CountOnly);
  sim::SetClockStep(clockStep);
  sim::SetForeground(sim::AddWindow("Benchmark Window"));
  TokenCounter counter;
  TTypomat typomat(nullptr);
  typomat.SetOnKey(TKeyEvent(&counter, &TokenCounter::Key));
  const AnsiString keys(sequence);
  for (auto _ : state) benchmark::DoNotOptimize(typomat.Push(keys));
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(counter.tokens), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(sequence.size()));
}

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

void PlainText100KiB(benchmark::State& state) {
  PushRepeatedly(state, Repeated("The quick brown fox jumps over the lazy dog. ", 100 * 1024), 1);
}

// A step of message handling moves the clock a whole second, so the pause costs one step.
void DemoDefaultSequence(benchmark::State& state) {
  PushRepeatedly(state, "{Hello World~ 5}{F2}{SLEEP 1000}%{F3}", 1000);
}

// Each level holds a modifier and types two characters; the groups never close.
void NestedGroups1MiB(benchmark::State& state) { PushRepeatedly(state, Repeated("+(ab^(cd%(ef", 1024 * 1024), 1); }

}  // namespace

BENCHMARK(PlainText100KiB)->Unit(benchmark::kMillisecond);
BENCHMARK(DemoDefaultSequence)->Unit(benchmark::kMicrosecond);
BENCHMARK(NestedGroups1MiB)->Unit(benchmark::kMillisecond);
