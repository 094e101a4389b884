// The lines that `typomat --simulate` prints, one for each thing the program does:
//   report <key text> <state>   an OnKey report; state "-" or e.g. "shift+ctrl+alt"
//   down <vk> <scan>            a key press, two upper-case hex digits each
//   up <vk> <scan>              a key release
//   down <vk> <scan> ext        an extended key's press (KEYEVENTF_EXTENDEDKEY), and its
//   up <vk> <scan> ext          release
//   ... scan                    any of those sent as its scan code (KEYEVENTF_SCANCODE, --scancodes)
//   down E7 U+<hex>             a Unicode packet's press: VK_PACKET, then its UTF-16 unit in
//   up E7 U+<hex>               four upper-case hex digits; and its release
//   post <message> <wParam> <lParam> [state]
//                               a window message posted to the target (--background): its name
//                               without WM_, wParam and lParam in upper-case hex, then the
//                               modifiers the target thread's key state holds, if any
//   pause <ms>                  the clock moved this far since the previous line
// Users read this format and tests compare it byte for byte: keep it exactly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace cli {

class EventPrinter {
 public:
  EventPrinter(std::FILE* out, std::uint32_t startClock) : out_(out), lastClock_(startClock) {}

  void Report(const std::string& keyText, bool shift, bool ctrl, bool alt, std::uint32_t clock);
  void Key(bool down, unsigned virtualKey, unsigned scanCode, bool extended, bool byScanCode, std::uint32_t clock);
  void Packet(bool down, unsigned character, std::uint32_t clock);
  void Posted(const std::string& message, std::uint32_t clock);  // the simulated desktop's line for it
  // The end of the run: a wait after the last line still shows.
  void Finish(std::uint32_t clock);

 private:
  void PauseUntil(std::uint32_t clock);
  void Line(const std::string& line);

  std::FILE* out_;
  std::uint32_t lastClock_;  // the clock at the previous line; unsigned, so a wrap-around is fine
};

}  // namespace cli
