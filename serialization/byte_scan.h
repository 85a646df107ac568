#pragma once
// Finding the next interesting byte of a document, 16 bytes at a time where
// the processor allows. Never reads outside [p, end).

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv::detail {

// The first byte in [p, end) equal to a, b or c, or end.
inline const char* find_first_of(const char* p, const char* end, char a, char b, char c) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)), _mm_cmpeq_epi8(v, vc));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && *p != a && *p != b && *p != c) ++p;
    return p;
}

// The first byte in [p, end) equal to a, or end.
inline const char* find_byte(const char* p, const char* end, char a) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, va)); mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && *p != a) ++p;
    return p;
}

inline bool is_xml_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first byte in [p, end) that is XML white space or one of x, y, z, or end.
inline const char* find_white_or(const char* p, const char* end, char x, char y, char z) {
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
            if (c == x || c == y || c == z || is_xml_white(c)) return at;
        }
        p += 16;
    }
#endif
    while (p < end && *p != x && *p != y && *p != z && !is_xml_white(*p)) ++p;
    return p;
}

}  // namespace orv::detail
