#include "tools/typomat/PushOutcome.h"

#include <cstdio>

#include "component/text/UnicodeText.h"
#include "tools/typomat/AnsiCodePage.h"
#include "tools/typomat/ChosenWindow.h"
#include "tools/typomat/ExitStatus.h"
#include "winapi/winapi.h"

namespace cli {

namespace {

std::string KeysSent(int count) { return std::to_string(count) + (count == 1 ? " key" : " keys"); }

// Every condition of the search, so the user can tell a mistyped title or class from a window
// that is not there.
std::string TitleCondition(const Options& options) {
  const std::string title = "\"" + options.title + "\"";
  switch (options.match) {
    case TitleRule::Exact: return " titled " + title;
    case TitleRule::Start: return " whose title begins with " + title;
    case TitleRule::Partial: return " whose title contains " + title;
  }
  return {};
}

// A text that a Unicode entry refused: where, and why.
std::string Refusal(const TPushResult& result, const Options& options) {
  const std::string where = options.sequenceFromStdin ? "standard input" : "the sequence";
  const std::string at = std::to_string(result.RefusedAt);
  if (result.RefusedToken)
    return "typomat: " + where + ": character " + at + ": a brace token the extended notation cannot read: "
           "{NAME DOWN} and {NAME UP} take a key name or one character, {U+XXXX} 1 to 6 hexadecimal digits of a "
           "character up to 10FFFF (no surrogate), and neither takes a count after DOWN or UP (--classic types "
           "such braces as text)";
  if (result.RefusedCharacter == 0) return "typomat: " + where + ": not UTF-8 at byte " + at;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(result.RefusedCharacter));
  const std::string character = "character " + at + " (" + code + ")";
  const std::string codePage = "code page " + std::to_string(GetACP());
  if (options.ansiOnly) return "typomat: " + where + ": " + character + " is not in " + codePage;
  return "typomat: " + where + ": " + character + ": too many different characters beyond " + codePage +
         " in one brace or group";
}

std::string RuleClause(const Options& options) {
  switch (options.match) {
    case TitleRule::Exact: return "; exact match, case counts";
    case TitleRule::Start: return "; start match, ignoring case";
    case TitleRule::Partial: return "; partial match, ignoring case";
  }
  return {};
}

std::string WhatWasSearched(const Options& options) {
  std::string searched;
  if (options.hasHandle) {
    searched = "window " + HandleText(options.windowHandle) + " is gone";
  } else if (!options.hasTitle && !options.hasClass && options.processId == 0) {
    searched = "no window in front";
  } else {
    searched = "no visible window";
    if (options.hasTitle) searched += TitleCondition(options);
    if (options.hasClass) searched += " of class \"" + options.windowClass + "\"";
    if (options.processId != 0) searched += " of process " + std::to_string(options.processId);
    if (options.hasTitle) searched += RuleClause(options);
  }
  if (options.waitSeconds != 0) searched += "; waited " + std::to_string(options.waitSeconds) + " s";
  return searched;
}

// A character that the push skipped: the layout has no key for it, and under the modifiers
// held over it no packet goes.
std::string SkipWarning(const TSkippedCharacter& skip) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(skip.Character));
  std::string character = code;
  const char32_t c = skip.Character;
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F)) {
    std::string shown;
    Typomat::AppendUtf8(shown, c);
    character = "\"" + shown + "\" (" + code + ")";
  }
  std::string held;
  const auto add = [&](TShiftStateElement element, const char* name) {
    if (!skip.Held.Contains(element)) return;
    if (!held.empty()) held += '+';
    held += name;
  };
  add(ssShift, "Shift");
  add(ssCtrl, "Ctrl");
  add(ssAlt, "Alt");
  return "typomat: warning: " + character + " has no key under " + held +
         " on this keyboard layout; it was skipped (no Unicode packet goes under a held modifier)";
}

std::string TitleOf(HWND window) {
  WCHAR buffer[255] = {};
  const int length = GetWindowTextW(window, buffer, 255);
  static_assert(sizeof(WCHAR) == sizeof(char16_t));
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer),
                                         static_cast<std::size_t>(length > 0 ? length : 0)));
}

