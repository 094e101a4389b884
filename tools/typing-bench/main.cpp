// typomat-typing-bench [COUNT [bare]]: types COUNT characters (default 500) of a lower-case and of a
// mixed-case text into a bare receiving window and (unless "bare" is given) into Wine's notepad,
// with three bare loops (keybd_event, SendInput per character, Unicode packets) and typomat.exe
// guarded (its default), with --no-track and with --text; three rounds, each sender once per
// round in turn, so that a slow minute of the machine falls on every sender alike. Each run
// waits until every character has arrived and checks them all; the program prints the injection
// time (until the sender exits) and the arrival time (until the target holds the whole text),
// min and median, with the medians' ratios to the keybd_event loop's.
//
// typomat-typing-bench --count-requests N1 N2 [live]: runs every sender with N1 and with N2
// characters of the lower-case and of the upper-case text into the bare window, with the window's
// thread stopped (with "live", running: a sender that waits for the window to take each key makes
// requests while it waits, so that count moves a little from run to run), and marks each run with an atom ("typomat-bench run ...") that a wineserver started
// with -d1 shows in its trace; scripts/bench counts the sender's requests between the marks.
// typomat.exe is looked for beside this program; it reads the text from standard input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bench.h"

namespace {

constexpr int Rounds = 3;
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

double Now() {
  LARGE_INTEGER now, zero{};
  QueryPerformanceCounter(&now);
  return Milliseconds(zero, now);
}

struct Sender {
  const char* name;
  const char* bareLoop;       // --inject's loop name, or nullptr for typomat.exe
  const char* typomatOptions;  // before --title
};

const Sender Senders[] = {
    {"keybd_event loop", "keybd", nullptr},
    {"SendInput per character", "sendinput", nullptr},
    {"Unicode packet loop", "unicode", nullptr},
    {"typomat.exe (guarded)", nullptr, ""},
    {"typomat.exe --no-track", nullptr, "--no-track "},
    {"typomat.exe --text", nullptr, "--text "},
};

// The text for typomat.exe's standard input, in a file it inherits.
class InputFile {
 public:
  explicit InputFile(const std::string& text) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "typomat-bench-" + std::to_string(GetCurrentProcessId()) + ".txt";
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool wrote = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!wrote) throw std::runtime_error("cannot write " + path_);
  }
  ~InputFile() { DeleteFileA(path_.c_str()); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // A handle the sender inherits as its standard input, read from the start.
  HANDLE Open() const {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  }

 private:
  std::string path_;
};

// A sender started on the text; the text itself goes to typomat.exe through standard input.
class SenderRun {
 public:
  SenderRun(const Sender& sender, const bench::Target& target, bench::TextKind kind, const std::string& text)
      : input_(text), inputHandle_(input_.Open()), started_(Now()),
        process_(CommandLine(sender, target, kind, text.size()),
                 ChildProcess::StandardHandles{inputHandle_, GetStdHandle(STD_OUTPUT_HANDLE),
                                               GetStdHandle(STD_ERROR_HANDLE)}) {}
  ~SenderRun() {
    process_.Finish(milliseconds(ArrivalBound));
    CloseHandle(inputHandle_);
  }
  SenderRun(const SenderRun&) = delete;
  SenderRun& operator=(const SenderRun&) = delete;

  double Started() const { return started_; }
  bool Ended() const { return process_.Ended(); }
  DWORD Finish() { return process_.Finish(milliseconds(ArrivalBound)); }

 private:
  static std::string CommandLine(const Sender& sender, const bench::Target& target, bench::TextKind kind,
                                 std::size_t count) {
    if (sender.bareLoop)
      return Quoted(OwnPath()) + " --inject " + sender.bareLoop + " " + bench::TextKindName(kind) + " " +
             std::to_string(count);
    return Quoted(Folder() + "typomat.exe") + " --literal " + sender.typomatOptions + "--title \"" + target.Title() +
           "\" -";
  }

  InputFile input_;  // deleted once the sender has ended
  HANDLE inputHandle_;
  double started_;
  ChildProcess process_;
};

struct Timing {
  double inject = 0;
  double arrive = 0;
};

