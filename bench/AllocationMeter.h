// Heap use of the benchmark programs: every operator new and delete of the process goes
// through a meter, so a benchmark can read the peak that one push needed.
#pragma once

#include <cstddef>

namespace bench {

std::size_t LiveHeapBytes();
// The highest LiveHeapBytes since the last ResetHeapPeak (or the start).
std::size_t PeakHeapBytes();
void ResetHeapPeak();

}  // namespace bench
