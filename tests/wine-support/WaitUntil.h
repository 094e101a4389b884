// The one polling loop of the Wine tests: Wine delivers typed keys and shows windows in its own
// time, so a test waits for what it expects, within a bound, never for a fixed time.
#pragma once

#include <chrono>
#include <functional>

using std::chrono::milliseconds;

// Asks ready every step until it answers true or the bound has passed; its last answer.
bool WaitUntil(const std::function<bool()>& ready, milliseconds bound, milliseconds step = milliseconds(100));
