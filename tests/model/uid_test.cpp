// SPDX-License-Identifier: MIT
#include "model/uid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace orv::test {
namespace {

// Checks that UIDs are written as lower-case version 4 UUID URNs. One expression is shared by the
// tests of the random source and of its fallback, which both also demand 10000 distinct results;
// fixed bytes pin the exact text.
const std::regex uuid_v4("urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

TEST(Uid, IsARandomVersionFourUuidInLowerCase) {
    std::set<Bytes> seen;
    for (int i = 0; i < 10000; ++i) {
        const Bytes uid = make_uid();
        ASSERT_TRUE(std::regex_match(uid, uuid_v4)) << uid;
        seen.insert(uid);
    }
    EXPECT_EQ(seen.size(), 10000u);
}

TEST(Uid, VersionAndVariantBitsAreSetOverAnyBytes) {
    EXPECT_EQ(detail::uid_from_bytes({}), "urn:uuid:00000000-0000-4000-8000-000000000000");
    std::array<std::uint8_t, 16> ones{};
    ones.fill(0xff);
    EXPECT_EQ(detail::uid_from_bytes(ones), "urn:uuid:ffffffff-ffff-4fff-bfff-ffffffffffff");
    std::array<std::uint8_t, 16> counting{};
    // Gives 0x00, 0x11 up to 0xff, so a misplaced byte would show. Byte 6 turns from 0x66 to 0x46
    // for the version, while byte 8, 0x88, already has the variant's top bits 10.
    for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(detail::uid_from_bytes(counting), "urn:uuid:00112233-4455-4677-8899-aabbccddeeff");
}

TEST(Uid, TheFallbackWithoutEntropyStillGivesDistinctUids) {
    std::set<Bytes> seen;
    for (int i = 0; i < 10000; ++i) {
        const Bytes uid = detail::uid_from_bytes(detail::fallback_uid_bytes());
        ASSERT_TRUE(std::regex_match(uid, uuid_v4)) << uid;
        seen.insert(uid);
    }
    EXPECT_EQ(seen.size(), 10000u);
}

}  // namespace
}  // namespace orv::test
