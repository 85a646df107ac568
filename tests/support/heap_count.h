// SPDX-License-Identifier: MIT
#pragma once
// Heap bytes in use, counted through the global allocation functions that
// heap_count.cpp replaces: a test that bounds memory links that file in.

#include <cstddef>

namespace orv::test {

// Bytes the heap holds now, as malloc counts them.
std::size_t LiveHeapBytes();

// The most bytes held since the last ResetHeapPeak.
std::size_t PeakHeapBytes();

// The peak starts again from what is held now.
void ResetHeapPeak();

// Bytes handed out since the program started, freed or not: a copy made
// again and again shows here even when each is freed at once.
std::size_t AllocatedHeapBytes();

}  // namespace orv::test
