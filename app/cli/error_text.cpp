// SPDX-License-Identifier: MIT
#include "app/cli/error_text.h"

#include <cerrno>
#include <cstring>

namespace orv::cli {

std::string ErrorText(int code) {
    // Qt has texts of its own for these, whatever the locale.
    switch (code) {
        case 0: return {};
        case EACCES: return "Permission denied";
        case EMFILE: return "Too many open files";
        case ENOENT: return "No such file or directory";
        case ENOSPC: return "No space left on device";
        default: break;
    }
    std::string text = std::strerror(code);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    return text;
}

}  // namespace orv::cli
