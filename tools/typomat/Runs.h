// The two ways typomat pushes: on the real desktop (Windows build) and on the simulated
// desktop (host build, and typomat-simulated.exe in the Windows builds).
#pragma once

#include <string>

#include "tools/typomat/Options.h"
#include "tools/typomat/PushOutcome.h"

namespace cli {

// title is in the ANSI code page; sequence too, but in UTF-8 with --text or --literal (PushSequence).
PushOutcome RunReal(const Options& options, const std::string& sequence, const std::string& title);
PushOutcome RunSimulated(const Options& options, const std::string& sequence, const std::string& title);

// The simulated desktop as the options describe it, for a push or for --list.
void SetUpSimulatedDesktop(const Options& options);

// Windows build, --simulate: the simulated desktop is a program of its own beside typomat.exe,
// typomat-simulated.exe (the same front end built on the simulated desktop). It runs with this
// process's command line, standard handles and console; its exit status is returned.
int RunSimulatedDesktopProgram();

}  // namespace cli
