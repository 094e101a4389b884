// Test support for the interpreter and the push cycle: one ordered list of what a run left,
// the OnKey reports interleaved with the key events of the simulated desktop's log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "component/Typomat.h"
#include "vcl/Classes.h"

struct KeyLogOptions {
  bool foreground = false;  // also "foreground <title>" lines
  bool idle = false;        // also "idle <process> <timeout>" lines
  bool clock = false;       // every line starts with "@<clock> "
};

class KeyLog {
 public:
  // Becomes the component's OnKey handler. Each report is recorded as "key <text>", followed
  // by the held modifiers ("Shift", "Ctrl", "Alt", joined by "+") when there are any.
  void Attach(TTypomat& component);
  void Key(TObject* sender, AnsiString& key, TShiftState& state);

  // Called after the report is recorded; may rewrite the key text and the key state.
  std::function<void(AnsiString& key, TShiftState& state)> rewrite;

  std::vector<std::string> Lines(KeyLogOptions options = {}) const;
  // The lines joined with " | ", which keeps expectations one line each.
  std::string Text(KeyLogOptions options = {}) const;
  void Clear() { reports_.clear(); }

  static std::string StateText(TShiftState state);

 private:
  struct Report {
    std::size_t logPosition;
    std::string line;
    unsigned clock;
  };
  std::vector<Report> reports_;
};

std::string Joined(const std::vector<std::string>& lines);
