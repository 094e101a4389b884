// typomat-typing-bench [COUNT [bare]]: types COUNT characters (default 500) into a bare receiving
// window and (unless "bare" is given) into Wine's notepad, with typomat.exe, typomat.exe --no-track, typomat.exe --text
// and a bare keybd_event loop, three times each. Each run waits until every character has
// arrived and checks them all, and the program prints the injection time (until the sender
// exits) and the arrival time (until the target holds the whole text), min and median, with the
// medians' ratios to the bare loop's. typomat.exe is looked for beside this program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Bench.h"

namespace {

constexpr int Runs = 3;
constexpr DWORD ArrivalBound = 600000;

std::string OwnPath() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

std::string Folder() {
  const std::string path = OwnPath();
  return path.substr(0, path.find_last_of("\\/") + 1);
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Timing {
  double inject;
  double arrive;
};

struct Sender {
  const char* name;
  std::string commandLine;  // for a given target title
};

// One run: the sender starts with the target in front and empty; false when the text that
// arrived is not the text sent.
bool RunOnce(const bench::Target& target, const std::string& commandLine, const std::string& text,
             Timing& timing) {
  target.Clear();
  target.BringToFront();
  LARGE_INTEGER start, injected, arrived;
  QueryPerformanceCounter(&start);
  std::unique_ptr<ChildProcess> started;
  try {
    started = std::make_unique<ChildProcess>(commandLine);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return false;
  }
  ChildProcess& sender = *started;
  bool senderDone = false;
  const auto length = static_cast<int>(text.size());
  // Polled without WaitUntil: the moments themselves are measured.
  for (;;) {
    if (!senderDone && sender.Ended()) {
      QueryPerformanceCounter(&injected);
      senderDone = true;
    }
    if (target.TextLength() >= length) break;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (Milliseconds(start, now) > ArrivalBound) break;
    Sleep(2);
  }
  QueryPerformanceCounter(&arrived);
  const DWORD status = sender.Finish(milliseconds(ArrivalBound));
  if (!senderDone) QueryPerformanceCounter(&injected);
  timing = {Milliseconds(start, injected), Milliseconds(start, arrived)};

  const std::wstring received = target.Text();
  const std::wstring wanted(text.begin(), text.end());
  if (status == 0 && received == wanted) return true;
  std::size_t at = 0;
  while (at < received.size() && at < wanted.size() && received[at] == wanted[at]) ++at;
  std::fprintf(stderr, "bench: %s into %s: status %lu, %zu of %zu characters arrived, the first wrong at %zu\n",
               commandLine.substr(0, 60).c_str(), target.Name().c_str(), status, received.size(), wanted.size(),
               at + 1);
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

int Measure(int count, int targets) {
  const std::string folder = Folder();
  const std::string typomat = "\"" + folder + "typomat.exe\"";
  const std::string text = bench::TypedText(count);
  const char* receiverTitle = "Typomat Bench Receiver";

  std::printf("%d characters, %d runs each; times in ms from the sender's start, min / median;\n"
              "ratios of the medians to the bare keybd_event loop's\n\n",
              count, Runs);
  std::printf("%-12s %-22s %19s %6s %21s %6s\n", "target", "sender", "injected", "ratio", "arrived", "ratio");
  bool allArrived = true;
  for (int t = 0; t < targets; ++t) {
    const bench::Target target = t == 0 ? bench::Target("bare window", "\"" + OwnPath() + "\" --receive \"" +
                                                                             std::string(receiverTitle) + "\"")
                                        : bench::Target("notepad", "notepad.exe");
    const std::string title = "--title \"" + target.Title() + "\" ";
    const Sender senders[] = {
        {"keybd_event loop", "\"" + OwnPath() + "\" --inject " + std::to_string(count)},
        {"typomat.exe", typomat + " " + title + "\"" + text + "\""},
        {"typomat.exe --no-track", typomat + " --no-track " + title + "\"" + text + "\""},
        {"typomat.exe --text", typomat + " --text " + title + "\"" + text + "\""},
    };
    double bareInject = 0, bareArrive = 0;
    for (const Sender& sender : senders) {
      std::vector<double> inject, arrive;
      for (int run = 0; run < Runs; ++run) {
        Timing timing{};
        if (!RunOnce(target, sender.commandLine, text, timing)) allArrived = false;
        inject.push_back(timing.inject);
        arrive.push_back(timing.arrive);
      }
      if (&sender == &senders[0]) bareInject = Median(inject), bareArrive = Median(arrive);
      std::printf("%-12s %-22s %9.0f / %7.0f %6.2f %9.0f / %9.0f %6.2f\n", target.Name().c_str(), sender.name,
                  Minimum(inject), Median(inject), Median(inject) / bareInject, Minimum(arrive), Median(arrive),
                  Median(arrive) / bareArrive);
      std::fflush(stdout);
    }
  }
  if (!allArrived) std::printf("\nsome runs did not deliver the text exactly (see above)\n");
  return allArrived ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--receive") == 0) return bench::RunBareReceiver(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--inject") == 0) return bench::RunBareInjector(std::atoi(argv[2]));
  const int count = argc >= 2 ? std::atoi(argv[1]) : 500;
  const bool bareOnly = argc == 3 && std::strcmp(argv[2], "bare") == 0;
  if (argc > 3 || (argc == 3 && !bareOnly) || count <= 0 || count > 20000) {
    std::fprintf(stderr, "usage: typomat-typing-bench [COUNT [bare]]   (1 to 20000 characters, default 500;\n"
                         "       bare: into the bare window only, not into notepad)\n");
    return 2;
  }
  try {
    return Measure(count, bareOnly ? 1 : 2);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
  }
}
