#include "tools/typomat/Options.h"

#include "component/recorder/Recorder.h"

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

// What each option sets. A value it does not accept gives false.
bool SetHeld(Options& options, const std::string& list) {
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

bool SetMatch(Options& options, const std::string& value) {
  options.hasMatch = true;
  if (value == "exact") options.match = TitleRule::Exact;
  else if (value == "start") options.match = TitleRule::Start;
  else if (value == "partial") options.match = TitleRule::Partial;
  else return false;
  return true;
}

bool SetLayout(Options& options, const std::string& value) {
  if (value == "us") options.layout = KeyboardLayout::Us;
  else if (value == "de") options.layout = KeyboardLayout::De;
  else return false;
  return true;
}

// An empty title would silently mean the window in front, which leaving --title out says.
bool SetTitle(Options& o, const std::string& value) {
  o.hasTitle = true;
  o.title = value;
  return !value.empty();
}
bool SetDelay(Options& o, const std::string& value) {
  const auto delay = ParseInteger(value, INT_MIN, INT_MAX);
  if (delay) o.keyDelay = *delay;
  return delay.has_value();
}
bool SetSpeed(Options& o, const std::string& value) {
  const auto speed = ParseInteger(value, 0, 31);
  if (speed) o.keyboardSpeed = *speed;
  return speed.has_value();
}
bool SetDelayFromSpeed(Options& o, const std::string&) { return o.keyDelay = -1, true; }
bool SetAnsi(Options& o, const std::string&) { return o.ansi = true; }
bool SetSendText(Options& o, const std::string&) { return o.sendText = true; }
bool SetClassic(Options& o, const std::string&) { return o.classic = true; }
bool SetAnsiOnly(Options& o, const std::string&) { return o.ansiOnly = true; }
bool SetScanCodes(Options& o, const std::string&) { return o.scanCodes = true; }
bool SetLiteral(Options& o, const std::string&) { return o.literal = true; }
bool SetNoTrack(Options& o, const std::string&) { return o.track = false, true; }
bool SetSimulate(Options& o, const std::string&) { return o.simulate = true; }
bool SetList(Options& o, const std::string&) { return o.action = Action::List, true; }
bool SetAllWindows(Options& o, const std::string&) { return o.allWindows = true; }
bool SetLongList(Options& o, const std::string&) { return o.longList = true; }
bool SetClass(Options& o, const std::string& value) {
  o.hasClass = true;
  o.windowClass = value;
  return !value.empty();
}
bool SetProcess(Options& o, const std::string& value) {
  const auto process = ParseInteger(value, 1, INT_MAX);
  if (process) o.processId = static_cast<std::uint32_t>(*process);
  return process.has_value();
}
// Decimal, or hexadecimal after 0x, as handles are shown (--list --long prints them so).
bool SetHandle(Options& o, const std::string& value) {
  const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  const char* first = value.data() + (hex ? 2 : 0);
  const char* last = value.data() + value.size();
  std::uintptr_t handle = 0;
  auto [end, error] = std::from_chars(first, last, handle, hex ? 16 : 10);
  if (first == last || error != std::errc() || end != last || handle == 0) return false;
  o.hasHandle = true;
  o.windowHandle = handle;
  return true;
}
// Seconds as milliseconds must fit the component's integer.
bool SetWait(Options& o, const std::string& value) {
  const auto seconds = ParseInteger(value, 0, INT_MAX / 1000);
  if (seconds) o.waitSeconds = *seconds;
  return seconds.has_value();
}
bool SetHold(Options& o, const std::string& value) {
  const auto hold = ParseInteger(value, 0, INT_MAX);
  if (hold) o.holdTime = *hold;
  return hold.has_value();
}
// Seconds as milliseconds must fit the component's DWORD.
bool SetKeyTimeout(Options& o, const std::string& value) {
  const auto seconds = ParseInteger(value, 0, 4294967);
  if (seconds) o.keyTimeoutSeconds = *seconds;
  return seconds.has_value();
}
bool SetBackground(Options& o, const std::string&) { return o.background = true; }
bool SetBusyTimeout(Options& o, const std::string& value) {
  const auto seconds = ParseInteger(value, 0, INT_MAX / 1000);
  if (seconds) o.busySeconds = *seconds;
  return seconds.has_value();
}
bool SetRecord(Options& o, const std::string&) { return o.action = Action::Record, true; }
bool SetStop(Options& o, const std::string& value) {
  o.hasStop = true;
  o.stopKey = Typomat::KeyNamed(value);
  return o.stopKey != 0;
}
bool SetPauses(Options& o, const std::string& value) {
  const auto pauses = ParseInteger(value, 1, INT_MAX);
  if (pauses) o.pausesFrom = *pauses;
  return pauses.has_value();
}
bool SetHelp(Options& o, const std::string&) { return o.action = Action::Help, true; }
bool SetVersion(Options& o, const std::string&) { return o.action = Action::Version, true; }

// One option. A row with a value name takes a value (--name VALUE or --name=VALUE); set
// returns false for a value it does not accept, and the refusal names what accepts says.
struct OptionRow {
  const char* name;
  const char* shortName;  // or nullptr
  const char* valueName;  // nullptr: a flag
  bool simulationOnly;  // an option of the simulated desktop, which goes with --simulate
  bool (*set)(Options&, const std::string& value);
  const char* accepts;
  const char* help;  // lines after the first are indented to the help column
};

// The usage text lists the options in this order.
constexpr OptionRow OptionTable[] = {
    {"--title", nullptr, "TEXT", false, SetTitle, "a window title (leave --title out for the window in front)",
     "the target window's title (default: the foreground window)"},
    {"--match", nullptr, "RULE", false, SetMatch, "exact, start or partial",
     "how --title is compared: exact (default, case counts),\nstart or partial (both ignore case)"},
    {"--class", nullptr, "NAME", false, SetClass, "a window class name",
     "only a window of this class (case ignored); without --title\nthe first visible window of the class"},
    {"--pid", nullptr, "N", false, SetProcess, "a process id above 0",
     "only a window of this process; alone, its first visible window"},
    {"--hwnd", nullptr, "HANDLE", false, SetHandle, "a window handle, decimal or 0x hexadecimal",
     "this window itself (as --list --long shows it), no search"},
    {"--wait", nullptr, "SECONDS", false, SetWait, "whole seconds from 0 to 2147483",
     "search again until a window matches or SECONDS have passed\n(default 0: one search)"},
    {"--delay", nullptr, "N", false, SetDelay, "an integer",
     "key delay: 0 none (default), above 0 milliseconds after each key,\nbelow 0 the keyboard repeat speed"},
    {"--keyboard-speed", nullptr, nullptr, false, SetDelayFromSpeed, "",
     "key delay from the keyboard repeat speed (same as --delay -1)"},
    {"--ansi", nullptr, nullptr, false, SetAnsi, "", "ANSI mode: new lines and control keys as Ctrl plus a letter"},
    {"--text", nullptr, nullptr, false, SetSendText, "",
     "type every character of the text as a Unicode packet rather than\nwith the keys of the keyboard layout; "
     "any Unicode character"},
    {"--classic", nullptr, nullptr, false, SetClassic, "",
     "read SEQUENCE in the component's classic notation: no {NAME DOWN},\n{NAME UP}, {U+XXXX} or extended key names ({SPACE}, {LWIN})"},
    {"--ansi-only", nullptr, nullptr, false, SetAnsiOnly, "",
     "refuse a character the ANSI code page lacks (exit 2) instead of\ntyping it as a Unicode packet"},
    {"--scancodes", nullptr, nullptr, false, SetScanCodes, "",
     "send every key as its scan code too (KEYEVENTF_SCANCODE), for programs\nthat read scan codes (games, remote desktops); packets stay packets"},
    {"--literal", nullptr, nullptr, false, SetLiteral, "",
     "type SEQUENCE as it stands, with no notation: { is a brace,\n~ a tilde, a line break Enter"},
    {"--no-track", nullptr, nullptr, false, SetNoTrack, "",
     "do not bring the target back to the front before each key"},
    {"--hold", nullptr, "MS", false, SetHold, "milliseconds from 0 up",
     "hold every key down this long (default 0), for programs that\npoll the keyboard"},
    {"--key-timeout", nullptr, "SECONDS", false, SetKeyTimeout, "whole seconds from 0 to 4294967",
     "wait up to SECONDS (default 30) for a busy target to take each\nkey, then stop there (status 4)"},
    {"--background", nullptr, nullptr, false, SetBackground, "",
     "type into the target as window messages, leaving it where it is\nand the foreground and the keyboard alone"},
    {"--busy-timeout", nullptr, "SECONDS", false, SetBusyTimeout, "whole seconds from 0 to 2147483",
     "while another push (typomat or a program) types, wait this long\nfor it to end (default 60), then type nothing"},
    {"--list", nullptr, nullptr, false, SetList, "",
     "print the titles of the visible windows a title search looks at,\nin its order, and type nothing"},
    {"--all", nullptr, nullptr, false, SetAllWindows, "", "with --list: the hidden windows too"},
    {"--long", nullptr, nullptr, false, SetLongList, "",
     "with --list: handle, process id, class and title, tab-separated,\nunder a header line"},
    {"--record", nullptr, nullptr, false, SetRecord, "",
     "record the keys typed until the stop key (or Ctrl+C here) and print\nthem as a sequence that types them again"},
    {"--stop", nullptr, "KEYNAME", false, SetStop, "a key name of the notation, such as PAUSE or F12",
     "the key that ends --record (default PAUSE)"},
    {"--pauses", nullptr, "MS", false, SetPauses, "a number of milliseconds from 1",
     "with --record: a pause of MS or more between two keys as {SLEEP n}"},
    {"--help", "-h", nullptr, false, SetHelp, "", "show this text"},
    {"--version", "-V", nullptr, false, SetVersion, "", "show the version"},
    {"--simulate", nullptr, nullptr, false, SetSimulate, "",
     "push on the simulated desktop (one window, \"Simulated Window\")\nand print what happens, one line "
     "each:\nreport KEYTEXT STATE, down VK SCAN [ext] [scan], up VK SCAN [ext] [scan],\n"
     "down E7 U+XXXX, up E7 U+XXXX (a Unicode packet),\npost MESSAGE WPARAM LPARAM [STATE], pause MS"},
    {"--layout", nullptr, "us|de", true, SetLayout, "us or de", "the simulated keyboard layout (default us)"},
    {"--held", nullptr, "LIST", true, SetHeld, "a list of shift, ctrl and alt joined by commas",
     "keys the user holds when the push starts: shift,ctrl,alt"},
    {"--speed", nullptr, "N", true, SetSpeed, "an integer from 0 to 31",
     "the keyboard repeat speed, 0 to 31 (default 31)"},
};

const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& row : OptionTable)
    if (name == row.name || (row.shortName && name == row.shortName)) return &row;
  return nullptr;
}

