#include "tools/typomat/Options.h"

#include <charconv>
#include <climits>
#include <optional>

namespace cli {

namespace {

std::optional<int> ParseInteger(const std::string& text, long long minimum, long long maximum) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes "-" but not "+"
  auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last || value < minimum || value > maximum)
    return std::nullopt;
  return static_cast<int>(value);
}

bool ParseHeld(const std::string& list, Options& options) {
  options.heldShift = options.heldCtrl = options.heldAlt = false;
  std::size_t start = 0;
  while (start <= list.size() && !list.empty()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    const std::string name = list.substr(start, comma - start);
    if (name == "shift") options.heldShift = true;
    else if (name == "ctrl") options.heldCtrl = true;
    else if (name == "alt") options.heldAlt = true;
    else return false;
    start = comma + 1;
  }
  return true;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool simulationAvailable) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool haveSequence = false;
  const auto fail = [&](std::string reason) {
    parsed.error = std::move(reason);
    return parsed;
  };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (haveSequence) return fail("unexpected argument after the sequence: " + argument);
    if (argument == "--") {
      if (i + 1 == arguments.size()) return fail("missing sequence after --");
      options.sequence = arguments[++i];  // taken as written, "-" included
      haveSequence = true;
      continue;
    }
    if (argument == "-") {
      options.sequenceFromStdin = true;
      haveSequence = true;
      continue;
    }
    if (argument.empty() || argument[0] != '-') {
      options.sequence = argument;
      haveSequence = true;
      continue;
    }

    // --name VALUE, or --name=VALUE
    std::string name = argument;
    std::optional<std::string> inlineValue;
    if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    const auto takesValue = [&](const std::string& n) {
      return n == "--title" || n == "--match" || n == "--delay" ||
             (simulationAvailable && (n == "--speed" || n == "--layout" || n == "--held"));
    };
    const bool isFlag = name == "--help" || name == "--keyboard-speed" || name == "--ansi" ||
                        name == "--no-track" || (simulationAvailable && name == "--simulate");
    if (!takesValue(name) && !isFlag) {
      if (!simulationAvailable && (name == "--simulate" || name == "--speed" || name == "--layout" || name == "--held"))
        return fail(name + " needs the simulated desktop, which only the host build has");
      return fail("unknown option " + name);
    }
    if (isFlag && inlineValue) return fail(name + " takes no value");
    std::string value;
    if (takesValue(name)) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return fail(name + " needs a value");
      }
    }

    if (name == "--help") {
      options.help = true;
    } else if (name == "--title") {
      options.hasTitle = true;
      options.title = value;
    } else if (name == "--match") {
      if (value == "exact") options.match = TitleRule::Exact;
      else if (value == "start") options.match = TitleRule::Start;
      else if (value == "partial") options.match = TitleRule::Partial;
      else return fail("--match takes exact, start or partial, not \"" + value + "\"");
    } else if (name == "--delay") {
      const auto delay = ParseInteger(value, INT_MIN, INT_MAX);
      if (!delay) return fail("--delay takes an integer, not \"" + value + "\"");
      options.keyDelay = *delay;
    } else if (name == "--keyboard-speed") {
      options.keyDelay = -1;
    } else if (name == "--ansi") {
      options.ansi = true;
    } else if (name == "--no-track") {
      options.track = false;
    } else if (name == "--simulate") {
      options.simulate = true;
    } else if (name == "--speed") {
      const auto speed = ParseInteger(value, 0, 31);
      if (!speed) return fail("--speed takes an integer from 0 to 31, not \"" + value + "\"");
      options.keyboardSpeed = *speed;
    } else if (name == "--layout") {
      if (value == "us") options.layout = KeyboardLayout::Us;
      else if (value == "de") options.layout = KeyboardLayout::De;
      else return fail("--layout takes us or de, not \"" + value + "\"");
    } else if (name == "--held") {
      if (!ParseHeld(value, options))
        return fail("--held takes a list of shift, ctrl and alt joined by commas, not \"" + value + "\"");
    }
  }
  if (!haveSequence && !options.help) return fail("missing sequence");
  return parsed;
}

std::string UsageText(bool simulationAvailable) {
  std::string usage =
      "usage: typomat [options] [--] SEQUENCE\n"
      "Types SEQUENCE, written in the key-sequence notation, into the target window.\n"
      "SEQUENCE \"-\" reads the sequence from standard input (one final line break dropped);\n"
      "-- ends the options, so the next argument is the sequence even if it begins with \"-\".\n"
      "\n"
      "  --title TEXT          the target window's title (default: the foreground window)\n"
      "  --match RULE          how --title is compared: exact (default, case counts),\n"
      "                        start or partial (both ignore case)\n"
      "  --delay N             key delay: 0 none (default), above 0 milliseconds after each key,\n"
      "                        below 0 the keyboard repeat speed\n"
      "  --keyboard-speed      key delay from the keyboard repeat speed (same as --delay -1)\n"
      "  --ansi                ANSI mode: new lines and control keys as Ctrl plus a letter\n"
      "  --no-track            do not bring the target back to the front before each key\n"
      "  --help                show this text\n";
  if (simulationAvailable)
    usage +=
        "\n"
        "This build has no real desktop; it runs on a simulated one:\n"
        "  --simulate            push on the simulated desktop (one window, \"Simulated Window\")\n"
        "                        and print what happens, one line each:\n"
        "                        report KEYTEXT STATE, down VK SCAN, up VK SCAN, pause MS\n"
        "  --layout us|de        the simulated keyboard layout (default us)\n"
        "  --held LIST           keys the user holds when the push starts: shift,ctrl,alt\n"
        "  --speed N             the keyboard repeat speed, 0 to 31 (default 31)\n"
        "\n"
        "Arguments, standard input and output are UTF-8; the text is typed in code page 1252.\n";
  usage +=
      "\n"
      "Exit status: 0 typed, 1 no window matched (\"Could Not Find Target Window\"),\n"
      "2 a bad command line or text.\n";
  return usage;
}

}  // namespace cli
