// SPDX-License-Identifier: MIT
#include "model/uid.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>

namespace orv {

namespace detail {

namespace {

// SplitMix64: spreads a counter's changes over all bits.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

Bytes uid_from_bytes(std::array<std::uint8_t, 16> bytes) {
    // The high half of byte 6 becomes 4 and the low half stays: 0xff turns into 0x4f.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Only the top two bits are replaced, so 0xff gives 0xbf and 0x00 gives 0x80; the digit is
    // therefore 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    Bytes text = "urn:uuid:";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes group the 32 digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0f];
    }
    return text;
}

std::array<std::uint8_t, 16> fallback_uid_bytes() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t start =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) << 17) ^
        reinterpret_cast<std::uintptr_t>(&counter);
    // The atomic step gives each call its own n, even when threads call at once. As mix maps
    // different inputs to different outputs, the first word then differs between calls of one run.
    const std::uint64_t n = counter.fetch_add(1);
    const std::uint64_t words[2] = {mix(start ^ mix(n)), mix(start + 0x632be59bd9b4e019ULL * (n + 1))};
    std::array<std::uint8_t, 16> bytes{};
    std::memcpy(bytes.data(), words, sizeof words);
    return bytes;
}

}  // namespace detail

Bytes make_uid() {
    std::array<std::uint8_t, 16> bytes{};
    try {
        // One device per thread, so no lock is needed. Both its construction and a draw can throw,
        // and the fallback then replaces all sixteen bytes.
        thread_local std::random_device device;
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            const std::uint32_t word = device();
            std::memcpy(bytes.data() + i, &word, 4);
        }
    } catch (const std::exception&) {
        // No entropy source.
        bytes = detail::fallback_uid_bytes();
    }
    return detail::uid_from_bytes(bytes);
}

}  // namespace orv
