// SPDX-License-Identifier: MIT
#pragma once
// Texts of the model as the program shows them (BytesToDisplay of the
// document layer, without Qt): UTF-8 when the bytes are valid UTF-8,
// otherwise Windows-1252 (encoding/text_decoding.h).

#include <string>
#include <string_view>

namespace orv::cli {

// The shown text as code points.
std::u32string ShownCodePoints(std::string_view bytes);

// The shown text in UTF-8.
std::string ShownUtf8(std::string_view bytes);

// The shown text case folded (encoding::fold_case), for comparing case aside.
std::u32string FoldedText(std::string_view bytes);

}  // namespace orv::cli
