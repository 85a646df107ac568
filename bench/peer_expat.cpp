// SPDX-License-Identifier: MIT
#include <expat.h>

#include <limits>

#include "bench/peer_parsers.h"

namespace orv::bench::peer {

namespace {
// Parses the whole text in one call with handlers that do nothing, so the result comes from the
// parser's status alone: the text's size, or 0 on failure.
void XMLCALL on_start(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL on_end(void*, const XML_Char*) {}
}  // namespace

std::uint64_t expat_parse(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) return 0;
    XML_SetElementHandler(parser, on_start, on_end);
    // XML_TRUE marks the last piece, so an unclosed element is an error.
    const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    XML_ParserFree(parser);
    return status == XML_STATUS_OK ? text.size() : 0;
}

}  // namespace orv::bench::peer
