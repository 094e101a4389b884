// Replaces the global operator new and delete. Each block carries its size in front, so the
// unsized delete can subtract it too.
#include "bench/AllocationMeter.h"

#include <cstdlib>
#include <new>

namespace {

// Keeps the payload aligned as operator new promises.
constexpr std::size_t HeaderBytes = alignof(std::max_align_t);

std::size_t live = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + HeaderBytes);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  live += size;
  if (live > peak) peak = live;
  return static_cast<char*>(block) + HeaderBytes;
}

void Free(void* payload) noexcept {
  if (payload == nullptr) return;
  void* block = static_cast<char*>(payload) - HeaderBytes;
  live -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

namespace bench {

std::size_t LiveHeapBytes() { return live; }
std::size_t PeakHeapBytes() { return peak; }
void ResetHeapPeak() { peak = live; }

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* payload) noexcept { Free(payload); }
void operator delete[](void* payload) noexcept { Free(payload); }
void operator delete(void* payload, std::size_t) noexcept { Free(payload); }
void operator delete[](void* payload, std::size_t) noexcept { Free(payload); }
