// The component's settings from the command line, shared by the real and the simulated run.
#pragma once

#include <string>

#include "component/Typomat.h"
#include "tools/typomat/Options.h"

namespace cli {

// title is the --title text in the ANSI code page (the component's text).
void ApplyPushSettings(TTypomat& typomat, const Options& options, const std::string& title);

}  // namespace cli
