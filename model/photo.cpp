// SPDX-License-Identifier: MIT
#include "model/photo.h"

#include "model/pieces.h"
#include "model/tag_names.h"
#include "serialization/adapters.h"

namespace orv {

// Moves a photo's four members through an archive in one fixed order, the same for storing and
// loading, and tells an image's media type from its leading bytes.
void Photo::serialize(IArchive& archive) {
    orv::serialize(archive, m_media_type, tags::photo::media_type);
    serialize_base64_in_pieces(archive, m_data, tags::photo::data);
    serialize_in_pieces(archive, m_uri, tags::photo::uri);
    orv::serialize(archive, m_kind, tags::photo::kind);
}

std::string_view image_media_type(std::string_view bytes) {
    const auto starts = [bytes](std::string_view magic, std::size_t at = 0) {
        // The size test comes first because substr throws when asked to start past the end.
        return bytes.size() >= at + magic.size() && bytes.substr(at, magic.size()) == magic;
    };
    if (starts("\xFF\xD8\xFF")) return "image/jpeg";
    if (starts("\x89PNG\r\n\x1A\n")) return "image/png";
    if (starts("GIF87a") || starts("GIF89a")) return "image/gif";
    // Bytes 4 to 7 hold the container's size, so they are not compared.
    if (starts("RIFF") && starts("WEBP", 8)) return "image/webp";
    if (starts("BM") && bytes.size() >= 26) return "image/bmp";
    return {};
}

}  // namespace orv
