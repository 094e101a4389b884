// A request from outside the push (another thread) to end the pushes that are running.
#include <atomic>

#include "component/Typomat.h"

namespace Typomat {
namespace {
std::atomic<bool> stopRequested{false};
}  // namespace

void RequestStop() { stopRequested.store(true); }

}  // namespace Typomat
