// SPDX-License-Identifier: MIT
#include "serialization/adapters.h"

#include <charconv>

namespace orv {

// Carries scalar members to and from an archive, and builds the numbered names that the container
// templates give their elements when storing. Each serialize overload only picks a write and read
// pair and a tag; scalar then asks the archive for its direction and makes one call. On load the
// member name goes unused, so values are matched by tag and position, and members must be
// described in the same order both ways.
Bytes container_element_name(char prefix, std::size_t index) {
    // "%d" of an int; the cast keeps that meaning for absurd indices.
    char buffer[16];
    buffer[0] = prefix;
    // An int32 prints in at most 11 characters, so with the prefix 12 of the 16 bytes are used and
    // to_chars cannot fail; with prefix V, index 2147483648 wraps and gives V-2147483648.
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<std::int32_t>(index));
    // to_chars writes no NUL, so its end pointer is what bounds the name.
    return Bytes(buffer, result.ptr);
}

namespace {

// One scalar adapter: the store operation, or the load operation with the
// value kind's tag and the "value" attribute.
template <class T>
void scalar(IArchive& archive, T& value, std::string_view name, void (IArchive::*write)(std::string_view, const T&),
            void (IArchive::*read)(std::string_view, std::string_view, T&), std::string_view tag) {
    if (archive.is_storing())
        (archive.*write)(name, value);
    else
        (archive.*read)(tag, "value", value);
}

}  // namespace

void serialize(IArchive& archive, Bytes& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_string, &IArchive::read_string, "string");
}

void serialize(IArchive& archive, UnsignedLong& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_unsigned_long, &IArchive::read_unsigned_long, "unsigned_long");
}

void serialize(IArchive& archive, SignedInt& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_signed_int, &IArchive::read_signed_int, "signed_int");
}

void serialize(IArchive& archive, SignedShort& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_signed_short, &IArchive::read_signed_short, "signed_short");
}

void serialize(IArchive& archive, UnsignedShort& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_unsigned_short, &IArchive::read_unsigned_short, "unsigned_short");
}

void serialize(IArchive& archive, double& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_double, &IArchive::read_double, "double");
}

void serialize(IArchive& archive, float& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_float, &IArchive::read_float, "float");
}

void serialize(IArchive& archive, bool& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_bool, &IArchive::read_bool, "bool");
}

void serialize(IArchive& archive, Guid& value, std::string_view name) {
    scalar(archive, value, name, &IArchive::write_guid, &IArchive::read_guid, "GUID");
}

}  // namespace orv
