/*
 * Turns text bytes of several encodings into UTF-8. A charset name is first mapped to a Charset,
 * which then picks the conversion: pure ASCII is copied, the single-byte sets go through a
 * per-byte mapping, and everything else is kept if it is valid UTF-8 or read as Windows-1252 if
 * not. UTF-16 takes a separate path that depends on its byte order mark. The functions keep no
 * state between calls, and converted characters share one UTF-8 encoder.
 */
#include "interchange/charset.h"

#include <cstdint>
#include <cstring>

#include "interchange/ascii.h"
#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Windows-1252 0x80 to 0x9F. The five unassigned bytes map to the C1
// controls of the same value, as Windows itself converts them.
constexpr char16_t windows_1252_high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Tests the top bit of eight bytes at once, then the rest singly: 11 bytes take one word and three
// single steps. memcpy allows the read at any alignment.
bool all_ascii(const char* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

template <typename Map>
void append_single_byte(std::string_view bytes, Bytes& out, Map map) {
    // The extra quarter is only an estimate: a high byte becomes two or three bytes, so text dense
    // in them still makes the string grow.
    out.reserve(out.size() + bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            append_code_point(map(b), out);
    }
}

// Only 0x80 to 0x9F differ from Latin-1: 0x80 gives table entry 0, 0x20AC, while 0xE9 stays 0xE9.
char32_t windows_1252(unsigned char b) { return b >= 0x80 && b < 0xA0 ? windows_1252_high[b - 0x80] : b; }
char32_t latin1(unsigned char b) { return b; }

}  // namespace

Charset charset_from_name(std::string_view name) {
    name = trim_blanks(name);
    if (iequals(name, "UTF-8") || iequals(name, "UTF8")) return Charset::utf8;
    // ASCII names share the Latin-1 mapping, so a stray high byte under such a label still becomes
    // a character.
    if (iequals(name, "ISO-8859-1") || iequals(name, "ISO8859-1") || iequals(name, "ISO_8859-1") ||
        iequals(name, "LATIN1") || iequals(name, "LATIN-1") || iequals(name, "US-ASCII") || iequals(name, "ASCII"))
        return Charset::latin1;
    if (iequals(name, "WINDOWS-1252") || iequals(name, "CP1252") || iequals(name, "CP-1252"))
        return Charset::windows_1252;
    return Charset::unknown;
}

bool is_valid_utf8(std::string_view text) {
    detail::count_work(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        // Runs of ASCII eight bytes at a time.
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        std::size_t length;
        char32_t code;
        char32_t lowest;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, and 0xF5 upwards would pass
        // 0x10FFFF, so neither is accepted as a first byte.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2, code = b & 0x1F, lowest = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, code = b & 0x0F, lowest = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, code = b & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop, which reads length - 1 bytes past the first without looking
        // at the end.
        if (static_cast<std::size_t>(end - p) < length) return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = code << 6 | (p[i] & 0x3F);
        }
        // Catches what the byte patterns let through: E0 80 80 is overlong, F4 90 80 80 gives
        // 0x110000, and ED A0 80 gives the surrogate 0xD800.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += length;
    }
    return true;
}

// Returns how many bytes of out are filled, with no terminator. The code is not checked, so
// callers must pass no surrogate and nothing above 0x10FFFF. 0xE9 becomes C3 A9.
std::size_t encode_code_point(char32_t code, char (&out)[4]) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

void append_code_point(char32_t code, Bytes& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    char bytes[4];
    // Both arguments are evaluated before append runs, so the array is already filled when it is
    // copied.
    out.append(bytes, encode_code_point(code, bytes));
}

void append_as_utf8(std::string_view bytes, Charset charset, Bytes& out) {
    if (all_ascii(bytes.data(), bytes.size())) {
        out.append(bytes);
        return;
    }
    switch (charset) {
        // A declared single-byte set is followed even where the bytes would also be valid UTF-8:
        // C3 A9 becomes two characters here.
        case Charset::latin1: append_single_byte(bytes, out, latin1); return;
        case Charset::windows_1252: append_single_byte(bytes, out, windows_1252); return;
        // A card that claims UTF-8 and is not is read like one that says nothing.
        case Charset::utf8:
        case Charset::unspecified:
        case Charset::unknown: append_utf8_or_windows_1252(bytes, out); return;
    }
}

// The decision covers the whole text: one invalid sequence sends every high byte through
// Windows-1252, including those that formed valid UTF-8.
void append_utf8_or_windows_1252(std::string_view bytes, Bytes& out) {
    if (is_valid_utf8(bytes))
        out.append(bytes);
    else
        append_single_byte(bytes, out, windows_1252);
}

bool has_utf16_bom(std::string_view bytes) {
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// Without a byte order mark the result is empty, the same as for input that holds nothing but the
// mark.
Bytes utf16_to_utf8(std::string_view bytes) {
    Bytes out;
    if (!has_utf16_bom(bytes)) return out;
    const bool little = bytes[0] == '\xFF';
    out.reserve(bytes.size() / 2);
    detail::count_work(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    // Starts behind the mark, so it is not copied to the output. A single byte left over at the
    // end is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // The size test makes sure a whole second unit follows. A high surrogate in last place
        // fails it and is replaced in the branch below.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step then skips
                // the low half.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the lone high surrogate is replaced; the unit after it is not consumed and
                // is decoded in the next round.
                code = 0xFFFD;
            }
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        append_code_point(code, out);
    }
    return out;
}

}  // namespace orv::interchange
