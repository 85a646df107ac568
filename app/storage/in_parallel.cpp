// SPDX-License-Identifier: MIT
#include "app/storage/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orv::storage {

// Threads draw blocks of 64 indices from a shared counter until it reaches the count; the calling
// thread works beside those it starts.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t chunk = 64;
    // Below 512 items the calling thread works alone; the clamp turns 0, an unknown processor
    // count, into 1.
    const unsigned threads = count < 8 * chunk ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto worker = [&] {
        try {
            // With 600 items the last block starts at 576 and ends at 599.
            for (std::size_t from; (from = next.fetch_add(chunk)) < count;)
                for (std::size_t i = from; i < std::min(count, from + chunk); ++i) work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> guard(failureLock);
            if (!failure) failure = std::current_exception();
            // Blocks already drawn still run to their end.
            next = count;  // the others stop too
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // fewer hands do the same work
        }
    }
    worker();
    // The workers hold references to the locals here, so they must end before a rethrow.
    for (std::thread& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orv::storage
