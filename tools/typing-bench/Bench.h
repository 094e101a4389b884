// The pieces of the typing benchmark: the two roles the program plays in processes of its own
// (a bare receiving window, a bare keybd_event loop) and the targets it types into.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "tests/wine-support/EditWindowProcess.h"

namespace bench {

// The characters typed: letters, digits and blanks, which the US layout types without Shift.
std::string TypedText(int count);

// Roles, each run as "typomat-typing-bench --receive TITLE" / "--inject COUNT".
int RunBareReceiver(const char* title);  // a window whose edit control takes the keys; no hook
int RunBareInjector(int count);          // keybd_event for each character, nothing else

// A window that receives typed text, started in a process of its own and ended with it.
class Target : public EditWindowProcess {
 public:
  Target(const std::string& name, std::string commandLine)
      : EditWindowProcess(std::move(commandLine)), name_(name) {}

  const std::string& Name() const { return name_; }
  void Clear() const;
  void BringToFront() const;

 private:
  std::string name_;
};

}  // namespace bench
