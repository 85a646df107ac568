// SPDX-License-Identifier: MIT
#include "app/cli/shown_text.h"

#include "encoding/case_folding.h"
#include "encoding/text_decoding.h"

namespace orv::cli {

// Decodes stored bytes for showing, as code points or as UTF-8, and folds the code points for
// comparison.
std::u32string ShownCodePoints(std::string_view bytes) { return encoding::code_points(bytes); }

std::string ShownUtf8(std::string_view bytes) {
    std::string text;
    encoding::append_utf8_or_windows_1252(bytes, text);
    return text;
}

std::u32string FoldedText(std::string_view bytes) {
    std::u32string text = ShownCodePoints(bytes);
    // One code point folds to one, so positions match those in ShownCodePoints.
    for (char32_t& c : text) c = encoding::fold_case(c);
    return text;
}

}  // namespace orv::cli
