// SPDX-License-Identifier: MIT
#include "interchange/media_types.h"

#include <initializer_list>

#include "interchange/ascii.h"

namespace orv::interchange {

namespace {

// 3.0's TYPE names of binary values and their media types; the first name
// of a media type is the one 3.0 gets.
struct MediaName {
    std::string_view name;
    std::string_view media;
};
constexpr MediaName media_names[] = {
    {"JPEG", "image/jpeg"},
    {"JPG", "image/jpeg"},
    {"PNG", "image/png"},
    {"GIF", "image/gif"},
    {"BMP", "image/bmp"},
    {"TIFF", "image/tiff"},
    {"WEBP", "image/webp"},
    {"PGP", "application/pgp-keys"},
    {"X509", "application/x-x509-ca-cert"},
    {"WAVE", "audio/wav"},
    {"WAV", "audio/wav"},
    {"OGG", "audio/ogg"},
    {"MP3", "audio/mpeg"},
    {"AAC", "audio/aac"},
};

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (iequals(name, n)) return true;
    return false;
}

}  // namespace

// Tries three readings in turn: a value with a slash is a media type already and is put in lower
// case, then the table is asked, then an unknown upper-case name is joined to the property's main
// type. For PHOTO, "ICON" gives "image/icon" and "Icon" gives nothing.
Bytes media_of_type(std::string_view property, std::string_view type) {
    if (type.find('/') != std::string_view::npos) {
        Bytes media;
        append_lower(type, media);
        return media;
    }
    for (const MediaName& known : media_names)
        if (iequals(known.name, type)) return Bytes(known.media);
    // 3.0 writes media types in upper case (ICON); "work" or "HOME" is no media type.
    if (!is_name(type) || is_one_of(type, {"HOME", "WORK", "PREF"})) return {};
    for (const char c : type)
        if (c >= 'a' && c <= 'z') return {};
    Bytes media = iequals(property, "SOUND") ? "audio/" : iequals(property, "KEY") ? "application/" : "image/";
    append_lower(type, media);
    return media;
}

// The table comes first because the general rule would turn "application/x-x509-ca-cert" into
// "X509-CA-CERT" rather than X509. Its order matters too: "image/jpeg" finds JPEG before JPG.
Bytes type_of_media(std::string_view media) {
    for (const MediaName& known : media_names)
        if (iequals(known.media, media)) return Bytes(known.name);
    const std::size_t slash = media.find('/');
    // A text without a slash has no subtype to name.
    if (slash == std::string_view::npos || iequals(media, octet_stream)) return {};
    std::string_view subtype = media.substr(slash + 1);
    // "image/x-icon" gives "ICON", which media_of_type reads back as "image/icon", without the
    // "x-".
    if (subtype.size() > 2 && iequals(subtype.substr(0, 2), "x-")) subtype.remove_prefix(2);
    Bytes name;
    append_upper(subtype, name);
    return name;
}

}  // namespace orv::interchange
