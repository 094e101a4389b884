/*
 * Writes keyboard events as text lines, with the time between them as pause lines. Each public
 * method hands its clock to PauseUntil before writing its own line, so a wait appears ahead of the
 * event that ended it. Clocks must not run backwards, as the unsigned difference would become a
 * huge pause.
 */
#include "tools/typomat/EventPrinter.h"

#include "tools/typomat/AnsiCodePage.h"

namespace cli {

void EventPrinter::Report(const std::string& keyText, bool shift, bool ctrl, bool alt, std::uint32_t clock) {
  PauseUntil(clock);
  std::string state;
  const auto add = [&](bool held, const char* name) {
    if (!held) return;
    if (!state.empty()) state += '+';
    state += name;
  };
  add(shift, "shift");
  add(ctrl, "ctrl");
  add(alt, "alt");
  Line("report " + EscapedUtf8(keyText) + " " + (state.empty() ? "-" : state));
}

void EventPrinter::Key(bool down, unsigned virtualKey, unsigned scanCode, bool extended, bool byScanCode,
                       std::uint32_t clock) {
  PauseUntil(clock);
  char line[32];
  // The masks hold each code to two digits; the longest line, "down FF FF ext scan", has 19
  // characters and fits the buffer.
  std::snprintf(line, sizeof line, "%s %02X %02X%s%s", down ? "down" : "up", virtualKey & 0xFF, scanCode & 0xFF,
                extended ? " ext" : "", byScanCode ? " scan" : "");
  Line(line);
}

void EventPrinter::Packet(bool down, unsigned character, std::uint32_t clock) {
  PauseUntil(clock);
  char line[32];
  std::snprintf(line, sizeof line, "%s E7 U+%04X", down ? "down" : "up", character & 0xFFFF);
  Line(line);
}

void EventPrinter::Posted(const std::string& message, std::uint32_t clock) {
  PauseUntil(clock);
  Line("post " + message);
}

void EventPrinter::Finish(std::uint32_t clock) { PauseUntil(clock); }

void EventPrinter::PauseUntil(std::uint32_t clock) {
  const std::uint32_t elapsed = clock - lastClock_;
  lastClock_ = clock;
  // Events that share a clock value follow each other without a pause line.
  if (elapsed != 0) Line("pause " + std::to_string(elapsed));
}

void EventPrinter::Line(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

}  // namespace cli
