// The pieces of the typing benchmark: the texts it types, the roles the program plays in
// processes of its own (a bare receiving window, three bare sending loops) and the targets it
// types into.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "tests/wine-support/EditWindowProcess.h"

namespace bench {

enum class TextKind {
  Lower,  // letters, digits and blanks, which the US layout types without Shift
  Mixed,  // a third of it capitals and shifted punctuation, in a fixed pseudo-random order
  Upper,  // capitals only: what a character under Shift costs
};

// "lower", "mixed", "upper"; false for another name.
bool ParseTextKind(const char* name, TextKind& kind);
const char* TextKindName(TextKind kind);
std::string TypedText(TextKind kind, int count);

// The bare sending loops, each the least a program must do to type the text with that call.
enum class BareLoop {
  KeybdEvent,  // VkKeyScanA, MapVirtualKeyA and keybd_event for every event
  SendInput,   // the same events, one SendInput call per character
  Unicode,     // one SendInput call per character with its Unicode packet, down and up
};

// Roles, each run as "typomat-typing-bench --receive TITLE" / "--inject LOOP KIND COUNT".
int RunBareReceiver(const char* title);  // a window whose edit control takes the keys; no hook
int RunBareLoop(BareLoop loop, TextKind kind, int count);

// A window that receives typed text, started in a process of its own and ended with it.
class Target : public EditWindowProcess {
 public:
  Target(const std::string& name, std::string commandLine)
      : EditWindowProcess(std::move(commandLine)), name_(name) {}

  const std::string& Name() const { return name_; }
  void Clear() const;
  void BringToFront() const;
  // Stops and restarts the window's thread, so that the keys queue up while a sender runs and
  // only the sender's own requests to the system are made.
  void Suspend() const;
  void Resume() const;

 private:
  std::string name_;
};

}  // namespace bench
