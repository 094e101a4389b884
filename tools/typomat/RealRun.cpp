// The push on the real desktop: types the sequence and prints nothing on success.
#include <cstdio>

#include "component/Typomat.h"
#include "tools/typomat/PushSettings.h"
#include "tools/typomat/Runs.h"

namespace cli {

int RunReal(const Options& options, const std::string& sequence, const std::string& title) {
  TTypomat typomat(nullptr);
  ApplyPushSettings(typomat, options, title);
  if (typomat.Push(AnsiString(sequence)) == nullptr) {
    std::fprintf(stderr, "%s\n", NoTargetMessage);
    return 1;
  }
  return 0;
}

}  // namespace cli
