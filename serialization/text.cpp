// SPDX-License-Identifier: MIT
#include "serialization/text.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "serialization/c_locale.h"
#include "serialization/error.h"

namespace orv {

namespace {

// ' ' and the five control bytes from TAB to CR.
bool is_space(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; }

std::string_view skip_space(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    return text.substr(i);
}

const char hex_digits[] = "0123456789abcdef";

// Starts at the highest of the requested digits, so leading zeros are kept and higher bits are
// dropped: 0x2A with 4 digits uses shifts 12, 8, 4 and 0 and gives "002a".
void append_hex(Bytes& out, std::uint32_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += hex_digits[(value >> shift) & 0xF];
}

}  // namespace

void throw_string_too_long() { throw std::length_error("string too long"); }

Bytes format_string(const char* format, ...) {
    detail::CLocaleScope c_locale;
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy; each way out below
    // must end that copy.
    va_list again;
    va_copy(again, args);
    // Most texts are short: try a stack buffer before sizing a string.
    char small[256];
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        throw_error("format_string: cannot format " + Bytes(format));
    }
    const auto size = static_cast<std::size_t>(length);
    // Checked before the string is allocated, so an oversized text costs no more than the
    // measuring pass.
    if (size > format_limit) {
        va_end(again);
        throw_string_too_long();
    }
    // The returned length leaves out the terminator: 255 bytes still fit in small, while 256 would
    // have been cut short.
    if (size < sizeof small) {
        va_end(again);
        return Bytes(small, size);
    }
    Bytes text(size, '\0');
    // The extra byte is the terminator, which lands on the string's own closing NUL.
    std::vsnprintf(text.data(), size + 1, format, again);
    va_end(again);
    return text;
}

Bytes guid_to_text(const Guid& guid) {
    Bytes text;
    text.reserve(36);
    append_hex(text, guid.data1, 8);
    text += '-';
    append_hex(text, guid.data2, 4);
    text += '-';
    append_hex(text, guid.data3, 4);
    text += '-';
    for (int i = 0; i < 8; ++i) {
        // Splits the eight bytes into two and six, which gives the last groups of 4 and 12 digits.
        if (i == 2) text += '-';
        append_hex(text, guid.data4[i], 2);
    }
    return text;
}

Guid guid_from_text(std::string_view text) {
    // sscanf needs a terminating NUL, which a view does not promise.
    const Bytes terminated(text);
    unsigned int d1 = 0;
    unsigned short d2 = 0, d3 = 0;
    // %02x stores a whole unsigned int, so scanning straight into the one-byte fields would
    // overwrite their neighbours; the loop below narrows the results.
    unsigned int b[8] = {};
    std::sscanf(terminated.c_str(), "%08x-%04hx-%04hx-%02x%02x-%02x%02x%02x%02x%02x%02x", &d1, &d2, &d3, &b[0], &b[1],
                &b[2], &b[3], &b[4], &b[5], &b[6], &b[7]);
    Guid guid;
    guid.data1 = d1;
    guid.data2 = d2;
    guid.data3 = d3;
    for (int i = 0; i < 8; ++i) guid.data4[i] = static_cast<std::uint8_t>(b[i]);
    return guid;
}

void append_decimal(Bytes& out, std::int32_t value) {
    // The longest text, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void append_fixed6(Bytes& out, double value) {
    // Gives every NaN one spelling, whatever its sign or payload; infinities go on to to_chars.
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    // Room for the 309 integer digits of the largest double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

void append_general6(Bytes& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // An infinity is written without an 'e', so a match can only be the exponent.
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        return;
    }
    // The file carries exponents with a sign and three digits: 1e+020.
    out += text.substr(0, e + 2);
    // The split falls after the exponent's sign: "1e+20" leaves "20", which gets one zero, while
    // "1e+100" already has three digits.
    const std::string_view digits = text.substr(e + 2);
    for (std::size_t n = digits.size(); n < 3; ++n) out += '0';
    out += digits;
}

std::int32_t int_from_text(std::string_view text) {
    // Every number of a book goes through here: plain pointers, no views.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && is_space(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint32_t value = 0;
    // The cast turns characters below '0' into large values, so one comparison rejects both sides
    // of the digit range.
    for (; p < end && static_cast<unsigned char>(*p - '0') < 10; ++p)
        value = value * 10u + static_cast<std::uint32_t>(*p - '0');
    // Negating while unsigned keeps the wrap-around defined: "-2147483648" passes through
    // 2147483648 and ends as the smallest 32-bit value.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

double double_from_text(std::string_view text) {
    text = skip_space(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
        // from_chars takes a minus of its own, so without this test "+-5" would read as a number.
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) return 0.0;
    }
    double value = 0.0;
    const char* first = text.data();
    const auto result = std::from_chars(first, first + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; the C conversion gives the
        // overflowed infinity or the underflowed tiny value.
        const Bytes number(first, result.ptr);
        // The copy ends where from_chars stopped, so strtod_l sees only the matched number and a
        // terminator; "1e999" gives infinity, and the sign is applied below.
        value = strtod_l(number.c_str(), nullptr, c_locale());
    }
    return negative ? -value : value;
}

}  // namespace orv
