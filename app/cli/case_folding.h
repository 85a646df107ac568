#pragma once
// Unicode simple case folding without a library: the folding Qt's
// QString::toCaseFolded does, as a table, so that the query of `orv email`
// runs in a program that loads nothing but the C++ library.

namespace orv::cli {

// The folded form of one code point (itself when folding leaves it).
char32_t FoldCase(char32_t c);

}  // namespace orv::cli
