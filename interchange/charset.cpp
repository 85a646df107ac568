// SPDX-License-Identifier: MIT
#include "interchange/charset.h"

#include "encoding/single_byte.h"
#include "encoding/text_decoding.h"
#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "serialization/work_count.h"

namespace orv::interchange {

// Blanks around the name are ignored. An empty name ends up as unknown too, which is read just
// like unspecified.
Charset charset_from_name(std::string_view name) {
    name = trim_blanks(name);
    if (iequals(name, "UTF-8") || iequals(name, "UTF8")) return Charset::utf8;
    // ASCII names share this case: bytes above 0x7F under such a name are read as Latin-1 instead
    // of being refused.
    if (iequals(name, "ISO-8859-1") || iequals(name, "ISO8859-1") || iequals(name, "ISO_8859-1") ||
        iequals(name, "LATIN1") || iequals(name, "LATIN-1") || iequals(name, "US-ASCII") || iequals(name, "ASCII"))
        return Charset::latin1;
    if (iequals(name, "ISO-8859-15") || iequals(name, "ISO8859-15") || iequals(name, "ISO_8859-15") ||
        iequals(name, "LATIN-9") || iequals(name, "LATIN9"))
        return Charset::latin9;
    if (iequals(name, "WINDOWS-1252") || iequals(name, "CP1252") || iequals(name, "CP-1252"))
        return Charset::windows_1252;
    return Charset::unknown;
}

void append_as_utf8(std::string_view bytes, Charset charset, Bytes& out) {
    // ASCII bytes mean the same in all the sets handled here, so they are copied as they are and
    // the charset matters only once a higher byte appears.
    if (encoding::is_ascii(bytes)) {
        out.append(bytes);
        return;
    }
    // There is no default, so a compiler that warns of unhandled enumerators points here when
    // Charset gains one.
    switch (charset) {
        case Charset::latin1: encoding::append_latin1_as_utf8(bytes, out); return;
        case Charset::latin9: encoding::append_latin9_as_utf8(bytes, out); return;
        case Charset::windows_1252: encoding::append_windows_1252_as_utf8(bytes, out); return;
        // A card that claims UTF-8 and is not is read like one that says nothing.
        case Charset::utf8:
        case Charset::unspecified:
        case Charset::unknown:
            detail::count_work(bytes.size());  // the check for UTF-8
            encoding::append_utf8_or_windows_1252(bytes, out);
            return;
    }
}

bool is_utf8(std::string_view bytes) {
    // The whole length is charged before the check, whatever its answer, so the count does not
    // depend on where a bad byte stands.
    detail::count_work(bytes.size());
    return encoding::is_valid_utf8(bytes);
}

}  // namespace orv::interchange
