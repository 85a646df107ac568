// SPDX-License-Identifier: MIT
#include "interchange/version_forms.h"

#include <vector>

#include "encoding/base64.h"
#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/media_types.h"
#include "interchange/parameter_value.h"
#include "interchange/text_escape.h"

namespace orv::interchange {

namespace {

// Rewrites one kept vCard line in the syntax of the version being written and hands back the
// original text when no rule applies. kept_line_for_version parses the line once into a
// ContentLine and a ParameterStore, which the helpers only read; a line's parameters are a run of
// indices into that store. Base64 values are recognised by binary_of and rebuilt by
// binary_as_data_uri or binary_for_3_0. The rebuilders start with append_head and then add their
// own parameters and the value. An empty result tells the caller to leave the line out.
bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (iequals(name, n)) return true;
    return false;
}

bool is_binary_property(std::string_view name) { return is_one_of(name, {"PHOTO", "LOGO", "SOUND", "KEY"}); }

// Tested on bare parameters as well as on ENCODING, so that 2.1's ;BASE64 counts like
// ENCODING=BASE64.
bool is_base64_value(std::string_view value) { return iequals(value, "B") || iequals(value, "BASE64"); }

void append_without_blanks(std::string_view text, Bytes& out) {
    for (const char c : text)
        if (!is_blank(c)) out += c;
}

// A binary value without blanks. A PHOTO's base64 is written as the photo's
// writer writes it (padded, on one line), so that a kept PHOTO line read
// back as the contact's photo gives the same text; what does not decode
// stays as it was.
void append_binary_value(const ContentLine& line, std::string_view text, Bytes& out) {
    // Decoding goes into a local buffer, so a failed attempt leaves nothing in `out` before the
    // text is copied instead.
    Bytes bytes;
    if (iequals(line.name, "PHOTO") && encoding::append_base64_decoded(text, bytes) && !bytes.empty()) {
        encoding::append_base64(bytes, out);
        return;
    }
    append_without_blanks(text, out);
}

// The head of a line: group, name, and the parameters in their written form,
// bare ones with TYPE=, those that `skip` names left out.
template <typename Skip>
void append_head(const ContentLine& line, const ParameterStore& store, std::string_view name, Skip skip, Bytes& out) {
    // Stops before the colon, so that callers can still add parameters of their own.
    if (!line.group.empty()) {
        out.append(line.group);
        out += '.';
    }
    out.append(name);
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (skip(parameter)) continue;
        out += ';';
        if (parameter.name.empty()) out += "TYPE=";
        out.append(parameter.text);
    }
}

bool has_parameter(const ContentLine& line, const ParameterStore& store, std::string_view name) {
    for (std::uint32_t p = 0; p < line.parameter_count; ++p)
        if (iequals(store.parameters[line.first_parameter + p].name, name)) return true;
    return false;
}

// scheme ":" and more, the scheme a letter and then letters, digits, + - .
bool is_uri(std::string_view value) {
    // Text before or after the colon is required: ":x" and "x:" both fail. Base64 has no colon in
    // its alphabet, so plain binary data is not taken for a URI.
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == value.size() || !is_alpha(value[0])) return false;
    for (const char c : value.substr(0, colon))
        if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

bool has_bare_parameter(const ContentLine& line, const ParameterStore& store) {
    for (std::uint32_t p = 0; p < line.parameter_count; ++p)
        if (store.parameters[line.first_parameter + p].name.empty()) return true;
    return false;
}

// A binary value of 2.1 or 3.0: its media type and the other TYPE values.
struct BinaryValue {
    // While this is false, the two members below stay empty, even if the line has TYPE values.
    bool found = false;
    Bytes media;
    // Views of the parsed values, not copies: usable only as long as the parsed line is.
    std::vector<std::string_view> other_types;
};

BinaryValue binary_of(const ContentLine& line, const ParameterStore& store) {
    BinaryValue binary;
    // A first pass settles whether the value is base64 at all, because the encoding may follow the
    // types, as in ;JPEG;BASE64. TYPE is not looked at here, so TYPE=B alone does not make a line
    // binary.
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (!parameter.name.empty() && !iequals(parameter.name, "ENCODING")) continue;
        for (std::uint32_t v = 0; v < parameter.value_count; ++v)
            binary.found = binary.found || is_base64_value(store.values[parameter.first_value + v]);
    }
    if (!binary.found) return binary;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (!parameter.name.empty() && !iequals(parameter.name, "TYPE")) continue;
        for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
            const std::string_view type = store.values[parameter.first_value + v];
            if (is_base64_value(type)) continue;
            // The first type that names a media type wins. Later ones are kept as ordinary types
            // without a lookup: JPEG,WORK gives image/jpeg and leaves WORK in other_types.
            Bytes media = binary.media.empty() ? media_of_type(line.name, type) : Bytes();
            if (!media.empty())
                binary.media = std::move(media);
            else
                binary.other_types.push_back(type);
        }
    }
    if (binary.media.empty()) binary.media = octet_stream;
    return binary;
}

// What binary_of has already sorted into media type and other types; the rebuilders skip these
// parameters in the head, or they would appear twice.
bool is_type_or_encoding(const Parameter& parameter) {
    return parameter.name.empty() || iequals(parameter.name, "TYPE") || iequals(parameter.name, "ENCODING");
}

void append_types(const std::vector<std::string_view>& types, Bytes& out) {
    if (types.empty()) return;
    out += ";TYPE=";
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) out += ',';
        out.append(types[i]);
    }
}

