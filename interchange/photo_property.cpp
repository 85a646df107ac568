// SPDX-License-Identifier: MIT
#include "interchange/photo_property.h"

#include <vector>

#include "encoding/base64.h"
#include "interchange/ascii.h"
#include "interchange/kind.h"
#include "interchange/media_types.h"
#include "interchange/parameter_value.h"

namespace orv::interchange {

namespace {

bool is_base64_name(std::string_view value) { return iequals(value, "B") || iequals(value, "BASE64"); }

// scheme ":" and more: a letter, then letters, digits, + - .
bool is_uri(std::string_view value) {
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == value.size() || !is_alpha(value[0])) return false;
    for (const char c : value.substr(0, colon))
        if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

enum class DataUri { none, image, broken };

// "data:image/png;base64,iVBOR...": the media type and the bytes. None for
// another URI, a data URI of another form among them (kept as a URI);
// broken for one whose base64 is none, which is no picture.
DataUri read_data_uri(std::string_view value, Bytes& media, Bytes& bytes) {
    constexpr std::string_view data = "data:";
    constexpr std::string_view base64 = ";base64";
    if (value.size() < data.size() || !iequals(value.substr(0, data.size()), data)) return DataUri::none;
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) return DataUri::none;
    std::string_view header = value.substr(data.size(), comma - data.size());
    if (header.size() < base64.size() || !iequals(header.substr(header.size() - base64.size()), base64))
        return DataUri::none;
    header.remove_suffix(base64.size());
    if (header.find(';') != std::string_view::npos) return DataUri::none;  // a charset and the like: a URI
    if (!encoding::append_base64_decoded(value.substr(comma + 1), bytes) || bytes.empty()) return DataUri::broken;
    append_lower(header, media);
    return DataUri::image;
}

void append_values(const std::vector<Bytes>& values, Bytes& out) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        append_parameter_encoded(values[i], out);
    }
}

// The kind's types and parameters after the line's own.
void append_kind(const Kind& kind, Bytes& out) {
    if (!kind.types.empty()) {
        out += ";TYPE=";
        append_values(kind.types, out);
    }
    for (const KindParameter& parameter : kind.parameters) {
        out += ';';
        out += parameter.name;
        out += '=';
        append_values(parameter.values, out);
    }
}

// type/subtype, each a token of RFC 6838's characters.
bool is_media_type(std::string_view media) {
    const std::size_t slash = media.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == media.size()) return false;
    for (std::size_t i = 0; i < media.size(); ++i) {
        const char c = media[i];
        const bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("!#$&-^_.+").find(c) != std::string_view::npos;
        if (!token && i != slash) return false;
    }
    return true;
}

// 3.0's TYPE of the media type, where reading it gives that media type
// back; none otherwise (an odd media type would come back as a kind).
Bytes type_of_media_read_back(const Bytes& media) {
    Bytes type = type_of_media(media);
    if (type.empty() || media_of_type("PHOTO", type) != media) return {};
    return type;
}

}  // namespace

