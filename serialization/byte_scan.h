// SPDX-License-Identifier: MIT
#pragma once
// Finding the next interesting byte of a document, 16 bytes at a time where
// the processor allows. Never reads outside [p, end).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "serialization/work_count.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv::detail {

// The first byte in [p, end) equal to one of `bytes`, or end.
template <class... Bytes>
inline const char* find_first_of(const char* p, const char* end, Bytes... bytes) {
    const char* const from = p;
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = (... | _mm_cmpeq_epi8(v, _mm_set1_epi8(bytes)));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) {
            p += __builtin_ctz(static_cast<unsigned>(mask));
            count_work(static_cast<std::uint64_t>(p - from) + 1);
            return p;
        }
        p += 16;
    }
#endif
    while (p < end && !(... || (*p == bytes))) ++p;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

// The first byte in [p, end) that ends or marks a double-quoted value in a
// tag: " & < > or line feed; end when there is none.
inline const char* find_value_end(const char* p, const char* end) {
    const char* const from = p;
#if defined(__SSE2__)
    // '"' and '&' differ in one bit, as do '<' and '>': setting that bit
    // finds both of a pair with one comparison.
    const __m128i bit2 = _mm_set1_epi8(0x04), quote_or_amp = _mm_set1_epi8('&'), bit1 = _mm_set1_epi8(0x02),
                  lt_or_gt = _mm_set1_epi8('>'), lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, bit2), quote_or_amp),
                                                      _mm_cmpeq_epi8(_mm_or_si128(v, bit1), lt_or_gt)),
                                         _mm_cmpeq_epi8(v, lf));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) {
            p += __builtin_ctz(static_cast<unsigned>(mask));
            count_work(static_cast<std::uint64_t>(p - from) + 1);
            return p;
        }
        p += 16;
    }
#endif
    while (p < end && *p != '"' && *p != '&' && *p != '<' && *p != '>' && *p != '\n') ++p;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

// The first byte in [p, end) equal to a, or end.
inline const char* find_byte(const char* p, const char* end, char a) {
    const char* const from = p;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, va)); mask != 0) {
            p += __builtin_ctz(static_cast<unsigned>(mask));
            count_work(static_cast<std::uint64_t>(p - from) + 1);
            return p;
        }
        p += 16;
    }
#endif
    while (p < end && *p != a) ++p;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

// Equality of two byte strings without a library call: names and tags are
// short, and a call to memcmp cost more than the comparison itself.
inline bool same_bytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    const auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    if (n >= 8) {
        count_work(n / 8 + 1);
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (word(x + i) != word(y + i)) return false;
        return word(x + n - 8) == word(y + n - 8);  // the last word may overlap
    }
    count_work(1);
    if (n >= 4) {
        std::uint32_t x0, y0, x1, y1;
        std::memcpy(&x0, x, 4);
        std::memcpy(&y0, y, 4);
        std::memcpy(&x1, x + n - 4, 4);
        std::memcpy(&y1, y + n - 4, 4);
        return x0 == y0 && x1 == y1;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Copies n bytes; short copies, the usual case for the writer's pieces, are
// done in place instead of through a call to memcpy.
inline void copy_bytes(char* to, const char* from, std::size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::uint64_t head, tail;  // two words that overlap when n < 16
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

inline bool is_xml_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first byte in [p, end) that is not XML white space, or end; the line
// feeds passed over are added to `lines`.
inline const char* skip_xml_white(const char* p, const char* end, std::uint32_t& lines) {
    const char* const from = p;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'),
                  cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i line_feeds = _mm_cmpeq_epi8(v, lf);
        const __m128i white = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, tab)),
                                           _mm_or_si128(line_feeds, _mm_cmpeq_epi8(v, cr)));
        unsigned feeds = static_cast<unsigned>(_mm_movemask_epi8(line_feeds));
        if (const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xffffu; other != 0) {
            const int length = __builtin_ctz(other);
            for (feeds &= (1u << length) - 1; feeds != 0; feeds &= feeds - 1) ++lines;
            p += length;
            count_work(static_cast<std::uint64_t>(p - from) + 1);
            return p;
        }
        for (; feeds != 0; feeds &= feeds - 1) ++lines;
        p += 16;
    }
#endif
    for (; p < end && is_xml_white(*p); ++p)
        if (*p == '\n') ++lines;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

// Whether c ends a name in a tag of the common shape: a byte up to 0x20, or
// one of " & ' / < = >. (The bytes up to 0x3F are the bits of one word.)
inline bool is_name_stop(char c) {
    constexpr std::uint64_t stops = 0xFFFFFFFFull | 1ull << '"' | 1ull << '&' | 1ull << '\'' | 1ull << '/' |
                                    1ull << '<' | 1ull << '=' | 1ull << '>' | 1ull << ' ';
    const auto b = static_cast<unsigned char>(c);
    return b < 64 && (stops >> b & 1) != 0;
}

// The first byte in [p, end) for which is_name_stop holds, or end.
inline const char* find_name_stop(const char* p, const char* end) {
    const char* const from = p;
#if defined(__SSE2__)
    // Candidates are the bytes up to '>' (0x3E); the digits among them are
    // weeded out one by one.
    const __m128i last = _mm_set1_epi8('>');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, last), v);
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(low)); mask != 0; mask &= mask - 1) {
            const char* const at = p + __builtin_ctz(mask);
            if (is_name_stop(*at)) {
                count_work(static_cast<std::uint64_t>(at - from) + 1);
                return at;
            }
        }
        p += 16;
    }
#endif
    while (p < end && !is_name_stop(*p)) ++p;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

// The first byte in [p, end) that is XML white space or one of x, y, z, or end.
inline const char* find_white_or(const char* p, const char* end, char x, char y, char z) {
    const char* const from = p;
#if defined(__SSE2__)
    // Candidates are the three bytes and every byte up to 0x20; the rare
    // control bytes among them are weeded out one by one.
    const __m128i vx = _mm_set1_epi8(x), vy = _mm_set1_epi8(y), vz = _mm_set1_epi8(z), space = _mm_set1_epi8(' ');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, space), v);
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, vx), _mm_cmpeq_epi8(v, vy)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, vz), low));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
            const char* const at = p + __builtin_ctz(mask);
            const char c = *at;
            count_work(1);
            if (c == x || c == y || c == z || is_xml_white(c)) {
                count_work(static_cast<std::uint64_t>(at - from) + 1);
                return at;
            }
        }
        p += 16;
    }
#endif
    while (p < end && *p != x && *p != y && *p != z && !is_xml_white(*p)) ++p;
    count_work(static_cast<std::uint64_t>(p - from) + 1);
    return p;
}

}  // namespace orv::detail
