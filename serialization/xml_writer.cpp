// SPDX-License-Identifier: MIT
#include "serialization/xml_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "serialization/byte_scan.h"
#include "serialization/error.h"
#include "serialization/text.h"
#include "serialization/value_escape.h"

namespace orv {

// Inlined everywhere, so that the many literal pieces are copied with a
// couple of moves of known size.
[[gnu::always_inline]] inline void XmlWriter::add(std::string_view piece) {
    // Here line_ serves as a buffer whose size is the room available, while length_ counts the
    // bytes in use. The piece must not point into line_ itself, because growing may move the
    // buffer before the copy.
    const std::size_t needed = length_ + piece.size();
    if (needed > line_.size()) grow_line(needed);
    detail::copy_bytes(line_.data() + length_, piece.data(), piece.size());
    length_ = needed;
}

// At least doubling keeps the number of regrowths small: a 256-byte buffer that needs 300 becomes
// 512, but one that needs 2000 becomes exactly 2000.
void XmlWriter::grow_line(std::size_t needed) { line_.resize(std::max(needed, 2 * line_.size())); }

XmlWriter::XmlWriter(IOutput& output, std::string_view root_name, std::int32_t version, std::int32_t levels)
    : IArchive(version), output_(output), root_name_(root_name) {
    if (levels < 1) throw_error("XmlWriter: at least one indentation level is needed");
    // One ready-made indent per depth, so three levels give none, one and two tabs, and write_line
    // only has to index by depth_.
    indents_.reserve(static_cast<std::size_t>(levels));
    Bytes indent;
    for (std::int32_t i = 0; i < levels; ++i) {
        indents_.push_back(indent);
        indent += '\t';
    }
    line_.resize(256);
    start_line(xml_declaration);
    add("\n<");
    add(root_name_);
    add(" version=\"");
    add_decimal(version);
    add("\">");
    write_line(line());
}

XmlWriter::~XmlWriter() {
    // A destructor must not throw; finish() is the way to see a failure.
    try {
        finish();
    } catch (...) {}
}

void XmlWriter::finish() {
    if (finished_) return;
    start_line("</");
    add(root_name_);
    add(">");
    write_line(line());
    // Set only after the line is out, since write_line refuses to write once finished_ holds. If
    // the output throws, the flag stays false and a later call, the destructor's included, tries
    // again.
    finished_ = true;
}

void XmlWriter::start_line(std::string_view first) {
    length_ = 0;
    add(first);
}

void XmlWriter::add_decimal(std::int32_t value) {
    constexpr std::size_t longest = 11;  // "-2147483648"
    // Room for the longest 32-bit number is made first, so to_chars cannot run out of space;
    // length_ then advances by the digits really written, 3 for -42.
    if (length_ + longest > line_.size()) grow_line(length_ + longest);
    char* const at = line_.data() + length_;
    length_ += static_cast<std::size_t>(std::to_chars(at, at + longest, value).ptr - at);
}

void XmlWriter::check_open() const {
    if (finished_) [[unlikely]]
        throw_error("XmlWriter: nothing can be written after finish() has closed the root element");
}

void XmlWriter::write_line(std::string_view text) {
    check_open();
    output_.write(indents_[static_cast<std::size_t>(depth_)]);
    output_.write(text);
    output_.write("\n");
}

void XmlWriter::emit_limited() {
    // Checked before anything is output, so a refused line leaves no partial text behind. The
    // indentation and line break are not counted, and a line of exactly format_limit bytes passes.
    if (length_ > format_limit) throw_string_too_long();
    write_line(line());
}

// Keeps depth_ a valid index into indents_, which write_line uses unchecked. With three levels, a
// begin at depth 1 passes and one at depth 2 throws.
void XmlWriter::check_can_nest() const {
    if (depth_ + 1 >= static_cast<std::int32_t>(indents_.size()))
        throw_error("XmlWriter: nesting deeper than " + std::to_string(indents_.size()) + " levels");
}

void XmlWriter::check_can_close(std::string_view what) const {
    check_open();
    if (depth_ <= 0) throw_error("XmlWriter: " + Bytes(what) + " without a matching begin");
}

void XmlWriter::begin_class(std::string_view class_name, std::string_view name, bool /*polymorphic*/) {
    check_can_nest();
    start_line("<class derived_type=\"");
    add(class_name);
    add("\" name=\"");
    add(name);
    add("\" >");
    emit_limited();
    // Raised only once the line is written, so a begin that throws leaves the depth as it was.
    ++depth_;
}

void XmlWriter::begin_container(std::string_view kind, std::string_view name, UnsignedInt count) {
    check_can_nest();
    start_line("<");
    add(kind);
    add(" name=\"");
    add(name);
    add("\" count=\"");
    // The count goes out as a signed number: 3000000000 is written as -1294967296.
    add_decimal(static_cast<std::int32_t>(count));
    add("\" >");
    emit_limited();
    ++depth_;
}

void XmlWriter::end_class() {
    check_can_close("end_class");
    // Written before depth_ drops, so the end tag is indented like the content, one tab deeper
    // than its start tag.
    write_line("</class>");
    --depth_;
}

// The caller must pass the same kind as to the matching begin_container; only the depth is checked
// here.
void XmlWriter::end_container(std::string_view kind) {
    check_can_close("end_container");
    start_line("</");
    add(kind);
    add(">");
    emit_limited();
    --depth_;
}

void XmlWriter::start_value_line(std::string_view type, std::string_view name) {
    start_line("<");
    add(type);
    add(" name=\"");
    add(name);
    add("\" value=\"");
}

void XmlWriter::write_integer_line(std::string_view type, std::string_view name, std::int32_t value) {
    start_value_line(type, name);
    add_decimal(value);
    add("\"/>");
    emit_limited();
}

void XmlWriter::write_guid(std::string_view name, const Guid& value) {
    // Built by concatenation, so no length limit applies.
    start_line("<GUID name=\"");
    add(name);
    add("\" value=\"");
    add(guid_to_text(value));
    add("\" />");
    write_line(line());
}

void XmlWriter::write_string(std::string_view name, const Bytes& value) {
    // Hopeless lines fail before a huge value is copied.
    if (name.size() + value.size() > format_limit) throw_string_too_long();
    start_line("<string name=\"");
    add(name);
    add("\" length=\"");
    // This is the size before escaping. XmlReader::holds_references compares it with the stored
    // text's size, and equal sizes mean the text is taken byte for byte.
    add_decimal(static_cast<std::int32_t>(value.size()));
    add("\" value=\"");
    if (value_needs_escape(value)) {
        escaped_.clear();
        append_attribute_value(escaped_, value);
        add(escaped_);
    } else {
        add(value);
    }
    add("\"/>");
    // The full check is still needed, as the early one counts neither the markup nor the growth
    // from escaping.
    emit_limited();
}

void XmlWriter::write_double(std::string_view name, const double& value) {
    start_value_line("double", name);
    escaped_.clear();
    append_general6(escaped_, value);
    add(escaped_);
    add("\"/>");
    emit_limited();
}

void XmlWriter::write_float(std::string_view name, const float& value) {
    start_value_line("float", name);
    escaped_.clear();
    append_fixed6(escaped_, static_cast<double>(value));
    add(escaped_);
    add("\"/>");
    emit_limited();
}

void XmlWriter::write_unsigned_long(std::string_view name, const UnsignedLong& value) {
    // Values above 2147483647 appear as negative numbers, 4294967295 as -1; read_unsigned_long
    // casts them back to unsigned.
    write_integer_line("unsigned_long", name, static_cast<std::int32_t>(value));
}

void XmlWriter::write_signed_long(std::string_view name, const SignedLong& value) {
    write_integer_line("signed_long", name, value);
}

void XmlWriter::write_unsigned_int(std::string_view name, const UnsignedInt& value) {
    write_integer_line("unsigned_int", name, static_cast<std::int32_t>(value));
}

void XmlWriter::write_signed_int(std::string_view name, const SignedInt& value) {
    write_integer_line("signed_int", name, value);
}

void XmlWriter::write_unsigned_short(std::string_view name, const UnsignedShort& value) {
    write_integer_line("unsigned_short", name, value);
}

void XmlWriter::write_signed_short(std::string_view name, const SignedShort& value) {
    write_integer_line("signed_short", name, value);
}

void XmlWriter::write_bool(std::string_view name, const bool& value) {
    // Any non-zero byte means true, whatever the bool's storage holds.
    unsigned char byte = 0;
    // Reading a bool whose byte is neither 0 nor 1 is undefined, so the raw byte is copied out and
    // compared; a stored 2 counts as true.
    std::memcpy(&byte, &value, 1);
    start_value_line("bool", name);
    add(bool_to_text(byte != 0));
    add("\"/>");
    emit_limited();
}

}  // namespace orv
