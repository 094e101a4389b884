#include "tests/wine-support/WaitUntil.h"

#include <thread>

bool WaitUntil(const std::function<bool()>& ready, milliseconds bound, milliseconds step) {
  const auto end = std::chrono::steady_clock::now() + bound;
  for (;;) {
    if (ready()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(step);
  }
}
