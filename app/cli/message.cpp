// SPDX-License-Identifier: MIT
#include "app/cli/message.h"

namespace orv::cli {

// Copies the text from left to right in one pass, looking for placeholders only in the text
// itself, not in what was put in. One digit is read, so "%10" is the first argument followed by
// "0".
std::string Filled(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            // A number without an argument stays as written: with one argument "x", "%1 of %2"
            // gives "x of %2".
            if (n < args.size()) {
                filled += args[n];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string EnglishText(const Message& message) { return Filled(message.text, message.args); }

}  // namespace orv::cli
