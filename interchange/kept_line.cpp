// SPDX-License-Identifier: MIT
#include "interchange/kept_line.h"

#include "interchange/ascii.h"
#include "interchange/quoted_printable.h"
#include "interchange/text_escape.h"

namespace orv::interchange {

// Separates the parameters that only say how a value was written down from those with a meaning of
// their own, and rewrites a line without the former. encoding_of() gathers the encoding,
// needs_kept_form() decides from it whether the line has to change, and append_kept_form() undoes
// the encoding it is handed. has_own_parameters() and append_kept_form() share one test, so a
// parameter that the rewriting drops is never counted as the line's own.
bool is_transfer_encoding(std::string_view value) {
    return iequals(value, "QUOTED-PRINTABLE") || iequals(value, "8BIT") || iequals(value, "7BIT");
}

bool is_encoding_parameter(const Parameter& parameter, const ParameterStore& store) {
    if (iequals(parameter.name, "CHARSET")) return true;
    // A parameter without a name is the bare form, as in NOTE;QUOTED-PRINTABLE:text, and is judged
    // by its value like ENCODING. ENCODING=b fails the test below and so stays on the line.
    if (!parameter.name.empty() && !iequals(parameter.name, "ENCODING")) return false;
    if (parameter.value_count != 1) return false;
    return is_transfer_encoding(store.values[parameter.first_value]);
}

LineEncoding encoding_of(const ContentLine& line, const ParameterStore& store) {
    LineEncoding encoding;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        // A list of encodings is no encoding the reader undoes, so it is
        // neither decoded nor dropped.
        if (parameter.name.empty() || iequals(parameter.name, "ENCODING")) {
            if (parameter.value_count == 1 && iequals(store.values[parameter.first_value], "QUOTED-PRINTABLE"))
                encoding.quoted_printable = true;
        } else if (iequals(parameter.name, "CHARSET")) {
            encoding.has_charset = true;
            // A CHARSET without a value still sets has_charset, so the line gets its kept form. Of
            // several with values the last one counts.
            if (parameter.value_count > 0) {
                encoding.charset_name = store.values[parameter.first_value];
                encoding.charset = charset_from_name(encoding.charset_name);
            }
        }
    }
    return encoding;
}

bool has_own_parameters(const ContentLine& line, const ParameterStore& store) {
    for (std::uint32_t p = 0; p < line.parameter_count; ++p)
        if (!is_encoding_parameter(store.parameters[line.first_parameter + p], store)) return true;
    return false;
}

bool needs_kept_form(const LineEncoding& encoding, bool as_text) {
    return encoding.quoted_printable || encoding.has_charset || as_text;
}

void append_kept_form(const ContentLine& line, const ParameterStore& store, const LineEncoding& encoding, bool as_text,
                      Bytes& out) {
    if (!line.group.empty()) {
        // CHARSET describes the value alone, so the group and the parameters are converted without
        // it.
        append_as_utf8(line.group, Charset::unspecified, out);
        out += '.';
    }
    out.append(line.name);
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (is_encoding_parameter(parameter, store)) continue;
        out += ';';
        append_as_utf8(parameter.text, Charset::unspecified, out);
    }
    if (as_text) out += ";VALUE=text";
    out += ':';
    Bytes decoded;
    std::string_view source = line.value;
    // The order matters: quoted-printable yields bytes in the line's character set, those become
    // UTF-8, and only then can line breaks that were hidden as =0D=0A be escaped.
    if (encoding.quoted_printable) {
        append_quoted_printable_decoded(line.value, decoded);
        source = decoded;
    }
    Bytes converted;
    append_as_utf8(source, encoding.charset, converted);
    append_line_breaks_escaped(converted, out);
}

}  // namespace orv::interchange
