// SPDX-License-Identifier: MIT
// The parser's quick ways: the items that make up nearly all of a document
// the writer made, each taken in one pass. Each way does exactly what the
// general way would do with its item and takes only items for which that is
// plain to see; every other item, and the last bytes of the input, are left
// to the general way with the state as it was.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "serialization/byte_scan.h"
#include "serialization/work_count.h"
#include "serialization/xml_parser.h"

namespace orv {

namespace {

// Items this near the end go the general way, so that a look a few bytes
// past anything found stays inside the input.
constexpr std::ptrdiff_t end_margin = 16;

// The first eight bytes of `text` as load_word would read them from memory
// (zeros after a shorter text).
constexpr std::uint64_t word_of(std::string_view text) {
    std::array<char, 8> bytes{};
    for (std::size_t i = 0; i < text.size() && i < bytes.size(); ++i) bytes[i] = text[i];
    return std::bit_cast<std::uint64_t>(bytes);
}

std::uint64_t load_word(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

// Where the attribute name after the space at p ends, for the names the
// writer uses ("name", "value", "length", "count", "derived_type") when the
// name is followed by '="'; null for any other bytes. Each is one or two
// comparisons of eight bytes instead of a scan for the name's end, and
// gives what the scan would give. Reads at most 16 bytes from p.
const char* known_attribute_end(const char* p) {
    constexpr std::uint64_t first_seven = word_of("\xFF\xFF\xFF\xFF\xFF\xFF\xFF");
    constexpr std::uint64_t name = word_of(" name=\""), value = word_of(" value=\""), length = word_of(" length="),
                            count = word_of(" count=\""), derived = word_of(" derived"), type = word_of("_type=\"");
    const std::uint64_t word = load_word(p);
    if ((word & first_seven) == name) return p + 5;
    if (word == value) return p + 6;
    if (word == length && p[8] == '"') return p + 7;
    if (word == count) return p + 6;
    if (word == derived && (load_word(p + 8) & first_seven) == type) return p + 13;
    return nullptr;
}

// The same for the element names the writer uses ("string", "signed_int",
// "class", "vector", "unsigned_long") after the '<' at p, followed by a
// space: where the name ends, or null. Reads 16 bytes from p, which
// take_common_item leaves.
const char* known_element_end(const char* p) {
    constexpr std::uint64_t first_seven = word_of("\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), first_four = word_of("\xFF\xFF\xFF\xFF");
    constexpr std::uint64_t string = word_of("<string "), signed_int = word_of("<signed_"), int_end = word_of("int "),
                            class_start = word_of("<class "), vector = word_of("<vector "),
                            unsigned_long = word_of("<unsigne"), long_end = word_of("d_long ");
    const std::uint64_t word = load_word(p);
    if (word == string) return p + 7;
    if (word == signed_int && (load_word(p + 8) & first_four) == int_end) return p + 11;
    if ((word & first_seven) == class_start) return p + 6;
    if (word == vector) return p + 7;
    if (word == unsigned_long && (load_word(p + 8) & first_seven) == long_end) return p + 14;
    return nullptr;
}

}  // namespace

bool XmlParser::take_common_item(XmlInput& input, TokenKind& kind) {
    const char* const p = input.cursor;
    if (input.end - p < end_margin) return false;
    if (*p != '<') return take_white_space(input, kind);
    const char second = p[1];
    if (second == '/') return take_plain_end_tag(input, kind);
    if (second == '!' || second == '?') return false;
    return take_plain_tag(input, kind);
}

// Character data of white space alone, up to the next '<': the indentation
// between two tags.
bool XmlParser::take_white_space(XmlInput& input, TokenKind& kind) {
    const char* const start = input.cursor;
    std::uint32_t lines = 0;
    const char* const end = detail::skip_xml_white(start, input.end, lines);
    if (end == start || end == input.end || *end != '<') return false;
    token_ = std::string_view(start, static_cast<std::size_t>(end - start));
    input.cursor = end;
    line_ += lines;
    kind = TokenKind::character_data;
    return true;
}

// An end tag that closes the innermost open tag by its exact name, when
// that name holds nothing that would end the general scan early.
bool XmlParser::take_plain_end_tag(XmlInput& input, TokenKind& kind) {
    if (open_tags_.empty() || odd_open_tags_ != 0) return false;
    const char* const start = input.cursor;
    const std::string_view open = open_tags_.back();
    const char* const name = start + 2;
    if (input.end - name - end_margin < static_cast<std::ptrdiff_t>(open.size())) return false;
    const std::string_view closed(name, open.size());
    if (name[open.size()] != '>' || !detail::same_bytes(closed, open)) return false;
    open_tags_.pop_back();
    const char* const after = name + open.size() + 1;
    detail::count_work(static_cast<std::uint64_t>(after - start));
    token_ = std::string_view(start, static_cast<std::size_t>(after - start));
    input.cursor = after;
    element_name_ = closed;
    tag_has_ampersand_ = false;
    kind = TokenKind::end_tag;
    return true;
}

// Start and empty-element tags in the shape the writer gives them: a name,
// then attributes each after one space with a double-quoted value, then ">",
// " >", "/>" or " />". Names stop where parse_element's names stop (and at a
// few more bytes, which send the tag the general way), and every byte up to
// the first '>' is looked at, so a '<' in the tag is never missed. Anything
// else (other white space, single quotes, a repeated name, a '<' or '>'
// inside a value) is left to the general way.
// An attribute beyond the spare slots: the slots become the parser's
// attributes (the first time), and the name goes into the hashed index.
bool XmlParser::add_many_attribute(std::string_view name, std::string_view value, bool& many) {
    if (!many) {
        attributes_.swap(spare_attributes_);
        attribute_count_ = linear_attribute_limit;
        many = true;
    }
    return try_add_attribute(name, value);
}

bool XmlParser::take_plain_tag(XmlInput& input, TokenKind& kind) {
    const char* const start = input.cursor;
    // Whatever is found before this, the byte after it can be looked at.
    const char* const limit = input.end - end_margin / 2;
    const char* p = known_element_end(start);
    if (p == nullptr) p = detail::find_name_stop(start + 1, limit);
    if (p == start + 1 || p >= limit) return false;  // a scan stops at the limit
    const std::string_view name(start + 1, static_cast<std::size_t>(p - start - 1));

    // The attributes go to the spare slots, which become the parser's only
    // when the whole tag has been taken. Beyond the slots' number the
    // attributes become the parser's at once, to find repeated names among
    // many by hashing as the general way does, and the last tag's come back
    // if this tag is left to the general way after all.
    Attribute* const slots = spare_attributes_.data();
    std::size_t count = 0;
    bool many = false;
    const std::size_t kept_count = attribute_count_;
    const auto leave_to_general_way = [&] {
        if (many) {
            attributes_.swap(spare_attributes_);
            attribute_count_ = kept_count;
        }
        return false;
    };
    std::uint32_t lines = 0;
    bool ampersand = false;
    // p stands after the element name or after a closing quote.
    for (;;) {
        if (*p == '>') {
            kind = TokenKind::start_tag;
            break;
        }
        if (*p == '/') {
            if (p[1] != '>') return leave_to_general_way();
            ++p;
            kind = TokenKind::empty_tag;
            break;
        }
        if (*p != ' ') return leave_to_general_way();
        const char* const attribute = p + 1;
        // Far enough from the limit that a known name ends before it, as
        // the scan's name would.
        const char* equals = limit - p >= 16 ? known_attribute_end(p) : nullptr;
        if (equals == nullptr) equals = detail::find_name_stop(attribute, limit);
        if (equals == attribute) {
            // One space before the end of the tag.
            p = attribute;
            if (*p == '>') {
                kind = TokenKind::start_tag;
                break;
            }
            if (*p == '/' && p[1] == '>') {
                ++p;
                kind = TokenKind::empty_tag;
                break;
            }
            return leave_to_general_way();
        }
        if (equals == limit || *equals != '=' || equals[1] != '"') return leave_to_general_way();
        const char* const value = equals + 2;
        // One place that looks for the value's end, so that its constants
        // are set up once per value.
        const char* quote = value;
        for (;;) {
            quote = detail::find_value_end(quote, limit);
            if (quote == limit) return leave_to_general_way();
            if (*quote == '"') break;
            if (*quote == '&')
                ampersand = true;
            else if (*quote == '\n')
                ++lines;
            else
                return leave_to_general_way();  // a '<', or the tag's end, inside the value
            ++quote;
        }
        const std::string_view attribute_name(attribute, static_cast<std::size_t>(equals - attribute));
        const std::string_view attribute_value(value, static_cast<std::size_t>(quote - value));
        if (count < linear_attribute_limit) [[likely]] {
            for (std::size_t i = 0; i < count; ++i)
                if (detail::same_bytes(slots[i].first, attribute_name)) return false;
            slots[count] = Attribute(attribute_name, attribute_value);
        } else if (!add_many_attribute(attribute_name, attribute_value, many)) {
            return leave_to_general_way();
        }
        ++count;
        p = quote + 1;
    }
    // p stands on the tag's closing '>'.
    ++p;
    detail::count_work(static_cast<std::uint64_t>(p - start));
    token_ = std::string_view(start, static_cast<std::size_t>(p - start));
    input.cursor = p;
    element_name_ = name;
    if (!many) {
        attributes_.swap(spare_attributes_);
        attribute_count_ = count;
    }
    line_ += lines;
    tag_has_ampersand_ = ampersand;
    root_seen_ = true;
    if (kind == TokenKind::start_tag) open_tags_.push_back(name);  // holds neither '&' nor '<'
    return true;
}

}  // namespace orv
