// The command line of typomat: typomat [options] SEQUENCE [options], typomat [options] --
// SEQUENCE, or typomat --list [--all].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

enum class TitleRule { Exact, Start, Partial };
enum class KeyboardLayout { Us, De };
enum class Action { Push, Help, Version, List, Record };

struct Options {
  Action action = Action::Push;

  bool hasTitle = false;
  std::string title;  // as given on the command line
  TitleRule match = TitleRule::Exact;
  bool hasMatch = false;  // --match was given
  int keyDelay = 0;
  bool ansi = false;
  bool track = true;
  bool sendText = false;
  bool classic = false;    // the classic reading of the notation, not the extended one
  bool ansiOnly = false;   // a character the code page lacks is refused, not typed as a packet
  bool scanCodes = false;  // key events as scan codes
  bool allWindows = false;  // --list: hidden windows too
  bool literal = false;  // the sequence is text typed as it stands
  bool longList = false;    // --list: handle, process and class too
  // --record: the key that ends it (a virtual key), and the shortest pause it writes (0: none).
  int stopKey = 0x13;  // Pause
  bool hasStop = false;
  int pausesFrom = 0;

  // More conditions on the target window, and how long to wait for it.
  bool hasClass = false;
  std::string windowClass;  // as given on the command line
  std::uint32_t processId = 0;  // 0: any process
  bool hasHandle = false;
  std::uintptr_t windowHandle = 0;  // --hwnd: the window itself, no search
  int waitSeconds = 0;
  int holdTime = 0;  // milliseconds between each key's down and up
  int keyTimeoutSeconds = 30;  // the longest wait for a busy target to take a key
  bool background = false;
  int busySeconds = 60;  // how long to wait while another push types

  // The simulated desktop.
  bool simulate = false;
  int keyboardSpeed = 31;
  KeyboardLayout layout = KeyboardLayout::Us;
  bool heldShift = false;
  bool heldCtrl = false;
  bool heldAlt = false;

  bool sequenceFromStdin = false;  // the sequence argument was "-"
  std::string sequence;            // as given, when not read from standard input
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // a one-line reason; empty when the command line is good
};

// arguments excludes the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// realDesktop: the build pushes on the real desktop, and on the simulated one with --simulate.
std::string UsageText(bool realDesktop);

// The line under a usage error's reason.
inline constexpr const char* HelpHint = "Run \"typomat --help\" for the options.";

}  // namespace cli
