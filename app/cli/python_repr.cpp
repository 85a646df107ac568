// SPDX-License-Identifier: MIT
#include "app/cli/python_repr.h"

#include <QChar>

#include <cstdio>

#include "encoding/text_decoding.h"
#include "encoding/utf8.h"

namespace orv::cli {

// Picks the quote from the whole text first, then walks its code points, and each is escaped with
// a backslash, copied as UTF-8 or written as a hex escape by its Unicode category. Which
// characters count as unassigned depends on the Unicode tables of the Qt in use.
std::string PythonRepr(std::string_view utf8) {
    const bool doubled = utf8.find('\'') != std::string_view::npos && utf8.find('"') == std::string_view::npos;
    const char quote = doubled ? '"' : '\'';
    std::string out(1, quote);
    for (const char32_t c : encoding::code_points(utf8)) {
        // Only the quote chosen above is escaped: it's "x" holds both kinds, so it becomes 'it\'s
        // "x"'.
        if (c == static_cast<char32_t>(quote) || c == U'\\') {
            out += '\\';
            out += static_cast<char>(c);
            continue;
        }
        if (c == U'\t' || c == U'\n' || c == U'\r') {
            out += c == U'\t' ? "\\t" : c == U'\n' ? "\\n" : "\\r";
            continue;
        }
        const QChar::Category category = QChar::category(c);
        // The space is itself a Separator_Space and so is let through by name; U+00A0, of the same
        // category, comes out as \xa0.
        const bool printable =
            c == U' ' || !(category == QChar::Other_Control || category == QChar::Other_Format ||
                           category == QChar::Other_Surrogate || category == QChar::Other_PrivateUse ||
                           category == QChar::Other_NotAssigned || category == QChar::Separator_Space ||
                           category == QChar::Separator_Line || category == QChar::Separator_Paragraph);
        if (printable) {
            encoding::append_code_point(c, out);
            continue;
        }
        // The longest escape, \U with eight digits, takes 11 bytes with its NUL.
        char escape[16];
        if (c < 0x100)
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
        else if (c < 0x10000)
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        else
            std::snprintf(escape, sizeof escape, "\\U%08x", static_cast<unsigned>(c));
        out += escape;
    }
    out += quote;
    return out;
}

}  // namespace orv::cli