constexpr std::size_t HelpColumn = 24;

void AppendOptionLines(std::string& usage, const OptionRow& row) {
  std::string head = std::string("  ") + row.name;
  if (row.valueName) head += std::string(" ") + row.valueName;
  if (row.shortName) head += std::string(", ") + row.shortName;
  head.resize(HelpColumn - 1, ' ');
  usage += head + ' ';
  for (const char* c = row.help; *c; ++c) {
    usage += *c;
    if (*c == '\n') usage += std::string(HelpColumn, ' ');
  }
  usage += '\n';
}

// The command line read from left to right. Options may stand before and after the sequence;
// "--" ends them, and the next argument is the sequence as written. Each step gives the reason
// the command line is refused, or an empty text.
class CommandLineParser {
 public:
  explicit CommandLineParser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine Parse() {
    ParsedCommandLine parsed;
    parsed.error = TakeArguments();
    if (parsed.error.empty()) parsed.error = CheckTogether();
    parsed.options = options_;
    return parsed;
  }

 private:
  std::string TakeArguments() {
    while (next_ < arguments_.size()) {
      const std::string& argument = arguments_[next_++];
      std::string error;
      if (argument == "--")
        error = TakeSequenceAfterOptionsEnd();
      else if (argument.size() > 1 && argument[0] == '-')
        error = TakeOption(argument);
      else
        error = TakeSequence(argument, argument == "-");
      if (!error.empty()) return error;
    }
    return {};
  }

