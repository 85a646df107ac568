// SPDX-License-Identifier: MIT
#pragma once
// The XML parsers a C++ user might pick instead, each run the way its
// documentation suggests for reading a whole document.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orv::bench::peer {

// A parsed tree kept alive until the caller drops it, so that freeing it is
// not part of the timed load.
struct Tree {
    virtual ~Tree() = default;
};

// pugixml's load_buffer (copies the text) and load_buffer_inplace (parses in
// the caller's buffer) with the default options; null when parsing failed.
std::unique_ptr<Tree> pugixml_load(std::string_view text);
std::unique_ptr<Tree> pugixml_load_inplace(char* text, std::size_t size);

// libxml2's pull reader over memory, visiting every attribute of every
// element; the number of elements, or 0 on an error.
std::uint64_t libxml2_read(std::string_view text);

// expat with empty element handlers; the number of bytes parsed, or 0 on an error.
std::uint64_t expat_parse(std::string_view text);

}  // namespace orv::bench::peer
