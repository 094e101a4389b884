// typomat --record.
#pragma once

#include "tools/typomat/Options.h"

namespace cli {

// Records until the stop key or an interrupt and prints the sequence; the exit status.
int RunRecording(const Options& options);

}  // namespace cli
