// typomat [options] SEQUENCE [options]: types a key sequence into a window from the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "component/text/UnicodeText.h"
#include "tools/typomat/AnsiCodePage.h"
#include "tools/typomat/ChosenWindow.h"
#include "tools/typomat/CommandLineText.h"
#include "tools/typomat/ExitStatus.h"
#include "tools/typomat/Interruption.h"
#include "tools/typomat/KeyNameWarnings.h"
#include "tools/typomat/Options.h"
#include "tools/typomat/RecordRun.h"
#include "tools/typomat/Runs.h"
#include "tools/typomat/TerminalOutput.h"
#include "tools/typomat/Version.h"
#include "tools/typomat/WindowList.h"

namespace {

#ifdef TYPOMAT_REAL_DESKTOP
constexpr bool RealDesktop = true;
#else
constexpr bool RealDesktop = false;
#endif

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "typomat: %s\n%s\n", reason.c_str(), cli::HelpHint);
  return cli::ExitUsage;
}

int TextError(const std::string& where, const std::string& reason) {
  std::fprintf(stderr, "typomat: %s: %s\n", where.c_str(), reason.c_str());
  return cli::ExitUsage;
}

// Ends the push phase however the push ends, exceptions included.
struct PushPhase {
  ~PushPhase() { cli::EndPush(); }
};

// What typomat is doing, for the message when memory runs out.
const char* doing = "starting";

int ListWindows(const cli::Options& options) {
  doing = "listing the windows";
#ifndef TYPOMAT_REAL_DESKTOP
  cli::SetUpSimulatedDesktop(options);
#endif
  const auto choice = options.allWindows ? cli::WindowChoice::All : cli::WindowChoice::Visible;
  if (!options.longList) {
    for (const std::string& title : cli::TopLevelTitles(choice)) cli::WriteUtf8(stdout, title + "\n");
    return cli::ExitTyped;
  }
  cli::WriteUtf8(stdout, "handle\tprocess\tclass\ttitle\n");
  for (const cli::ListedWindow& window : cli::TopLevelWindows(choice))
    cli::WriteUtf8(stdout, cli::HandleText(window.handle) + "\t" + std::to_string(window.processId) + "\t" +
                               window.className + "\t" + window.title + "\n");
  return cli::ExitTyped;
}

// The sequence as the component takes it, read and converted; false after a refusal was said.
bool SequenceToType(const cli::Options& options, std::string& sequence) {
  doing = options.sequenceFromStdin ? "reading standard input" : "reading the sequence";
  const std::string text = options.sequenceFromStdin ? cli::ReadStandardInput() : options.sequence;
  doing = "converting the text to the ANSI code page";
  // Unless --ansi-only refuses what the code page lacks, the component reads the UTF-8 itself: it
  // types what the code page lacks as packets, and refuses text that is not UTF-8.
  if (options.sendText || options.literal || !options.ansiOnly) {
    // A text as it stands has its line breaks as Enter already.
    sequence = options.sequenceFromStdin && !options.literal ? cli::LineBreaksAsEnter(text) : text;
  } else {
    auto converted = cli::Utf8ToAnsi(text);
    if (!converted.error.empty()) {
      TextError(options.sequenceFromStdin ? "standard input" : "the sequence", converted.error);
      return false;
    }
    // Converted first, so that a refusal names the byte as it stands in the input.
    sequence = options.sequenceFromStdin ? cli::LineBreaksAsEnter(converted.text) : std::move(converted.text);
  }
  if (!options.literal) {
    for (const std::string& token : cli::UnknownKeyNames(sequence))
      std::fprintf(stderr, "typomat: warning: %s is no key name; its characters are typed one by one\n", token.c_str());
    if (options.classic)
      for (const std::string& warning : cli::ReadingDifferences(sequence))
        cli::WriteUtf8(stderr, "typomat: warning: " + warning + "\n");
  }
  return true;
}

int Push(const cli::Options& options) {
  doing = "converting the text to the ANSI code page";
  // A title with characters the code page lacks is looked for as the windows' wide titles.
  const auto title = cli::Utf8ToAnsi(options.title);
  if (!title.error.empty() && Typomat::DecodeUtf8(options.title).invalidAt != 0)
    return TextError("--title", title.error);
  if (const auto windowClass = cli::Utf8ToAnsi(options.windowClass); !windowClass.error.empty())
    return TextError("--class", windowClass.error);
  std::string sequence;
  if (!SequenceToType(options, sequence)) return cli::ExitUsage;

  doing = "pushing the sequence (every key it held was released)";
  cli::PushOutcome outcome;
  {
    PushPhase phase;
#ifdef TYPOMAT_REAL_DESKTOP
    outcome = cli::RunReal(options, sequence, title.text);
#else
    outcome = cli::RunSimulated(options, sequence, title.text);
#endif
  }
  doing = "finishing";
  for (const std::string& warning : outcome.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return outcome.status;
}

int Run(int argc, char** argv) {
  doing = "reading the command line";
  const cli::Arguments arguments = cli::ReadArguments(argc, argv);
  if (!arguments.error.empty()) return TextError("command line", arguments.error);

  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(arguments.values);
  if (!parsed.error.empty()) return UsageError(parsed.error);
  const cli::Options& options = parsed.options;
  switch (options.action) {
    case cli::Action::Help:
      std::fputs(cli::UsageText(RealDesktop).c_str(), stdout);
      return cli::ExitTyped;
    case cli::Action::Version:
      std::printf("typomat %s\n", TYPOMAT_VERSION);
      return cli::ExitTyped;
    case cli::Action::List:
    case cli::Action::Push:
    case cli::Action::Record:
      break;
  }
#ifdef TYPOMAT_REAL_DESKTOP
  if (options.simulate) {
    doing = "running the simulated desktop";
    return cli::RunSimulatedDesktopProgram();
  }
#endif
  if (!options.simulate && !RealDesktop) {
    std::fputs("typomat: this build has no real desktop; use --simulate to work on the simulated one\n",
               stderr);
    return cli::ExitUsage;
  }
  if (options.simulate && options.action == cli::Action::Record) {
    std::fputs("typomat: --record needs a real keyboard, and the simulated desktop has no user at one\n", stderr);
    return cli::ExitUsage;
  }
  cli::InstallInterruptHandler();
  if (options.action == cli::Action::Record) {
    doing = "recording";
    return cli::RunRecording(options);
  }
  return options.action == cli::Action::List ? ListWindows(options) : Push(options);
}

// A failed write of standard output is only sure to show once everything has been flushed.
int CheckOutput(int status) {
  // An output longer than the buffer may have failed already, and errno still tells why.
  if (!std::ferror(stdout)) errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  const int error = errno;
  if (error != 0)
    std::fprintf(stderr, "typomat: cannot write standard output: %s\n", std::strerror(error));
  else
    std::fputs("typomat: cannot write standard output\n", stderr);
  return status == cli::ExitTyped ? cli::ExitOutputFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
  int status;
  try {
    status = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "typomat: out of memory while %s\n", doing);
    status = cli::ExitInternal;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "typomat: internal error while %s: %s\n", doing, error.what());
    status = cli::ExitInternal;
  } catch (...) {
    std::fprintf(stderr, "typomat: internal error while %s\n", doing);
    status = cli::ExitInternal;
  }
  return CheckOutput(status);
}
