// SPDX-License-Identifier: MIT
#pragma once
// XmlReader: the loading archive. Each load operation takes the next element
// of the document, demands the expected tag and converts one attribute.
// Member names are never compared, end tags are passed over, and the order of
// the calls alone decides which element answers which call.

#include <cstdint>
#include <string_view>

#include "serialization/archive.h"
#include "serialization/xml_input.h"
#include "serialization/xml_parser.h"

namespace orv {

class XmlReader : public IArchive {
public:
    // Skips to the first element called root_name; throws when there is none.
    XmlReader(XmlInput& input, std::string_view root_name, std::int32_t version);
    // The same, with the version chosen from the root element's version
    // attribute (null when it has none) once the root is found; a chooser
    // that throws ends the construction.
    using VersionChooser = std::int32_t (*)(const std::string_view* root_version);
    XmlReader(XmlInput& input, std::string_view root_name, VersionChooser choose);
    // For reading one document in pieces, each on a thread of its own: reads
    // on from `input`'s cursor (in the same document) with the version and
    // the open elements that `from` has now. It reads what `from` would read
    // from there if the items in between left the same elements open, which
    // next_element_starts_at tells. Lines go on from `from`'s, so a piece's
    // message may name the wrong line: read the document again in one piece
    // for the message.
    XmlReader(XmlInput& input, const XmlReader& from);

    bool is_storing() const override { return false; }
    std::size_t believable_count(UnsignedInt count, std::size_t element_size) const override;

    void read_guid(std::string_view tag, std::string_view attribute, Guid& value) override;
    void read_string(std::string_view tag, std::string_view attribute, Bytes& value) override;
    void read_double(std::string_view tag, std::string_view attribute, double& value) override;
    void read_float(std::string_view tag, std::string_view attribute, float& value) override;
    void read_unsigned_long(std::string_view tag, std::string_view attribute, UnsignedLong& value) override;
    void read_signed_long(std::string_view tag, std::string_view attribute, SignedLong& value) override;
    void read_unsigned_int(std::string_view tag, std::string_view attribute, UnsignedInt& value) override;
    void read_signed_int(std::string_view tag, std::string_view attribute, SignedInt& value) override;
    void read_unsigned_short(std::string_view tag, std::string_view attribute, UnsignedShort& value) override;
    void read_signed_short(std::string_view tag, std::string_view attribute, SignedShort& value) override;
    void read_bool(std::string_view tag, std::string_view attribute, bool& value) override;

    // Reads the next element, which must be called `tag`, and gives the text
    // of its `attribute`. Every typed read goes through here.
    virtual TokenKind read_attribute(std::string_view tag, std::string_view attribute, Bytes& text);

    // Whether the element the next read takes is called `tag`, found
    // without taking it (false at the end of the document). An item before
    // it that the next read would refuse throws here as it would there.
    bool next_element_is(std::string_view tag) const;

    // Whether the element the next read takes is an empty-element tag that
    // begins at `position`, with the same elements open as in `other`: then
    // a reader made from `other` with its cursor at `position` reads on as
    // this one would. False, never an error, when an item before it fails.
    bool next_element_starts_at(const char* position, const XmlReader& other) const;

private:
    // Reads the next element, which must be called `tag`, and gives the
    // stored text of its `attribute`, before any reference is decoded, and
    // its kind.
    std::string_view next_value(std::string_view tag, std::string_view attribute, TokenKind& kind);
    // Whether the stored text carries references to decode.
    bool holds_references(std::string_view value) const;
    // The text a typed read converts: what read_attribute gives.
    std::string_view read_text(std::string_view tag, std::string_view attribute);

    XmlInput& input_;
    XmlParser parser_;
    Bytes scratch_;  // attribute text of numeric reads, reused
};

}  // namespace orv