// One run: the sender starts with the target in front and empty; false when the text that
// arrived is not the text sent.
bool RunOnce(const bench::Target& target, const Sender& sender, bench::TextKind kind, const std::string& text,
             Timing& timing) {
  target.Clear();
  target.BringToFront();
  SenderRun run(sender, target, kind, text);
  double injected = -1;
  const auto length = static_cast<int>(text.size());
  while (target.TextLength() < length && Now() - run.Started() < ArrivalBound) {
    if (injected < 0 && run.Ended()) injected = Now();
    Sleep(2);
  }
  const double arrived = Now();
  const DWORD status = run.Finish();
  if (injected < 0) injected = Now();
  timing = {injected - run.Started(), arrived - run.Started()};

  const std::wstring received = target.Text();
  const std::wstring wanted(text.begin(), text.end());
  if (status == 0 && received == wanted) return true;
  std::size_t at = 0;
  while (at < received.size() && at < wanted.size() && received[at] == wanted[at]) ++at;
  std::fprintf(stderr,
               "bench: %s, %s text into %s: status %lu, %zu of %zu characters arrived, the first wrong at %zu\n",
               sender.name, bench::TextKindName(kind), target.Name().c_str(), status, received.size(), wanted.size(),
               at + 1);
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

struct Series {
  std::vector<double> inject, arrive;
};

bench::Target StartTarget(int which) {
  return which == 0 ? bench::Target("bare window", "\"" + OwnPath() + "\" --receive \"Typomat Bench Receiver\"")
                    : bench::Target("notepad", "notepad.exe");
}

constexpr bench::TextKind TimedKinds[] = {bench::TextKind::Lower, bench::TextKind::Mixed};

void PrintTable(const std::string& targetName, bench::TextKind kind, const std::map<const Sender*, Series>& results) {
  const Series& bare = results.at(&Senders[0]);
  const double bareInject = Median(bare.inject), bareArrive = Median(bare.arrive);
  for (const Sender& sender : Senders) {
    const Series& s = results.at(&sender);
    std::printf("%-12s %-6s %-24s %8.0f / %7.0f %6.2f %9.0f / %9.0f %6.2f\n", targetName.c_str(),
                bench::TextKindName(kind), sender.name, Minimum(s.inject), Median(s.inject),
                Median(s.inject) / bareInject, Minimum(s.arrive), Median(s.arrive), Median(s.arrive) / bareArrive);
  }
}

int Measure(int count, int targets) {
  std::printf("%d characters, %d rounds, each sender once per round in turn; times in ms from the sender's\n"
              "start, min / median; ratios of the medians to the keybd_event loop's for the same text\n\n",
              count, Rounds);
  std::printf("%-12s %-6s %-24s %18s %6s %21s %6s\n", "target", "text", "sender", "injected", "ratio", "arrived",
              "ratio");
  bool allArrived = true;
  for (int t = 0; t < targets; ++t) {
    const bench::Target target = StartTarget(t);
    std::map<bench::TextKind, std::map<const Sender*, Series>> results;
    for (int round = 0; round < Rounds; ++round)
      for (const bench::TextKind kind : TimedKinds) {
        const std::string text = bench::TypedText(kind, count);
        for (const Sender& sender : Senders) {
          Timing timing;
          if (!RunOnce(target, sender, kind, text, timing)) allArrived = false;
          results[kind][&sender].inject.push_back(timing.inject);
          results[kind][&sender].arrive.push_back(timing.arrive);
        }
      }
    for (const bench::TextKind kind : TimedKinds) PrintTable(target.Name(), kind, results[kind]);
    std::fflush(stdout);
  }
  if (!allArrived) std::printf("\nsome runs did not deliver the text exactly (see above)\n");
  return allArrived ? 0 : 1;
}

// Each run between two marks that the wineserver's trace shows; the window's thread is stopped
// while the sender runs, and the keys are let in and cleared afterwards.
int CountRequests(int first, int second, bool live) {
  const bench::Target target = StartTarget(0);
  for (const Sender& sender : Senders)
    for (const bench::TextKind kind : {bench::TextKind::Lower, bench::TextKind::Upper})
      for (const int count : {first, second}) {
        const std::string text = bench::TypedText(kind, count);
        target.Clear();
        target.BringToFront();
        const std::string mark = std::string("typomat-bench run ") + sender.name + "|" + bench::TextKindName(kind) +
                                 "|" + std::to_string(count);
        GlobalDeleteAtom(GlobalAddAtomA(mark.c_str()));
        if (!live) target.Suspend();
        DWORD status;
        {
          SenderRun run(sender, target, kind, text);
          status = run.Finish();
        }
        GlobalDeleteAtom(GlobalAddAtomA("typomat-bench end"));
        if (!live) target.Resume();
        for (const double start = Now(); target.TextLength() < count && Now() - start < ArrivalBound;) Sleep(10);
        if (status != 0) std::fprintf(stderr, "bench: %s exited %lu\n", sender.name, status);
      }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "--receive") == 0) return bench::RunBareReceiver(argv[2]);
    bench::TextKind kind;
    if (argc == 5 && std::strcmp(argv[1], "--inject") == 0 && bench::ParseTextKind(argv[3], kind)) {
      const bench::BareLoop loop = std::strcmp(argv[2], "sendinput") == 0 ? bench::BareLoop::SendInput
                                   : std::strcmp(argv[2], "unicode") == 0 ? bench::BareLoop::Unicode
                                                                          : bench::BareLoop::KeybdEvent;
      return bench::RunBareLoop(loop, kind, std::atoi(argv[4]));
    }
    if ((argc == 4 || (argc == 5 && std::strcmp(argv[4], "live") == 0)) &&
        std::strcmp(argv[1], "--count-requests") == 0)
      return CountRequests(std::atoi(argv[2]), std::atoi(argv[3]), argc == 5);
    const int count = argc >= 2 ? std::atoi(argv[1]) : 500;
    const bool bareOnly = argc == 3 && std::strcmp(argv[2], "bare") == 0;
    if (argc > 3 || (argc == 3 && !bareOnly) || count <= 0 || count > 20000) {
      std::fprintf(stderr, "usage: typomat-typing-bench [COUNT [bare]]   (1 to 20000 characters, default 500;\n"
                           "       bare: into the bare window only, not into notepad)\n"
                           "       typomat-typing-bench --count-requests N1 N2 [live]\n");
      return 2;
    }
    return Measure(count, bareOnly ? 1 : 2);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
  }
}