// PHOTO;ENCODING=b;TYPE=JPEG:... as PHOTO:data:image/jpeg;base64,...
Bytes binary_as_data_uri(const ContentLine& line, const ParameterStore& store, const BinaryValue& binary) {
    // VALUE is dropped too, since it described the old form of the value.
    // PHOTO;ENCODING=BASE64;JPEG;WORK:AAAA becomes PHOTO;TYPE=WORK:data:image/jpeg;base64,AAAA.
    Bytes out;
    append_head(
        line, store, line.name, [](const Parameter& p) { return is_type_or_encoding(p) || (iequals(p.name, "VALUE")); },
        out);
    append_types(binary.other_types, out);
    out += ":data:";
    out += binary.media;
    out += ";base64,";
    append_binary_value(line, line.value, out);
    return out;
}

// PHOTO:data:image/jpeg;base64,... as PHOTO;ENCODING=b;TYPE=JPEG:..., and
// 2.1's binary as 3.0's.
Bytes binary_for_3_0(const ContentLine& line, const ParameterStore& store, std::string_view media,
                     const std::vector<std::string_view>& other_types, std::string_view data) {
    Bytes out;
    append_head(
        line, store, line.name, [](const Parameter& p) { return is_type_or_encoding(p) || iequals(p.name, "VALUE"); },
        out);
    out += ";ENCODING=b";
    std::vector<std::string_view> types;
    // Held in a local because `types` keeps a view of it until append_types has copied the text.
    // An empty name adds no type.
    const Bytes name = type_of_media(media);
    if (!name.empty()) types.push_back(name);
    types.insert(types.end(), other_types.begin(), other_types.end());
    append_types(types, out);
    out += ':';
    append_binary_value(line, data, out);
    return out;
}

// A LABEL of no address, as 4.0's ADR with the LABEL parameter. An empty one
// says nothing and is left out: as an address of nothing it would not come
// back.
Bytes label_as_address(const ContentLine& line, const ParameterStore& store) {
    // The escapes of a text value differ from those of a parameter, so the label is decoded first
    // and then encoded anew.
    Bytes label;
    append_unescaped(line.value, label);
    if (label.empty()) return {};
    Bytes out;
    append_head(
        line, store, "ADR", [](const Parameter& p) { return iequals(p.name, "VALUE"); }, out);
    out += ";LABEL=";
    append_parameter_encoded(label, out);
    // Six semicolons separate ADR's seven components, all of them empty here.
    out += ":;;;;;;";
    return out;
}

}  // namespace

Bytes kept_line_for_version(std::string_view text, bool version_4) {
    ContentLine line;
    ParameterStore store;
    // A line that does not parse is passed on as it is, in either version.
    if (!parse_content_line(text, line, store)) return Bytes(text);
    if (version_4) {
        if (is_one_of(line.name, {"PROFILE", "NAME", "MAILER", "CLASS", "AGENT", "SORT-STRING"})) return {};
        if (iequals(line.name, "LABEL")) return label_as_address(line, store);
    }
    if (is_binary_property(line.name)) {
        const BinaryValue binary = binary_of(line, store);
        if (binary.found && version_4) return binary_as_data_uri(line, store, binary);
        // 3.0's own ENCODING=b stays as it is; 2.1's BASE64 and bare types do not.
        bool own = false;
        // Exactly one ENCODING value, B in either case, counts as 3.0's own form; a bare ;B does
        // not.
        for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
            const Parameter& parameter = store.parameters[line.first_parameter + p];
            own = own || (iequals(parameter.name, "ENCODING") && parameter.value_count == 1 &&
                          iequals(store.values[parameter.first_value], "B"));
        }
        if (binary.found && !own) return binary_for_3_0(line, store, binary.media, binary.other_types, line.value);
        constexpr std::string_view data = "data:";
        // In data:image/jpeg;base64,AAAA the comma is at 22, so the header is the 17 characters
        // from 5 on; without its last 7 it is image/jpeg, and the data starts at 23. The "data:"
        // test ensures that the comma lies past the prefix.
        const std::size_t comma = line.value.find(',');
        if (!version_4 && !binary.found && line.value.size() > data.size() &&
            iequals(line.value.substr(0, data.size()), data) && comma != std::string_view::npos) {
            const std::string_view header = line.value.substr(data.size(), comma - data.size());
            constexpr std::string_view base64 = ";base64";
            // A data: URI without ;base64 is not converted; it goes on to the URI rule below.
            if (header.size() >= base64.size() && iequals(header.substr(header.size() - base64.size()), base64)) {
                std::vector<std::string_view> other_types;
                // binary_of returned before collecting types, as no encoding was found, so they
                // are gathered here. The media type comes from the URI alone.
                for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
                    const Parameter& parameter = store.parameters[line.first_parameter + p];
                    if (parameter.name.empty() || iequals(parameter.name, "TYPE"))
                        for (std::uint32_t v = 0; v < parameter.value_count; ++v)
                            other_types.push_back(store.values[parameter.first_value + v]);
                }
                return binary_for_3_0(line, store, header.substr(0, header.size() - base64.size()), other_types,
                                      line.value.substr(comma + 1));
            }
        }
    }
    // 4.0's PHOTO:http://... says it is a URI; 3.0's PHOTO is binary unless told.
    if (!version_4 && is_binary_property(line.name) && !has_parameter(line, store, "VALUE") &&
        !has_parameter(line, store, "ENCODING") && is_uri(line.value)) {
        Bytes out;
        append_head(
            line, store, line.name, [](const Parameter&) { return false; }, out);
        out += ";VALUE=uri:";
        out.append(line.value);
        return out;
    }
    // Rebuilding is kept for lines that need it, so all others keep their exact bytes.
    if (!has_bare_parameter(line, store)) return Bytes(text);
    Bytes out;
    append_head(
        line, store, line.name, [](const Parameter&) { return false; }, out);
    out += ':';
    out.append(line.value);
    return out;
}

}  // namespace orv::interchange
