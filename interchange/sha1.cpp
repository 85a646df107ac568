// SPDX-License-Identifier: MIT
#include "interchange/sha1.h"

#include <cstring>

namespace orv::interchange {

namespace {

// Computes a SHA-1 digest in one call: sha1 feeds the whole 64-byte blocks straight from the input
// to compress, then one or two padded blocks from a local buffer, and writes out the five state
// words that compress updates in place. rotate needs n from 1 to 31, since a shift by 32 is
// undefined; it is called with 1, 5 and 30.
constexpr std::uint32_t rotate(std::uint32_t x, int n) { return x << n | x >> (32 - n); }

void compress(std::uint32_t state[5], const std::uint8_t block[64]) {
    std::uint32_t w[80];
    // Shifts read each word high byte first, whatever the machine's own byte order.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | block[4 * i + 3];
    for (int i = 16; i < 80; ++i) w[i] = rotate(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d), k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d, k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d, k = 0xCA62C1D6;
        }
        const std::uint32_t t = rotate(a, 5) + f + e + k + w[i];
        e = d, d = c, c = rotate(b, 30), b = a, a = t;
    }
    // Added to the state the block began with, modulo 2^32, so that each block builds on those
    // before it.
    state[0] += a, state[1] += b, state[2] += c, state[3] += d, state[4] += e;
}

}  // namespace

std::array<std::uint8_t, 20> sha1(std::string_view data) {
    std::uint32_t state[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t i = 0;
    for (; i + 64 <= data.size(); i += 64) compress(state, bytes + i);
    std::uint8_t tail[128] = {};
    const std::size_t rest = data.size() - i;
    std::memcpy(tail, bytes + i, rest);
    tail[rest] = 0x80;
    // The 0x80 and the eight length bytes need 9 bytes: a rest of 55 still fits one block, 56
    // takes a second.
    const std::size_t blocks = rest + 9 <= 64 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    // The length in bits fills the last eight bytes, lowest byte last: 3 bytes of data put 24 into
    // the final one.
    for (int b = 0; b < 8; ++b) tail[blocks * 64 - 1 - b] = static_cast<std::uint8_t>(bits >> (8 * b));
    for (std::size_t b = 0; b < blocks; ++b) compress(state, tail + 64 * b);
    std::array<std::uint8_t, 20> digest{};
    for (int w = 0; w < 5; ++w)
        for (int b = 0; b < 4; ++b) digest[4 * w + b] = static_cast<std::uint8_t>(state[w] >> (24 - 8 * b));
    return digest;
}

}  // namespace orv::interchange
