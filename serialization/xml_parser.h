#pragma once
// XmlParser: splits the XML text form into items, one per parse_next call,
// checking tags, attributes, the pairing of end tags and stray data outside
// the root element. It builds no tree. Item texts are views into the input
// (or into a buffer of the parser's own where references were decoded), so
// they stay valid until the next item.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "serialization/types.h"
#include "serialization/xml_input.h"

namespace orv {

class XmlParser {
public:
    using Attribute = std::pair<std::string_view, std::string_view>;

    // Prepares for a new document and skips leading white space.
    TokenKind reset(XmlInput& input);
    // Consumes exactly one item; throws on a malformed one.
    TokenKind parse_next(XmlInput& input);
    // Consumes items up to and including the next start or empty-element
    // tag and returns its kind, or document_end. Every item passed over is
    // checked as parse_next checks it.
    TokenKind next_element(XmlInput& input);

    // Value of the attribute in the last start or empty-element tag, or the
    // text "<none>" when that tag has none of that name.
    std::string_view attribute(std::string_view name) const;
    // The same lookup without the "<none>" convention.
    const std::string_view* find_attribute(std::string_view name) const;

    std::string_view element_name() const { return element_name_; }
    std::uint32_t line() const { return line_; }
    std::string_view token() const { return token_; }
    std::span<const Attribute> attributes() const { return {attributes_.data(), attribute_count_}; }
    std::size_t open_tag_count() const { return open_tags_.size(); }
    // Whether the last tag holds an '&' anywhere after its name's first byte.
    bool tag_has_ampersand() const { return tag_has_ampersand_; }

private:
    TokenKind scan_token(XmlInput& input);
    TokenKind scan_character_data(XmlInput& input);
    TokenKind scan_markup(XmlInput& input);
    TokenKind scan_bang(XmlInput& input, const char* start);
    char decode_reference(std::string_view name) const;
    bool parse_element();
    void parse_element_end();
    void add_attribute(std::string_view name, std::string_view value);
    void add_many_attribute(std::string_view name, std::string_view value);
    void index_attributes(std::size_t slot_count);
    // False when the name is already in the index.
    bool index_attribute(std::uint32_t position);
    void skip_white_space(XmlInput& input);

    std::uint32_t line_ = 1;
    const char* input_end_ = nullptr;  // how far tag scans may read
    std::string_view token_;
    Bytes decoded_;  // character data whose references were replaced
    std::string_view element_name_;
    // Slots are reused from tag to tag; attribute_count_ of them are in use.
    std::vector<Attribute> attributes_;
    std::size_t attribute_count_ = 0;
    // Only for tags with many attributes: an open-addressing table of
    // positions in attributes_ plus one (0 marks a free slot) under the high
    // half of their name's hash. Only the first index_mask_ + 1 slots belong
    // to the current tag.
    std::vector<std::uint64_t> index_slots_;
    std::size_t index_mask_ = 0;
    std::vector<std::string_view> open_tags_;
    bool root_seen_ = false;
    bool tag_has_ampersand_ = false;
};

}  // namespace orv
