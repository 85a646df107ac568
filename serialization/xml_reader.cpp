// SPDX-License-Identifier: MIT
#include "serialization/xml_reader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <typeinfo>

#include "serialization/byte_scan.h"
#include "serialization/error.h"
#include "serialization/text.h"
#include "serialization/value_escape.h"
#include "serialization/work_count.h"

namespace orv {

namespace {

Bytes at_line(std::uint32_t line) { return " at line: " + std::to_string(line); }

float to_float(double value) {
    // Out-of-range conversions are undefined; saturate the way rounding would.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        const double half_step = std::ldexp(1.0, FLT_MAX_EXP - FLT_MANT_DIG - 1);
        const float magnitude = std::fabs(value) < FLT_MAX + half_step ? FLT_MAX : INFINITY;
        return std::copysign(magnitude, static_cast<float>(value > 0 ? 1 : -1));
    }
    return static_cast<float>(value);
}

}  // namespace

XmlReader::XmlReader(XmlInput& input, std::string_view root_name, std::int32_t version)
    : IArchive(version), input_(input) {
    parser_.reset(input_);
    for (;;) {
        const TokenKind kind = parser_.parse_next(input_);
        if (parser_.element_name() == root_name) return;
        if (kind == TokenKind::document_end) throw_error("unexpected end of file looking for tag " + Bytes(root_name));
    }
}

XmlReader::XmlReader(XmlInput& input, std::string_view root_name, VersionChooser choose)
    : XmlReader(input, root_name, 0) {
    // The parser still holds the root's start tag.
    set_version(choose(parser_.find_attribute("version")));
}

XmlReader::XmlReader(XmlInput& input, const XmlReader& from)
    : IArchive(from.version()), input_(input), parser_(from.parser_) {}

std::size_t XmlReader::believable_count(UnsignedInt count, std::size_t element_size) const {
    const auto left = static_cast<std::size_t>(input_.end - input_.cursor);
    return std::min<std::size_t>(count, left / std::max<std::size_t>(element_size, 1));
}

bool XmlReader::next_element_is(std::string_view tag) const {
    // Copies move on; the reader stays where it is.
    XmlInput input = input_;
    XmlParser parser = parser_;
    return parser.next_element(input) != TokenKind::document_end && detail::same_bytes(parser.element_name(), tag);
}

bool XmlReader::next_element_starts_at(const char* position, const XmlReader& other) const {
    XmlInput input = input_;
    XmlParser parser = parser_;
    try {
        if (parser.next_element(input) != TokenKind::empty_tag) return false;
    } catch (const Error&) {
        return false;
    }
    // An empty-element tag leaves open what was open before it.
    return parser.token().data() == position && parser.same_open_elements(other.parser_);
}

std::string_view XmlReader::next_value(std::string_view tag, std::string_view attribute, TokenKind& kind) {
    // End tags, text, comments and the like between elements are passed over.
    kind = parser_.next_element(input_);
    if (kind == TokenKind::document_end) throw_error("unexpected end of file looking for tag: " + Bytes(tag));
    if (!detail::same_bytes(parser_.element_name(), tag)) {
        throw_error("tag check fails... wanted: " + Bytes(tag) + ": " + Bytes(attribute) +
                    " got: " + Bytes(parser_.element_name()) + at_line(parser_.line()));
    }
    const std::string_view* value = parser_.find_attribute(attribute);
    if (value == nullptr)
        throw_error("Invalid value: Tag: " + Bytes(tag) + " Attribute: " + Bytes(attribute) + at_line(parser_.line()));
    detail::count_work(value->size());
    return *value;
}

bool XmlReader::holds_references(std::string_view value) const {
    // Only a tag holding an '&' can carry one of our references.
    if (!parser_.tag_has_ampersand()) return false;
    // The writer stores the byte length of the unescaped value, so an
    // escaped value is always longer than its length says. A value just as
    // long as its length was stored byte for byte (as the earlier program
    // stores every value), references and all.
    const std::string_view* length = parser_.find_attribute("length");
    return length == nullptr || static_cast<std::uint32_t>(int_from_text(*length)) != value.size();
}

TokenKind XmlReader::read_attribute(std::string_view tag, std::string_view attribute, Bytes& text) {
    TokenKind kind;
    const std::string_view value = next_value(tag, attribute, kind);
    if (holds_references(value)) {
        decode_attribute_value(value, text);
    } else if (value.size() <= text.capacity()) {
        // Into the room the text has (a short text's own): appending to an
        // empty string is the shortest way there, as assign checks overlaps.
        text.clear();
        text.append(value.data(), value.size());
    } else {
        text = Bytes(value);  // built at its exact size, not grown by doubling
    }
    return kind;
}

std::string_view XmlReader::read_text(std::string_view tag, std::string_view attribute) {
    // A reader derived from this one may reshape texts in read_attribute;
    // this one's own texts need no copy unless references are decoded.
    if (typeid(*this) == typeid(XmlReader)) {
        TokenKind kind;
        const std::string_view value = next_value(tag, attribute, kind);
        if (!holds_references(value)) return value;
        decode_attribute_value(value, scratch_);
        return scratch_;
    }
    read_attribute(tag, attribute, scratch_);
    return scratch_;
}

void XmlReader::read_guid(std::string_view tag, std::string_view attribute, Guid& value) {
    value = guid_from_text(read_text(tag, attribute));
}

void XmlReader::read_string(std::string_view tag, std::string_view attribute, Bytes& value) {
    read_attribute(tag, attribute, value);
}

void XmlReader::read_double(std::string_view tag, std::string_view attribute, double& value) {
    value = double_from_text(read_text(tag, attribute));
}

void XmlReader::read_float(std::string_view tag, std::string_view attribute, float& value) {
    value = to_float(double_from_text(read_text(tag, attribute)));
}

void XmlReader::read_unsigned_long(std::string_view tag, std::string_view attribute, UnsignedLong& value) {
    value = static_cast<UnsignedLong>(int_from_text(read_text(tag, attribute)));
}

void XmlReader::read_signed_long(std::string_view tag, std::string_view attribute, SignedLong& value) {
    value = int_from_text(read_text(tag, attribute));
}

void XmlReader::read_unsigned_int(std::string_view tag, std::string_view attribute, UnsignedInt& value) {
    value = static_cast<UnsignedInt>(int_from_text(read_text(tag, attribute)));
}

void XmlReader::read_signed_int(std::string_view tag, std::string_view attribute, SignedInt& value) {
    value = int_from_text(read_text(tag, attribute));
}

void XmlReader::read_unsigned_short(std::string_view tag, std::string_view attribute, UnsignedShort& value) {
    value = static_cast<UnsignedShort>(int_from_text(read_text(tag, attribute)));
}

void XmlReader::read_signed_short(std::string_view tag, std::string_view attribute, SignedShort& value) {
    value = static_cast<SignedShort>(static_cast<UnsignedShort>(int_from_text(read_text(tag, attribute))));
}

void XmlReader::read_bool(std::string_view tag, std::string_view attribute, bool& value) {
    value = bool_from_text(read_text(tag, attribute));
}

}  // namespace orv
