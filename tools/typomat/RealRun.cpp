// The push on the real desktop: types the sequence and prints nothing on success.
#include "component/Typomat.h"
#include "tools/typomat/ChosenWindow.h"
#include "tools/typomat/PushSettings.h"
#include "tools/typomat/Runs.h"

namespace cli {

PushOutcome RunReal(const Options& options, const std::string& sequence, const std::string& title) {
  ChosenWindow chosen(options);
  if (auto refusal = chosen.Refusal()) return *refusal;
  TTypomat typomat(nullptr);
  ApplyPushSettings(typomat, options, title);
  chosen.Attach(typomat);
  const HWND target = PushSequence(typomat, options, sequence);
  return OutcomeOf(target, typomat.LastPush(), options);
}

}  // namespace cli
