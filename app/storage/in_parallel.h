// SPDX-License-Identifier: MIT
#pragma once
// Work on many cards at once: reading them, and making our export of each.

#include <cstddef>
#include <functional>

namespace orv::storage {

// work(0) ... work(count - 1), on several processors when there is enough to
// do, each index once; what one of them throws is thrown here once all have
// stopped.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace orv::storage
