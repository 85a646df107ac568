// SPDX-License-Identifier: MIT
#include "serialization/error.h"

namespace orv {

void throw_error(std::string message) { throw Error(message); }

}  // namespace orv
