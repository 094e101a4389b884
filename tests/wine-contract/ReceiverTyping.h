// Typing into a receiver under Wine the way the component does, and reading back the keys
// its low-level hook saw.
#pragma once

#include <string>
#include <vector>

#include "tests/wine-support/ReceiverProcess.h"

namespace contract {

// Types text through keystroke output with the receiver kept in front, then waits until the
// receiver holds expectedText (Wine delivers injected keys well after they were sent); false
// when it did not arrive in time.
bool TypeIntoReceiver(const ReceiverProcess& receiver, const std::string& text, const std::string& expectedText);

// The hook's key lines with modifiers side-neutral (left Shift A0 becomes 10, as keystroke
// output sends it; " ext" stays), once at least count lines are there or a few seconds have
// passed.
std::vector<std::string> HookKeys(const ReceiverProcess& receiver, std::size_t count);

// Where two key logs part: the first differing line and a few around it in both, or empty
// when they are equal. Long logs read better so than as two whole lists.
std::string KeyLogDifference(const std::vector<std::string>& seen, const std::vector<std::string>& expected);

// The same text with every byte outside printable ASCII as \xHH, for readable failures.
std::string Printable(const std::string& text);

}  // namespace contract
