// SPDX-License-Identifier: MIT
#include <pugixml.hpp>

#include "bench/peer_parsers.h"

namespace orv::bench::peer {

namespace {
// Parses a text with pugixml into a tree the caller owns; a failed parse frees the document and
// gives null.
struct PugiTree final : Tree {
    pugi::xml_document document;
};
}  // namespace

std::unique_ptr<Tree> pugixml_load(std::string_view text) {
    auto tree = std::make_unique<PugiTree>();
    if (!tree->document.load_buffer(text.data(), text.size())) return nullptr;
    return tree;
}

std::unique_ptr<Tree> pugixml_load_inplace(char* text, std::size_t size) {
    auto tree = std::make_unique<PugiTree>();
    // Parsing changes the buffer and the tree points into it, so it must outlive the tree.
    if (!tree->document.load_buffer_inplace(text, size)) return nullptr;
    return tree;
}

}  // namespace orv::bench::peer
