// SPDX-License-Identifier: MIT
#pragma once
// Unicode simple case folding without a library: the folding Qt's
// QString::toCaseFolded does, as a table, so that texts fold alike in the
// layers without Qt and in a program that loads nothing but the C++ library.

namespace orv::encoding {

// The folded form of one code point (itself when folding leaves it).
char32_t fold_case(char32_t c);

}  // namespace orv::encoding
