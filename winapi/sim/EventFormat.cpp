// The log's events as text lines.
#include <cstdio>

#include "winapi/sim/DesktopState.h"

namespace sim {

std::string FormatEvent(const Event& event) {
  char line[64];
  const bool packet = event.vk == VK_PACKET;
  switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      // Both formats take a string and two unsigned values, so one argument list serves either:
      // key 0x41 with scan code 0x1E gives "down 41 1E", a packet's character 0x20AC ends in
      // "U+20AC".
      std::snprintf(line, sizeof line, packet ? "%s %02X U+%04X" : "%s %02X %02X",
                    event.kind == EventKind::KeyDown ? "down" : "up", unsigned(event.vk),
                    packet ? unsigned(event.character) : unsigned(event.scan));
      return std::string(line) + (event.extended ? " ext" : "") + (event.scanCode ? " scan" : "");
    case EventKind::Foreground:
      // The title has no length limit, so it is joined as a string and never goes through the
      // 64-byte buffer.
      return "foreground " + event.title;
    case EventKind::InputIdleWait:
      std::snprintf(line, sizeof line, "idle %llu %lu",
                    static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(event.process)),
                    static_cast<unsigned long>(event.timeout));
      return line;
    case EventKind::MessageStep:
      std::snprintf(line, sizeof line, "step %lu", static_cast<unsigned long>(event.clock));
      return line;
    case EventKind::BlockingWait:
      std::snprintf(line, sizeof line, "wait %lu until %lu", static_cast<unsigned long>(event.timeout),
                    static_cast<unsigned long>(event.clock));
      return line;
    case EventKind::Posted:
      // lParam is cut to its low 32 bits, so a sign-extended 0xC0000001 prints as C0000001 without
      // leading Fs; wParam keeps its full width.
      std::snprintf(line, sizeof line, "post %04X %llX %llX", unsigned(event.message),
                    static_cast<unsigned long long>(event.wParam),
                    static_cast<unsigned long long>(static_cast<std::uint32_t>(event.lParam)));
      return line;
  }
  return "?";
}

std::vector<std::string> KeyEvents() {
  std::vector<std::string> lines;
  // Reads the log as it stands: empty in CountOnly mode, and without the events from before the
  // last ClearLog. Posted events are left out.
  for (const auto& event : Log())
    if (event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp)
      lines.push_back(FormatEvent(event));
  return lines;
}

}  // namespace sim
