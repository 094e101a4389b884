// The processor time (user + kernel, from the process's own accounting) that a push's
// {SLEEP n} costs, against a wait that reads the tick counter in a loop and handles messages
// between readings, as the pause did before it slept in the system.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "component/Typomat.h"
#include "vcl/Application.h"
#include "winapi/winapi.h"

namespace {

double ProcessorMilliseconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ticks = [](const FILETIME& t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0;  // 100 ns units
}

struct NoActivation {
  void Push(TObject*, HWND&, bool& activate, HANDLE&, DWORD&) { activate = false; }
};

void SpinningWait(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) Application->ProcessMessages();
}

}  // namespace

// pause_cost [MILLISECONDS [sleep|spin]]: both waits in turn, or only the one named (so that
// the system's share, in the Wine server, can be read from outside).
int main(int argc, char** argv) {
  const DWORD milliseconds = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 5000;
  const std::string only = argc > 2 ? argv[2] : "";
  if (only == "sleep" || only == "spin") {
    const double before = ProcessorMilliseconds();
    if (only == "spin") {
      SpinningWait(milliseconds);
    } else {
      NoActivation none;
      TTypomat typomat(nullptr);
      typomat.SetOnPush(TPushEvent(&none, &NoActivation::Push));
      typomat.Push(AnsiString("{SLEEP ") + AnsiString(std::to_string(milliseconds)) + '}');
    }
    std::printf("%s wait of %lu ms: %.1f ms processor time\n", only.c_str(), static_cast<unsigned long>(milliseconds),
                ProcessorMilliseconds() - before);
    return 0;
  }
  NoActivation none;
  TTypomat typomat(nullptr);
  typomat.SetOnPush(TPushEvent(&none, &NoActivation::Push));

  double before = ProcessorMilliseconds();
  DWORD wall = GetTickCount();
  typomat.Push(AnsiString("{SLEEP ") + AnsiString(std::to_string(milliseconds)) + '}');
  const double sleeping = ProcessorMilliseconds() - before;
  const DWORD sleepingWall = GetTickCount() - wall;

  before = ProcessorMilliseconds();
  wall = GetTickCount();
  SpinningWait(milliseconds);
  const double spinning = ProcessorMilliseconds() - before;
  const DWORD spinningWall = GetTickCount() - wall;

  std::printf("pause of %lu ms\n", static_cast<unsigned long>(milliseconds));
  std::printf("  sleeping wait: %8.1f ms processor time in %lu ms\n", sleeping, static_cast<unsigned long>(sleepingWall));
  std::printf("  spinning wait: %8.1f ms processor time in %lu ms\n", spinning, static_cast<unsigned long>(spinningWall));
  std::printf("  ratio: %.2f%%\n", spinning > 0 ? 100.0 * sleeping / spinning : 0.0);
  return 0;
}
