// The push on the real desktop: types the sequence and prints nothing on success.
#include "component/Typomat.h"
#include "tools/typomat/PushSettings.h"
#include "tools/typomat/Runs.h"

namespace cli {

PushOutcome RunReal(const Options& options, const std::string& sequence, const std::string& title) {
  TTypomat typomat(nullptr);
  ApplyPushSettings(typomat, options, title);
  const HWND target = PushSequence(typomat, options, sequence);
  return OutcomeOf(target, typomat.LastPush(), options);
}

}  // namespace cli
