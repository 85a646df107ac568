// SPDX-License-Identifier: MIT
#include "tests/support/heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced functions take their memory from malloc, which GCC cannot see
// when it pairs the replaced new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Threads allocate at once (a large book is read on several).
std::atomic<std::size_t> live_bytes{0};
std::atomic<std::size_t> peak_bytes{0};
std::atomic<std::size_t> allocated_bytes{0};

// A zero size becomes 1 because malloc(0) may return null, which operator new would take for a
// failure.
void* counted_allocation(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) return nullptr;
    // Counts the block's usable size, which can exceed the request. counted_release asks the same
    // function, so each block subtracts what it added.
    const std::size_t usable = malloc_usable_size(p);
    const std::size_t live = live_bytes.fetch_add(usable, std::memory_order_relaxed) + usable;
    allocated_bytes.fetch_add(usable, std::memory_order_relaxed);
    std::size_t peak = peak_bytes.load(std::memory_order_relaxed);
    // Raises the peak without a lock. A failed exchange reloads peak, so the loop ends once this
    // thread has stored its value or another has stored one at least as high.
    while (live > peak && !peak_bytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {}
    return p;
}

void counted_release(void* p) {
    if (p == nullptr) return;
    // The size must be read before free, while the block is still valid.
    live_bytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted_allocation(size)) return p;
    throw std::bad_alloc();
}
// Goes through the single-object form and so shares its bad_alloc on failure.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void operator delete(void* p) noexcept { counted_release(p); }
void operator delete[](void* p) noexcept { counted_release(p); }
void operator delete(void* p, std::size_t) noexcept { counted_release(p); }
void operator delete[](void* p, std::size_t) noexcept { counted_release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { counted_release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { counted_release(p); }

namespace orv::test {

std::size_t LiveHeapBytes() { return live_bytes; }
std::size_t PeakHeapBytes() { return peak_bytes; }
// The explicit load is needed because one atomic cannot be assigned from another. The total of
// allocated bytes is not reset.
void ResetHeapPeak() { peak_bytes = live_bytes.load(); }
std::size_t AllocatedHeapBytes() { return allocated_bytes; }

}  // namespace orv::test
