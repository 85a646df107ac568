// SPDX-License-Identifier: MIT
#pragma once
// XmlWriter: the storing archive. Each call becomes one line of the XML text
// form, indented with TABs by nesting depth and ended by a LINE FEED.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "serialization/archive.h"
#include "serialization/output.h"

namespace orv {

// The first line of every file the writer writes.
inline constexpr std::string_view xml_declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

class XmlWriter final : public IArchive {
public:
    // Writes the XML declaration and the root start tag at once.
    XmlWriter(IOutput& output, std::string_view root_name, std::int32_t version, std::int32_t levels);
    // Writes the root end tag unless finish() already did.
    ~XmlWriter() override;

    // Writes the root end tag now, so that a failure to do so is reported
    // rather than lost in the destructor. Later calls do nothing; any other
    // write after it throws, since it would land after the root element.
    void finish();

    bool is_storing() const override { return true; }

    void begin_class(std::string_view class_name, std::string_view name, bool polymorphic) override;
    void begin_container(std::string_view kind, std::string_view name, UnsignedInt count) override;
    void end_class() override;
    void end_container(std::string_view kind) override;

    void write_guid(std::string_view name, const Guid& value) override;
    void write_string(std::string_view name, const Bytes& value) override;
    void write_double(std::string_view name, const double& value) override;
    void write_float(std::string_view name, const float& value) override;
    void write_unsigned_long(std::string_view name, const UnsignedLong& value) override;
    void write_signed_long(std::string_view name, const SignedLong& value) override;
    void write_unsigned_int(std::string_view name, const UnsignedInt& value) override;
    void write_signed_int(std::string_view name, const SignedInt& value) override;
    void write_unsigned_short(std::string_view name, const UnsignedShort& value) override;
    void write_signed_short(std::string_view name, const SignedShort& value) override;
    void write_bool(std::string_view name, const bool& value) override;

private:
    // Every line goes through here.
    void write_line(std::string_view text);
    // The line being composed: start_line empties it, add appends.
    void start_line(std::string_view first);
    void add(std::string_view piece);
    void grow_line(std::size_t needed);
    void add_decimal(std::int32_t value);
    std::string_view line() const { return {line_.data(), length_}; }
    void start_value_line(std::string_view type, std::string_view name);
    void write_integer_line(std::string_view type, std::string_view name, std::int32_t value);
    // Writes line_ when it is within the formatting limit.
    void emit_limited();
    void check_open() const;
    void check_can_nest() const;
    void check_can_close(std::string_view what) const;

    IOutput& output_;
    std::int32_t depth_ = 0;
    std::vector<Bytes> indents_;
    Bytes root_name_;
    // Composition buffer, reused for every line: its first length_ bytes
    // are the line; it only grows.
    Bytes line_;
    std::size_t length_ = 0;
    Bytes escaped_;  // a value's text when it needs another form
    bool finished_ = false;
};

}  // namespace orv
