#include "tools/typomat/PushOutcome.h"

#include "tools/typomat/ExitStatus.h"

namespace cli {

namespace {

std::string KeysSent(int count) { return std::to_string(count) + (count == 1 ? " key" : " keys"); }

// Names what was searched, so the user can tell a mistyped title from a window that is not there.
std::string WhatWasSearched(const Options& options) {
  if (!options.hasTitle) return "no window in front";
  const std::string title = "\"" + options.title + "\"";
  switch (options.match) {
    case TitleRule::Exact: return "no window titled " + title + "; exact match, case counts";
    case TitleRule::Start: return "no window title begins with " + title + "; start match, ignoring case";
    case TitleRule::Partial: return "no window title contains " + title + "; partial match, ignoring case";
  }
  return {};
}

}  // namespace

PushOutcome OutcomeOf(HWND target, const TPushResult& result, const Options& options) {
  switch (result.Ending) {
    case peTyped:
      if (target != nullptr) return {ExitTyped, ""};
      [[fallthrough]];
    case peNoWindow:
      return {ExitNoWindow, "typomat: Could Not Find Target Window (" + WhatWasSearched(options) + ")"};
    case peTargetLost:
      return {ExitTargetLost, "typomat: the target window was lost after " + KeysSent(result.KeysSent) +
                                  "; the rest was not typed and no key was left down"};
    case peInterrupted:
      return {ExitInterrupted,
              "typomat: interrupted after " + KeysSent(result.KeysSent) + "; every key it held was released"};
    case peTooDeep:
      break;
  }
  return {ExitInternal, "typomat: internal error: the push was refused as nested too deeply"};
}

}  // namespace cli
