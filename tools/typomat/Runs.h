// The two ways typomat pushes: on the real desktop (Windows build) and on the simulated
// desktop (host build). Each returns the exit status.
#pragma once

#include <string>

#include "tools/typomat/Options.h"

namespace cli {

// sequence and title are in code page 1252.
int RunReal(const Options& options, const std::string& sequence, const std::string& title);
int RunSimulated(const Options& options, const std::string& sequence, const std::string& title);

}  // namespace cli
