// SPDX-License-Identifier: MIT
#include "encoding/single_byte.h"

#include "encoding/utf8.h"

namespace orv::encoding {

namespace {

// Windows-1252 from 0x80 to 0x9F; below and above, a byte is the code point
// of its value, as in ISO-8859-1.
//
// The five undefined bytes become the C1 controls U+0081, U+008D, U+008F,
// U+0090 and U+009D, as Windows itself and the browsers' decoders make
// them, and not U+FFFD. Such a byte is rarely Windows-1252 text; mostly it
// is a letter of another code page (0x8D is Ť in Windows-1250, 0x81 Ѓ in
// Windows-1251). As a control it stays recoverable: an imported card keeps
// it (U+0081 in UTF-8), and so does a field the user edits and saves, where
// U+FFFD would replace it for good. Nothing is hidden either: the view and
// the dialogs draw a control as a box, messages and the terminal escape it
// (\xc2\x81).
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

template <typename Map>
void append_single_byte(std::string_view bytes, std::string& out, Map map) {
    out.reserve(out.size() + bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            append_code_point(map(b), out);
    }
}

}  // namespace

char32_t latin9_code_point(unsigned char byte) {
    switch (byte) {
        case 0xA4: return 0x20AC;  // the euro sign
        case 0xA6: return 0x0160;
        case 0xA8: return 0x0161;
        case 0xB4: return 0x017D;
        case 0xB8: return 0x017E;
        case 0xBC: return 0x0152;
        case 0xBD: return 0x0153;
        case 0xBE: return 0x0178;
        default: return byte;
    }
}

char32_t windows_1252_code_point(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char32_t{byte};
}

void append_windows_1252_as_utf8(std::string_view bytes, std::string& out) {
    append_single_byte(bytes, out, windows_1252_code_point);
}

void append_latin1_as_utf8(std::string_view bytes, std::string& out) {
    append_single_byte(bytes, out, [](unsigned char b) { return char32_t{b}; });
}

void append_latin9_as_utf8(std::string_view bytes, std::string& out) {
    append_single_byte(bytes, out, latin9_code_point);
}

}  // namespace orv::encoding
