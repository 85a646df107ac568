// SPDX-License-Identifier: MIT
#pragma once
// IArchive: the typed vocabulary through which every persistent class
// describes its members once, for both directions. A storing archive overrides
// the structure and write operations, a loading archive the read operations;
// everything it does not support does nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "serialization/types.h"

namespace orv {

class IArchive {
public:
    explicit IArchive(std::int32_t version) : version_(version) {}
    virtual ~IArchive() = default;

    IArchive(const IArchive&) = delete;
    IArchive& operator=(const IArchive&) = delete;

    // Layout version that descriptions consult for members added later.
    std::int32_t version() const { return version_; }

    virtual bool is_storing() const = 0;

    // How many of `count` elements, each taking `element_size` bytes in
    // memory, a load may make room for at once. A stored count can be any
    // number, so a loading archive answers at most what the input it has left
    // could hold, counting one byte of input per byte of memory; 0 when it
    // cannot tell.
    virtual std::size_t believable_count(UnsignedInt /*count*/, std::size_t /*element_size*/) const { return 0; }

    // Structure (storing only). The polymorphic flag is accepted and not acted on.
    virtual void begin_class(std::string_view /*class_name*/, std::string_view /*name*/, bool /*polymorphic*/) {}
    virtual void begin_container(std::string_view /*kind*/, std::string_view /*name*/, UnsignedInt /*count*/) {}
    virtual void end_class() {}
    virtual void end_container(std::string_view /*kind*/) {}

    // Store operations.
    virtual void write_guid(std::string_view /*name*/, const Guid& /*value*/) {}
    virtual void write_string(std::string_view /*name*/, const Bytes& /*value*/) {}
    virtual void write_double(std::string_view /*name*/, const double& /*value*/) {}
    virtual void write_float(std::string_view /*name*/, const float& /*value*/) {}
    virtual void write_unsigned_long(std::string_view /*name*/, const UnsignedLong& /*value*/) {}
    virtual void write_signed_long(std::string_view /*name*/, const SignedLong& /*value*/) {}
    virtual void write_unsigned_int(std::string_view /*name*/, const UnsignedInt& /*value*/) {}
    virtual void write_signed_int(std::string_view /*name*/, const SignedInt& /*value*/) {}
    virtual void write_unsigned_short(std::string_view /*name*/, const UnsignedShort& /*value*/) {}
    virtual void write_signed_short(std::string_view /*name*/, const SignedShort& /*value*/) {}
    virtual void write_bool(std::string_view /*name*/, const bool& /*value*/) {}

    // Load operations: the next stored element must carry `tag`; its
    // `attribute` is converted into the destination.
    virtual void read_guid(std::string_view /*tag*/, std::string_view /*attribute*/, Guid& /*value*/) {}
    virtual void read_string(std::string_view /*tag*/, std::string_view /*attribute*/, Bytes& /*value*/) {}
    virtual void read_double(std::string_view /*tag*/, std::string_view /*attribute*/, double& /*value*/) {}
    virtual void read_float(std::string_view /*tag*/, std::string_view /*attribute*/, float& /*value*/) {}
    virtual void read_unsigned_long(std::string_view /*tag*/, std::string_view /*attribute*/, UnsignedLong& /*value*/) {
    }
    virtual void read_signed_long(std::string_view /*tag*/, std::string_view /*attribute*/, SignedLong& /*value*/) {}
    virtual void read_unsigned_int(std::string_view /*tag*/, std::string_view /*attribute*/, UnsignedInt& /*value*/) {}
    virtual void read_signed_int(std::string_view /*tag*/, std::string_view /*attribute*/, SignedInt& /*value*/) {}
    virtual void read_unsigned_short(std::string_view /*tag*/, std::string_view /*attribute*/,
                                     UnsignedShort& /*value*/) {}
    virtual void read_signed_short(std::string_view /*tag*/, std::string_view /*attribute*/, SignedShort& /*value*/) {}
    virtual void read_bool(std::string_view /*tag*/, std::string_view /*attribute*/, bool& /*value*/) {}

protected:
    // For an archive that learns its layout from its input while being made.
    void set_version(std::int32_t version) { version_ = version; }

private:
    std::int32_t version_;
};

}  // namespace orv