// The key press the push stopped at after sending it: whether it arrived, as far as it was seen.
std::string LastKeyFate(const TPushResult& result, const std::string& stopped) {
  const std::string key = "key " + std::to_string(result.KeysSent);
  switch (result.LastKeyArrival) {
    case kaLost:
      return stopped + " as " + key + " was on its way; " + key + " reached no window" +
             (result.WindowInFront != nullptr ? ", and none of our keys reached it" : "");
    case kaElsewhere: return stopped + "; " + key + " went into it, not into the target";
    case kaUncertain: return stopped + " as " + key + " was on its way; " + key + " may or may not have reached the target";
    case kaNotTaken:
    case kaConfirmed: break;
  }
  return stopped;
}

std::string TargetLost(const TPushResult& result, const Options& options) {
  if (result.LastKeyArrival == kaNotTaken)
    return "typomat: stopped after " + KeysSent(result.KeysSent) + ": the target did not take key " +
           std::to_string(result.KeysSent) + " within " + std::to_string(options.keyTimeoutSeconds) +
           " s; it may still arrive";
  if (result.WindowInFront == nullptr && result.LastKeyArrival != kaConfirmed)
    return LastKeyFate(result, "typomat: stopped after " + KeysSent(result.KeysSent) + ": the target lost the front");
  if (result.WindowInFront == nullptr)
    return "typomat: the target window was lost after " + KeysSent(result.KeysSent) +
           "; the rest was not typed and no key was left down";
  const std::string stopped = "typomat: stopped after " + KeysSent(result.KeysSent) + ": '" +
                              TitleOf(result.WindowInFront) + "' came in front";
  if (result.LastKeyArrival != kaConfirmed) return LastKeyFate(result, stopped);
  // Unwatched, a box of the target's own thread may take a key that was on its way to the target
  // as it came up.
  if (result.BoxOverTarget && !result.DeliveryConfirmed)
    return stopped + "; no key was sent to it, though the last one sent may have reached it";
  return stopped + "; none of our keys reached it";
}


PushOutcome EndingOf(HWND target, const TPushResult& result, const Options& options) {
  switch (result.Ending) {
    case peTyped:
      if (target != nullptr) return {ExitTyped, ""};
      [[fallthrough]];
    case peNoWindow:
      return {ExitNoWindow, "typomat: Could Not Find Target Window (" + WhatWasSearched(options) + ")"};
    case peTargetLost:
      return {ExitTargetLost, TargetLost(result, options)};
    case peInterrupted:
      return {ExitInterrupted,
              "typomat: interrupted after " + KeysSent(result.KeysSent) + "; every key it held was released"};
    case peRefused:
      return {ExitUsage, Refusal(result, options)};
    case peBlocked:
      if (result.TargetElevated)
        return {ExitBlocked, "typomat: the target window belongs to a program running with higher rights (run as"
                             " administrator), which Windows would let drop every key without a word; nothing was"
                             " typed. Run typomat with the same rights as the target"};
      return {ExitBlocked, "typomat: the system did not take the keys after " + KeysSent(result.KeysSent) +
                               " (its input is blocked, or the target window belongs to a program running with"
                               " higher rights, such as one run as administrator); run typomat with the same rights"
                               " as the target"};
    case peBusy:
      return {ExitBusy, "typomat: another push kept the keyboard for " + std::to_string(options.busySeconds) +
                            " s (typomat or another program typing); nothing was typed. Wait for it, or give"
                            " --busy-timeout more seconds"};
    case peTooDeep:
      break;
  }
  return {ExitInternal, "typomat: internal error: the push was refused as nested too deeply"};
}

}  // namespace

PushOutcome OutcomeOf(HWND target, const TPushResult& result, const Options& options) {
  PushOutcome outcome = EndingOf(target, result, options);
  for (const TSkippedCharacter& skip : result.Skipped) outcome.warnings.push_back(SkipWarning(skip));
  return outcome;
}

}  // namespace cli
