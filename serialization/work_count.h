// SPDX-License-Identifier: MIT
#pragma once
// A count of the bytes examined and comparisons made by the parser and the
// reader, for tests that bound the work spent on hostile input independently
// of the machine's speed. Only a build that defines ORV_COUNT_WORK for every
// source of the library counts; everywhere else count_work is empty and the
// compiler removes it.

#include <atomic>
#include <cstdint>

namespace orv::detail {

#if defined(ORV_COUNT_WORK)
// A large book is read on several threads at once, all counting here.
inline std::atomic<std::uint64_t> work_units{0};
inline void count_work(std::uint64_t units) { work_units.fetch_add(units, std::memory_order_relaxed); }
#else
inline void count_work(std::uint64_t /*units*/) {}
#endif

}  // namespace orv::detail
