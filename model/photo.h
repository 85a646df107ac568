// SPDX-License-Identifier: MIT
#pragma once
// A contact's picture: the image itself with its media type, or where it
// is (a URI), as a vCard's PHOTO holds it.

#include <string_view>

#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

// Held by value inside a contact; empty when the contact has none.
class Photo {
public:
    static const char* static_class_name() { return "Photo"; }
    const char* class_name() const { return static_class_name(); }

    // The image's bytes are written as base64, in pieces as a note is.
    void serialize(IArchive& archive);

    bool empty() const { return m_data.empty() && m_uri.empty() && m_media_type.empty() && m_kind.empty(); }
    friend bool operator==(const Photo&, const Photo&) = default;

    Bytes m_media_type;  // "image/jpeg"; empty when nothing says it
    Bytes m_data;        // the image's bytes, or empty
    Bytes m_uri;         // where the image is, when the bytes are not here
    // The card's other parameters of the property, in the form of a phone's
    // kind (";PREF=1;X-ABCROP-RECTANGLE=..."), so that they go out again.
    Bytes m_kind;
};

// The media type an image's first bytes say: "image/jpeg", "image/png",
// "image/gif", "image/webp" or "image/bmp"; empty for anything else.
std::string_view image_media_type(std::string_view bytes);

}  // namespace orv
