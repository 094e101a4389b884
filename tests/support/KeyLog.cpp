#include "tests/support/KeyLog.h"

#include "winapi/sim/SimDesktop.h"

void KeyLog::Attach(TTypomat& component) { component.SetOnKey(TKeyEvent(this, &KeyLog::Key)); }

std::string KeyLog::StateText(TShiftState state) {
  std::string text;
  auto add = [&](TShiftStateElement e, const char* name) {
    if (!state.Contains(e)) return;
    if (!text.empty()) text += '+';
    text += name;
  };
  add(ssShift, "Shift");
  add(ssCtrl, "Ctrl");
  add(ssAlt, "Alt");
  return text;
}

void KeyLog::Key(TObject*, AnsiString& key, TShiftState& state) {
  std::string line = "key " + key.str();
  if (!state.Empty()) line += " " + StateText(state);
  reports_.push_back({sim::Log().size(), line, sim::Clock()});
  if (rewrite) rewrite(key, state);
}

std::vector<std::string> KeyLog::Lines(KeyLogOptions options) const {
  std::vector<std::string> lines;
  auto stamped = [&](unsigned clock, const std::string& line) {
    lines.push_back(options.clock ? "@" + std::to_string(clock) + " " + line : line);
  };
  const auto& log = sim::Log();
  std::size_t next = 0;
  for (std::size_t at = 0; at <= log.size(); ++at) {
    for (; next < reports_.size() && reports_[next].logPosition == at; ++next)
      stamped(reports_[next].clock, reports_[next].line);
    if (at == log.size()) break;
    const sim::Event& event = log[at];
    const bool wanted = event.kind == sim::EventKind::KeyDown || event.kind == sim::EventKind::KeyUp ||
                        (options.foreground && event.kind == sim::EventKind::Foreground) ||
                        (options.idle && event.kind == sim::EventKind::InputIdleWait);
    if (wanted) stamped(event.clock, sim::FormatEvent(event));
  }
  return lines;
}

std::string KeyLog::Text(KeyLogOptions options) const { return Joined(Lines(options)); }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += " | ";
    text += line;
  }
  return text;
}