  std::string TakeSequenceAfterOptionsEnd() {
    if (haveSequence_) return "unexpected argument after the sequence: --";
    if (next_ == arguments_.size()) return "missing sequence after --";
    std::string error = TakeSequence(arguments_[next_++], false);  // "-" included, as written
    // Everything after the sequence is another argument, options too: "--" ended them.
    if (error.empty() && next_ < arguments_.size())
      error = "unexpected argument after the sequence: " + arguments_[next_];
    return error;
  }

  std::string TakeSequence(const std::string& argument, bool fromStandardInput) {
    if (haveSequence_) return "unexpected argument after the sequence: " + argument;
    haveSequence_ = true;
    options_.sequenceFromStdin = fromStandardInput;
    if (!fromStandardInput) options_.sequence = argument;
    return {};
  }

  std::string TakeOption(const std::string& argument) {
    std::string name = argument;
    std::optional<std::string> inlineValue;
    if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    const OptionRow* row = FindOption(name);
    if (row == nullptr) return "unknown option " + name;
    if (row->simulationOnly && simulationOption_.empty()) simulationOption_ = name;
    std::string value;
    if (std::string error = TakeValue(*row, name, inlineValue, value); !error.empty()) return error;
    if (!row->set(options_, value)) return name + " takes " + row->accepts + ", not \"" + value + "\"";
    return {};
  }

