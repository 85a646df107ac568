// SPDX-License-Identifier: MIT
// The parser over arbitrary bytes: every item is consumed or rejected with
// one of its messages, the cursor only moves forward and stays inside the
// input, every call makes progress, the state it reports is consistent, and
// its quick ways report exactly what its general way reports.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "serialization/error.h"
#include "serialization/xml_parser.h"
#include "tests/support/parser_trace.h"

namespace {

using orv::TokenKind;

bool inside(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void check_tag(const orv::XmlParser& parser, std::string_view text) {
    if (parser.element_name().empty()) orv::fuzz::fail("a tag without a name was delivered");
    if (!inside(parser.element_name(), text)) orv::fuzz::fail("the element name is not part of the input");
    const auto attributes = parser.attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (!inside(attributes[i].first, text) || !inside(attributes[i].second, text))
            orv::fuzz::fail("an attribute is not part of the input");
        if (parser.attribute(attributes[i].first) != attributes[i].second)
            orv::fuzz::fail("attribute() does not find " + std::string(attributes[i].first));
        for (std::size_t j = 0; j < i; ++j)
            if (attributes[j].first == attributes[i].first) orv::fuzz::fail("a repeated attribute name was accepted");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    orv::XmlInput input(text);
    orv::XmlParser parser;
    TokenKind kind = parser.reset(input);
    if ((kind == TokenKind::document_end) != (input.cursor == input.end)) orv::fuzz::fail("reset misreports the end");
    std::size_t items = 0;
    std::size_t open = 0;
    try {
        for (;;) {
            const char* const before = input.cursor;
            kind = parser.parse_next(input);
            if (input.cursor < before || input.cursor > input.end)
                orv::fuzz::fail("the cursor left the input or went back");
            if (kind == TokenKind::document_end) break;
            if (input.cursor == before) orv::fuzz::fail("an item consumed nothing");
            if (++items > size) orv::fuzz::fail("more items than bytes");
            switch (kind) {
                case TokenKind::start_tag:
                    check_tag(parser, text);
                    ++open;
                    break;
                case TokenKind::empty_tag: check_tag(parser, text); break;
                case TokenKind::end_tag:
                    if (open == 0) orv::fuzz::fail("an end tag closed nothing");
                    --open;
                    break;
                case TokenKind::lexical_error:
                case TokenKind::document_start: orv::fuzz::fail("parse_next returned a kind it must not return");
                default: break;
            }
            if (parser.open_tag_count() != open) orv::fuzz::fail("the open tags do not balance");
        }
        // The end stays the end.
        if (parser.parse_next(input) != TokenKind::document_end) orv::fuzz::fail("an item after the end");
    } catch (const orv::Error& e) {
        // what() ends at the first NUL byte, so a message that quotes input
        // holding one (a repeated attribute name) is cut short there.
        const std::string_view message = e.what();
        const bool cut_at_nul =
            text.find('\0') != std::string_view::npos && text.find(message) != std::string_view::npos;
        if (!orv::fuzz::known_load_message(message) && !cut_at_nul)
            orv::fuzz::fail("unknown message: " + std::string(message));
    }
    if (orv::test::parser_trace(text, orv::XmlParser::Ways::quick_and_general) !=
        orv::test::parser_trace(text, orv::XmlParser::Ways::general_only))
        orv::fuzz::fail("the quick ways and the general way differ");
    return 0;
}
