// SPDX-License-Identifier: MIT
#pragma once
// Counters that the parser's scans keep for as long as an item runs, which
// can be the whole document: they must neither overflow nor wrap around.

#include <cstdint>
#include <limits>

#include "serialization/xml_input.h"

namespace orv::detail {

// How deep the '<' and '>' of a declaration nest, starting at its own '<'.
// It moves by one per byte, and no document has as many bytes as it counts.
class DeclarationDepth {
public:
    explicit DeclarationDepth(std::uint64_t depth = 1) : depth_(depth) {}
    void open() { ++depth_; }
    // One level less; true when the declaration's own '<' is balanced.
    bool close() { return --depth_ == 0; }
    std::uint64_t depth() const { return depth_; }

private:
    static_assert(std::numeric_limits<std::uint64_t>::max() > std::numeric_limits<decltype(XmlInput::size)>::max());
    std::uint64_t depth_;
};

// The run of ']' bytes just read inside a CDATA section. Only a run of
// exactly two lets a '>' close the section, so the count stops at three:
// any longer run stays a long run however long it grows.
class BracketRun {
public:
    void next(char c) { length_ = c == ']' ? (length_ < 3 ? length_ + 1 : 3) : 0; }
    bool closes() const { return length_ == 2; }

private:
    int length_ = 0;
};

}  // namespace orv::detail
