// SPDX-License-Identifier: MIT
#include <libxml/xmlreader.h>

#include <limits>

#include "bench/peer_parsers.h"

namespace orv::bench::peer {

namespace {
// Where the first byte of every attribute value goes, so that reading it is not optimised away.
volatile unsigned attribute_sink = 0;

// Errors are counted as a failed read, not printed.
void quiet(void*, const char*, ...) {}
}  // namespace

std::uint64_t libxml2_read(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return 0;
    xmlSetGenericErrorFunc(nullptr, quiet);
    xmlTextReaderPtr reader =
        xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_HUGE);
    if (reader == nullptr) return 0;
    std::uint64_t elements = 0;
    std::uint64_t seen = 0;
    int status;
    while ((status = xmlTextReaderRead(reader)) == 1) {
        if (xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT) continue;
        ++elements;
        while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
            const xmlChar* value = xmlTextReaderConstValue(reader);
            if (value != nullptr) seen += value[0];
        }
    }
    xmlFreeTextReader(reader);
    attribute_sink = static_cast<unsigned>(seen);
    return status == 0 ? elements : 0;
}

}  // namespace orv::bench::peer
