#include "tools/typomat/PushOutcome.h"

#include <cstdio>

#include "tools/typomat/ExitStatus.h"
#include "winapi/winapi.h"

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

// A text that a Unicode entry refused: where, and why.
std::string Refusal(const TPushResult& result, const Options& options) {
  const std::string where = options.sequenceFromStdin ? "standard input" : "the sequence";
  const std::string at = std::to_string(result.RefusedAt);
  if (result.RefusedCharacter == 0) return "typomat: " + where + ": not UTF-8 at byte " + at;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(result.RefusedCharacter));
  const std::string character = "character " + at + " (" + code + ")";
  const std::string codePage = "code page " + std::to_string(GetACP());
  if (!options.sendText) return "typomat: " + where + ": " + character + " is not in " + codePage;
  return "typomat: " + where + ": " + character + ": too many different characters beyond " + codePage +
         " in one brace or group";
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
    case peRefused:
      return {ExitUsage, Refusal(result, options)};
    case peTooDeep:
      break;
  }
  return {ExitInternal, "typomat: internal error: the push was refused as nested too deeply"};
}

}  // namespace cli
