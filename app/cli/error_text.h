// SPDX-License-Identifier: MIT
#pragma once
// The text of a system error as Qt's qt_error_string gives it (which the
// full tool uses), for the quick `orv` that does not load Qt.

#include <string>

namespace orv::cli {

std::string ErrorText(int code);

}  // namespace orv::cli
