// SPDX-License-Identifier: MIT
#pragma once
// Lines the model keeps as they are (m_kept), and the transfer encoding of a
// line. vCard 2.1's quoted-printable and CHARSET do not exist in 3.0 and 4.0,
// so a kept line loses them: its value is decoded to UTF-8 and its line
// breaks become "\n". Reader and writer share these rules, so that what one
// keeps the other writes back unchanged.

#include <string_view>

#include "interchange/charset.h"
#include "interchange/content_line.h"
#include "serialization/types.h"

namespace orv::interchange {

struct LineEncoding {
    bool quoted_printable = false;
    bool has_charset = false;
    Charset charset = Charset::unspecified;
    std::string_view charset_name;  // as written, when has_charset
};

LineEncoding encoding_of(const ContentLine& line, const ParameterStore& store);

// ENCODING=QUOTED-PRINTABLE / 8BIT / 7BIT: undone by reading.
bool is_transfer_encoding(std::string_view value);

// A parameter that only says how the value is written down.
bool is_encoding_parameter(const Parameter& parameter, const ParameterStore& store);

// Parameters beyond the transfer encoding and the character set.
bool has_own_parameters(const ContentLine& line, const ParameterStore& store);

// True when the kept form differs from the line as it stands.
bool needs_kept_form(const LineEncoding& encoding, bool as_text);

// The line as m_kept holds it: the encoding parameters left out, the value
// decoded to UTF-8 with line breaks as "\n", and ";VALUE=text" after the
// parameters when `as_text`.
void append_kept_form(const ContentLine& line, const ParameterStore& store, const LineEncoding& encoding, bool as_text,
                      Bytes& out);

}  // namespace orv::interchange
