// The component's settings from the command line, shared by the real and the simulated run.
#pragma once

#include <string>

#include "component/Typomat.h"
#include "tools/typomat/Options.h"

namespace cli {

// title is the --title text in the ANSI code page (the component's text).
void ApplyPushSettings(TTypomat& typomat, const Options& options, const std::string& title);

// Pushes the sequence as the options say. With --text or --literal it is UTF-8, for the
// component's Unicode entries (the text mode types any character); otherwise in the ANSI code page.
// An interrupt before the push runs ends typomat at once; from then on it stops the push
// (PushStart.h).
HWND PushSequence(TTypomat& typomat, const Options& options, const std::string& sequence);

}  // namespace cli
