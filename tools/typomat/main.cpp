// typomat [options] [--] SEQUENCE: types a key sequence into a window from the command line.
#include <cstdio>
#include <exception>

#include "tools/typomat/CodePage1252.h"
#include "tools/typomat/CommandLineText.h"
#include "tools/typomat/Options.h"
#include "tools/typomat/Runs.h"

namespace {

#ifdef _WIN32
constexpr bool SimulationAvailable = false;
#else
constexpr bool SimulationAvailable = true;
#endif

constexpr int ExitUsage = 2;

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "typomat: %s\n%s", reason.c_str(), cli::UsageText(SimulationAvailable).c_str());
  return ExitUsage;
}

int TextError(const std::string& where, const std::string& reason) {
  std::fprintf(stderr, "typomat: %s: %s\n", where.c_str(), reason.c_str());
  return ExitUsage;
}

int Run(int argc, char** argv) {
  const cli::Arguments arguments = cli::ReadArguments(argc, argv);
  if (!arguments.error.empty()) return TextError("command line", arguments.error);

  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(arguments.values, SimulationAvailable);
  if (!parsed.error.empty()) return UsageError(parsed.error);
  const cli::Options& options = parsed.options;
  if (options.help) {
    std::fputs(cli::UsageText(SimulationAvailable).c_str(), stdout);
    return 0;
  }
  if (SimulationAvailable && !options.simulate) {
    std::fputs("typomat: this build has no real desktop to type into; use --simulate to push on the "
               "simulated one\n",
               stderr);
    return ExitUsage;
  }

  const std::string sequence = options.sequenceFromStdin ? cli::ReadSequenceFromStdin() : options.sequence;
#ifdef _WIN32
  return cli::RunReal(options, sequence, options.title);
#else
  // The terminal speaks UTF-8; the component types code page 1252.
  const auto title = cli::Utf8ToCodePage1252(options.title);
  if (!title.error.empty()) return TextError("--title", title.error);
  const auto converted = cli::Utf8ToCodePage1252(sequence);
  if (!converted.error.empty())
    return TextError(options.sequenceFromStdin ? "standard input" : "the sequence", converted.error);
  return cli::RunSimulated(options, converted.text, title.text);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "typomat: %s\n", error.what());
    return 3;
  }
}