  std::string TakeValue(const OptionRow& row, const std::string& name, const std::optional<std::string>& inlineValue,
                        std::string& value) {
    if (row.valueName == nullptr) return inlineValue ? name + " takes no value" : "";
    if (inlineValue) {
      value = *inlineValue;
    } else if (next_ < arguments_.size()) {
      value = arguments_[next_++];
    } else {
      return name + " needs a value";
    }
    return {};
  }

  // What the options mean only together.
  std::string CheckTogether() const {
    const Action action = options_.action;
    if (action == Action::Help || action == Action::Version) return {};
    if (action == Action::Push && !haveSequence_) return "missing sequence";
    if (action == Action::List && haveSequence_) return "--list types nothing and takes no sequence";
    if (options_.hasMatch && !options_.hasTitle) return "--match compares --title, which is missing";
    if (options_.allWindows && action != Action::List) return "--all goes with --list";
    if (!simulationOption_.empty() && !options_.simulate) return simulationOption_ + " goes with --simulate";
    if (options_.longList && action != Action::List) return "--long goes with --list";
    if (options_.ansiOnly && options_.sendText) return "--ansi-only refuses what --text types";
    if (options_.hasHandle && (options_.hasTitle || options_.hasClass || options_.processId != 0))
      return "--hwnd names the window itself; --title, --class and --pid search for one";
    if (options_.hasHandle && options_.waitSeconds != 0) return "--wait waits for a search, which --hwnd leaves out";
    if (action == Action::Record && haveSequence_) return "--record types nothing and takes no sequence";
    if ((options_.hasStop || options_.pausesFrom != 0) && action != Action::Record)
      return std::string(options_.hasStop ? "--stop" : "--pauses") + " goes with --record";
    return {};
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  std::string simulationOption_;  // the first option of the simulated desktop given
  bool haveSequence_ = false;
  Options options_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return CommandLineParser(arguments).Parse();
}

std::string UsageText(bool realDesktop) {
  std::string usage =
      "usage: typomat [options] SEQUENCE [options]\n"
      "       typomat [options] -- SEQUENCE\n"
      "       typomat --list [--all] [--long]\n"
      "       typomat --record [--stop KEYNAME] [--pauses MS]\n"
      "Types SEQUENCE, written in the key-sequence notation, into the target window.\n"
      "SEQUENCE \"-\" reads the sequence from standard input: one final line break is dropped\n"
      "and every other line break, LF or CR LF, is the Enter key. Give long texts that way:\n"
      "a Windows command line holds at most 32,767 characters.\n"
      "-- ends the options, so the next argument is the sequence even if it begins with \"-\".\n"
      "The notation is read in its extended form: {NAME DOWN} and {NAME UP} hold and release a\n"
      "key (released at the end if the sequence does not), {U+XXXX} types a character by its\n"
      "code, and {SPACE}, {LWIN}, {RWIN}, {SHIFT}, {LSHIFT}, {RSHIFT}, {CTRL}, {LCTRL}, {RCTRL},\n"
      "{ALT}, {LALT}, {RALT}, {NUMPADENTER}, {VOLUMEUP}, {VOLUMEDOWN}, {VOLUMEMUTE}, {MEDIANEXT},\n"
      "{MEDIAPREV}, {MEDIAPLAYPAUSE}, {MEDIASTOP}, {BROWSERBACK}, {BROWSERFORWARD},\n"
      "{BROWSERREFRESH} and {BROWSERHOME} are keys (--classic reads none of these).\n"
      "Arguments, standard input and output are UTF-8; a character of the system's ANSI code\n"
      "page (1252 on a Western system) is typed with its keys, any other as a Unicode packet\n"
      "(--ansi-only refuses it; --text types every character as a packet).\n"
      "\n";
  for (const OptionRow& row : OptionTable)
    if (!row.simulationOnly) AppendOptionLines(usage, row);
  usage += realDesktop ? "\nWith --simulate:\n" : "\nThis build has no real desktop; it runs on a simulated one, with --simulate:\n";
  for (const OptionRow& row : OptionTable)
    if (row.simulationOnly) AppendOptionLines(usage, row);
  usage +=
      "\n"
      "Exit status: 0 typed; 1 no window matched (\"Could Not Find Target Window\");\n"
      "2 a bad command line or text; 3 an internal error, such as running out of memory;\n"
      "4 the target window was lost during the push; 5 standard output could not be written;\n"
      "6 the system did not take a key event (input blocked); 7 another push kept the keyboard\n"
      "past --busy-timeout (nothing was typed);\n"
      "130 interrupted (Ctrl+C, Ctrl+Break, the console closed). Every key the push held down\n"
      "is released on each of these; a process killed outright cannot release anything, and\n"
      "typomat \"\" lets go of any modifier left down.\n";
  return usage;
}

}  // namespace cli
