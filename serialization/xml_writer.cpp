#include "xml_writer.h"

#include <cstring>

#include "error.h"
#include "text.h"
#include "value_escape.h"

namespace orv {

XmlWriter::XmlWriter(IOutput& output, std::string_view root_name, std::int32_t version, std::int32_t levels)
    : IArchive(version), output_(output), root_name_(root_name) {
    if (levels < 1) throw_error("XmlWriter: at least one indentation level is needed");
    indents_.reserve(static_cast<std::size_t>(levels));
    Bytes indent;
    for (std::int32_t i = 0; i < levels; ++i) {
        indents_.push_back(indent);
        indent += '\t';
    }
    line_.reserve(256);
    line_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<";
    line_ += root_name_;
    line_ += " version=\"";
    append_decimal(line_, version);
    line_ += "\">";
    write_line(line_);
}

XmlWriter::~XmlWriter() {
    // A destructor must not throw; finish() is the way to see a failure.
    try {
        finish();
    } catch (...) {
    }
}

void XmlWriter::finish() {
    if (finished_) return;
    line_ = "</";
    line_ += root_name_;
    line_ += '>';
    write_line(line_);
    finished_ = true;
}

void XmlWriter::write_line(std::string_view text) {
    output_.write(indents_[static_cast<std::size_t>(depth_)]);
    output_.write(text);
    output_.write("\n");
}

void XmlWriter::emit_limited() {
    if (line_.size() > format_limit) throw_string_too_long();
    write_line(line_);
}

void XmlWriter::check_can_nest() const {
    if (depth_ + 1 >= static_cast<std::int32_t>(indents_.size()))
        throw_error("XmlWriter: nesting deeper than " + std::to_string(indents_.size()) + " levels");
}

void XmlWriter::check_can_close(std::string_view what) const {
    if (depth_ <= 0) throw_error("XmlWriter: " + Bytes(what) + " without a matching begin");
}

void XmlWriter::begin_class(std::string_view class_name, std::string_view name, bool /*polymorphic*/) {
    check_can_nest();
    line_ = "<class derived_type=\"";
    line_ += class_name;
    line_ += "\" name=\"";
    line_ += name;
    line_ += "\" >";
    emit_limited();
    ++depth_;
}

void XmlWriter::begin_container(std::string_view kind, std::string_view name, UnsignedInt count) {
    check_can_nest();
    line_ = '<';
    line_ += kind;
    line_ += " name=\"";
    line_ += name;
    line_ += "\" count=\"";
    append_decimal(line_, static_cast<std::int32_t>(count));
    line_ += "\" >";
    emit_limited();
    ++depth_;
}

void XmlWriter::end_class() {
    check_can_close("end_class");
    write_line("</class>");
    --depth_;
}

void XmlWriter::end_container(std::string_view kind) {
    check_can_close("end_container");
    line_ = "</";
    line_ += kind;
    line_ += '>';
    emit_limited();
    --depth_;
}

void XmlWriter::start_value_line(std::string_view type, std::string_view name) {
    line_ = '<';
    line_ += type;
    line_ += " name=\"";
    line_ += name;
    line_ += "\" value=\"";
}

void XmlWriter::write_integer_line(std::string_view type, std::string_view name, std::int32_t value) {
    start_value_line(type, name);
    append_decimal(line_, value);
    line_ += "\"/>";
    emit_limited();
}

void XmlWriter::write_guid(std::string_view name, const Guid& value) {
    // Built by concatenation, so no length limit applies.
    line_ = "<GUID name=\"";
    line_ += name;
    line_ += "\" value=\"";
    line_ += guid_to_text(value);
    line_ += "\" />";
    write_line(line_);
}

void XmlWriter::write_string(std::string_view name, const Bytes& value) {
    // Hopeless lines fail before a huge value is copied.
    if (name.size() + value.size() > format_limit) throw_string_too_long();
    line_ = "<string name=\"";
    line_ += name;
    line_ += "\" length=\"";
    append_decimal(line_, static_cast<std::int32_t>(value.size()));
    line_ += "\" value=\"";
    append_attribute_value(line_, value);
    line_ += "\"/>";
    emit_limited();
}

void XmlWriter::write_double(std::string_view name, const double& value) {
    start_value_line("double", name);
    append_general6(line_, value);
    line_ += "\"/>";
    emit_limited();
}

void XmlWriter::write_float(std::string_view name, const float& value) {
    start_value_line("float", name);
    append_fixed6(line_, static_cast<double>(value));
    line_ += "\"/>";
    emit_limited();
}

void XmlWriter::write_unsigned_long(std::string_view name, const UnsignedLong& value) {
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
    std::memcpy(&byte, &value, 1);
    start_value_line("bool", name);
    line_ += bool_to_text(byte != 0);
    line_ += "\"/>";
    emit_limited();
}

}  // namespace orv
