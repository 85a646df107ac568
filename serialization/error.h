// SPDX-License-Identifier: MIT
#pragma once
// The library reports every failure as one kind of exception carrying its
// message text; whoever catches shows what() unchanged.

#include <stdexcept>
#include <string>

namespace orv {

using Error = std::runtime_error;

[[noreturn]] void throw_error(std::string message);

}  // namespace orv
