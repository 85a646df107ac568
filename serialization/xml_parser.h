// SPDX-License-Identifier: MIT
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

#include "serialization/byte_scan.h"
#include "serialization/types.h"
#include "serialization/xml_input.h"

namespace orv {

class XmlParser {
public:
    using Attribute = std::pair<std::string_view, std::string_view>;

    // Which ways items are found. The quick ways take the items that make up
    // nearly all of a document the writer made (its tags, end tags that
    // match, indentation) in one pass each, and leave every other item to
    // the general way, which takes items apart as the rules are written.
    // Both give the same items, texts, lines and errors; general_only exists
    // so that tests and fuzzing can compare the two.
    enum class Ways { quick_and_general, general_only };

    explicit XmlParser(Ways ways = Ways::quick_and_general)
        : attributes_(linear_attribute_limit), spare_attributes_(linear_attribute_limit),
          quick_(ways == Ways::quick_and_general) {}

    // Prepares for a new document and skips leading white space.
    TokenKind reset(XmlInput& input);
    // Consumes exactly one item; throws on a malformed one.
    TokenKind parse_next(XmlInput& input) {
        if (TokenKind kind; quick_ && take_common_item(input, kind)) return kind;
        return parse_item(input);
    }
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
    // Whether the same elements are open here as in `other`, by their names,
    // and whether both have seen the root: all that decides how the items
    // after this point are taken, besides the line count.
    bool same_open_elements(const XmlParser& other) const;
    // Whether the last tag holds an '&' anywhere after its name's first byte.
    bool tag_has_ampersand() const { return tag_has_ampersand_; }

private:
    // The quick ways: each takes one item and does all that parse_item would
    // do with it, or returns false with the state as it found it.
    bool take_common_item(XmlInput& input, TokenKind& kind);
    bool take_white_space(XmlInput& input, TokenKind& kind);
    bool take_plain_tag(XmlInput& input, TokenKind& kind);
    bool take_plain_end_tag(XmlInput& input, TokenKind& kind);
    bool add_many_attribute(std::string_view name, std::string_view value, bool& many);

    TokenKind parse_item(XmlInput& input);  // the general way
    TokenKind scan_token(XmlInput& input);
    TokenKind scan_character_data(XmlInput& input);
    TokenKind scan_markup(XmlInput& input);
    TokenKind scan_bang(XmlInput& input, const char* start);
    char decode_reference(std::string_view name) const;
    bool parse_element();
    void parse_element_end();
    void add_attribute(std::string_view name, std::string_view value);
    // Appends the attribute; false, with nothing appended, when the tag
    // already has one of that name.
    bool try_add_attribute(std::string_view name, std::string_view value) {
        if (attribute_count_ >= linear_attribute_limit) return try_add_many_attribute(name, value);
        // The first linear_attribute_limit slots always exist.
        for (std::size_t i = 0; i < attribute_count_; ++i)
            if (detail::same_bytes(attributes_[i].first, name)) return false;
        attributes_[attribute_count_++] = Attribute(name, value);
        return true;
    }
    bool try_add_many_attribute(std::string_view name, std::string_view value);
    void push_open_tag(std::string_view name);
    void pop_open_tag();
    void index_attributes(std::size_t slot_count);
    // False when the name is already in the index.
    bool index_attribute(std::uint32_t position);
    void skip_white_space(XmlInput& input) {
        if (quick_)
            input.cursor = detail::skip_xml_white(input.cursor, input.end, line_);
        else
            skip_white_space_byte_by_byte(input);
    }
    void skip_white_space_byte_by_byte(XmlInput& input);

    // Beyond this many attributes in one tag, duplicates are found by hashing.
    static constexpr std::size_t linear_attribute_limit = 16;

    std::uint32_t line_ = 1;
    const char* input_end_ = nullptr;  // how far tag scans may read
    std::string_view token_;
    Bytes decoded_;  // character data whose references were replaced
    std::string_view element_name_;
    // Slots are reused from tag to tag; attribute_count_ of them are in use.
    std::vector<Attribute> attributes_;
    std::size_t attribute_count_ = 0;
    // The quick way fills these slots, so that a tag it leaves to the
    // general way finds the last tag's attributes untouched.
    std::vector<Attribute> spare_attributes_;
    // Only for tags with many attributes: an open-addressing table of
    // positions in attributes_ plus one (0 marks a free slot) under the high
    // half of their name's hash. Only the first index_mask_ + 1 slots belong
    // to the current tag.
    std::vector<std::uint64_t> index_slots_;
    std::size_t index_mask_ = 0;
    std::vector<std::string_view> open_tags_;
    // Open tags whose names begin with '<' or hold '&', which the quick way
    // of taking end tags leaves alone.
    std::size_t odd_open_tags_ = 0;
    bool root_seen_ = false;
    bool tag_has_ampersand_ = false;
    bool quick_ = true;
};

}  // namespace orv