std::optional<Photo> read_photo(const ContentLine& line, const ParameterStore& store, std::string_view value) {
    bool binary = false, uri_said = false;
    Bytes media;
    Kind kind;
    std::vector<Bytes> types;  // TYPE values, the media type among them but for a data: URI
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        const auto each_value = [&](auto take) {
            for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
                Bytes decoded;
                append_parameter_decoded(store.values[parameter.first_value + v], decoded);
                take(decoded);
            }
        };
        if (parameter.name.empty() || iequals(parameter.name, "TYPE")) {
            // 2.1's bare JPEG and BASE64, and TYPE values.
            each_value([&](const Bytes& type) {
                if (parameter.name.empty() && is_base64_name(type)) {
                    binary = true;
                    return;
                }
                types.push_back(type);
            });
        } else if (iequals(parameter.name, "ENCODING")) {
            if (parameter.value_count != 1) return std::nullopt;
            const std::string_view encoding = store.values[parameter.first_value];
            if (!is_base64_name(encoding)) return std::nullopt;  // quoted-printable and the like: kept as it is
            binary = true;
        } else if (iequals(parameter.name, "VALUE")) {
            if (parameter.value_count != 1) return std::nullopt;
            const std::string_view type = store.values[parameter.first_value];
            if (!iequals(type, "uri") && !iequals(type, "url") && !iequals(type, "binary")) return std::nullopt;
            uri_said = !iequals(type, "binary");
            binary = binary || iequals(type, "binary");
        } else if (iequals(parameter.name, "MEDIATYPE") && parameter.value_count == 1) {
            // Read back as the writer writes it: quoted, with ^' and the like.
            Bytes decoded;
            append_parameter_decoded(store.values[parameter.first_value], decoded);
            media.clear();
            append_lower(decoded, media);
        } else if (iequals(parameter.name, "CHARSET")) {
            continue;
        } else {
            KindParameter& kept = kind.parameters.emplace_back();
            append_upper(parameter.name, kept.name);
            each_value([&](const Bytes& v) { kept.values.push_back(v); });
        }
    }

    Photo photo;
    value = trim_blanks(value);
    // A data: URI names its own media type; then every TYPE is a kind's.
    const bool data_uri = !binary && value.size() > 5 && iequals(value.substr(0, 5), "data:");
    const bool media_said = !media.empty();
    for (const Bytes& type : types) {
        Bytes named = data_uri || media_said || !media.empty() ? Bytes() : media_of_type("PHOTO", type);
        if (!named.empty())
            media = std::move(named);
        else
            kind.add_type(type);
    }
    if (binary && !uri_said) {
        if (!encoding::append_base64_decoded(value, photo.m_data) || photo.m_data.empty()) return std::nullopt;
    } else if (Bytes data_media; !binary && read_data_uri(value, data_media, photo.m_data) != DataUri::none) {
        if (photo.m_data.empty()) return std::nullopt;
        if (!data_media.empty() && data_media != octet_stream) media = std::move(data_media);
    } else if (!binary && is_uri(value)) {
        photo.m_uri.assign(value);
    } else {
        return std::nullopt;
    }
    // What is no type/subtype says nothing of the bytes, and 3.0 could not
    // give it back: the bytes say what they are.
    if (!is_media_type(media)) media.clear();
    if (media.empty() && !photo.m_data.empty()) media.assign(image_media_type(photo.m_data));
    photo.m_media_type = std::move(media);
    photo.m_kind = format_kind(kind);
    return photo;
}

Bytes photo_line(const Photo& photo, bool version_4) {
    if (photo.m_data.empty() && photo.m_uri.empty()) return {};
    const Kind kind = parse_kind(photo.m_kind);
    Bytes line = "PHOTO";
    if (!photo.m_data.empty()) {
        if (version_4) {
            append_kind(kind, line);
            line += ":data:";
            line += photo.m_media_type.empty() ? Bytes(octet_stream) : photo.m_media_type;
            line += ";base64,";
        } else {
            line += ";ENCODING=b";
            // A media type 3.0 cannot name is the one the bytes give, as the
            // next reading takes it.
            Bytes type = type_of_media_read_back(photo.m_media_type);
            if (type.empty()) type = type_of_media_read_back(Bytes(image_media_type(photo.m_data)));
            if (!type.empty()) {
                line += ";TYPE=";
                append_parameter_encoded(type, line);
            }
            append_kind(kind, line);
            line += ':';
        }
        encoding::append_base64(photo.m_data, line);
        return line;
    }
    if (version_4) {
        if (!photo.m_media_type.empty()) {
            line += ";MEDIATYPE=";
            append_parameter_encoded(photo.m_media_type, line);
        }
    } else {
        line += ";VALUE=uri";
        const Bytes type = type_of_media_read_back(photo.m_media_type);
        if (!type.empty()) {
            line += ";TYPE=";
            append_parameter_encoded(type, line);
        }
    }
    append_kind(kind, line);
    line += ':';
    // A URI has no escapes; a line break cannot stand in one.
    for (const char c : photo.m_uri)
        if (c != '\r' && c != '\n') line += c;
    return line;
}

}  // namespace orv::interchange
