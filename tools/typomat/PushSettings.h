// The component's settings from the command line, shared by the real and the simulated run.
#pragma once

#include <string>

#include "component/Typomat.h"
#include "tools/typomat/Options.h"

namespace cli {

// title is the --title text in code page 1252 (the component's text).
void ApplyPushSettings(TTypomat& typomat, const Options& options, const std::string& title);

inline constexpr const char* NoTargetMessage = "Could Not Find Target Window";

}  // namespace cli
