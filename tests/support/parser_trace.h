// SPDX-License-Identifier: MIT
#pragma once
// Everything a parser reports over a whole document, item by item, as one
// text, so that two ways of parsing can be compared byte for byte. Used by
// the tests and by the parser's fuzz target; needs nothing but the library.

#include <cstddef>
#include <string>
#include <string_view>

#include "serialization/error.h"
#include "serialization/xml_input.h"
#include "serialization/xml_parser.h"

namespace orv::test {

inline std::string parser_trace(std::string_view text, XmlParser::Ways ways) {
    std::string trace;
    XmlInput input(text);
    XmlParser parser(ways);
    const auto offset = [&](const char* p) { return std::to_string(p - text.data()); };
    const auto piece = [&](std::string_view part) {
        // Where a text stands tells apart views into the input and copies.
        const bool inside = !part.empty() && part.data() >= text.data() && part.data() <= text.data() + text.size();
        trace += '[';
        trace += inside ? offset(part.data()) : std::string("copy");
        trace += ':';
        trace += part;
        trace += ']';
    };
    const auto state = [&](TokenKind kind) {
        trace += "kind " + std::to_string(static_cast<int>(kind)) + " at " + offset(input.cursor) + " line " +
                 std::to_string(parser.line()) + " open " + std::to_string(parser.open_tag_count()) + " amp " +
                 std::to_string(parser.tag_has_ampersand()) + " token ";
        piece(parser.token());
        trace += " name ";
        piece(parser.element_name());
        for (const auto& [name, value] : parser.attributes()) {
            trace += ' ';
            piece(name);
            trace += '=';
            piece(value);
        }
        trace += '\n';
    };
    state(parser.reset(input));
    try {
        for (;;) {
            const TokenKind kind = parser.parse_next(input);
            state(kind);
            if (kind == TokenKind::document_end) break;
        }
    } catch (const Error& e) {
        trace += "error at " + offset(input.cursor) + ": " + e.what() + '\n';
    }
    return trace;
}

}  // namespace orv::test
