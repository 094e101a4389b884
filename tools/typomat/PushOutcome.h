// What typomat says and returns once a push has ended, the same in both builds.
#pragma once

#include <string>
#include <vector>

#include "component/Typomat.h"
#include "tools/typomat/Options.h"

namespace cli {

struct PushOutcome {
  int status;
  std::string message;  // a line for standard error, without its line break; empty on success
  std::vector<std::string> warnings = {};  // lines for standard error before it, whatever the status
};

// target is what Push returned.
PushOutcome OutcomeOf(HWND target, const TPushResult& result, const Options& options);

}  // namespace cli
