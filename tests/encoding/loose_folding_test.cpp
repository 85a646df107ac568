// SPDX-License-Identifier: MIT
// The loose folding of every search: what people type finds what is stored,
// accents and case aside, from either side; nothing else folds together.

#include "encoding/loose_folding.h"

#include <gtest/gtest.h>

#include <string>

namespace orv::encoding {
namespace {

TEST(LooseFolding, TypedAndStoredFoldAlike) {
    struct Case {
        const char* stored;
        const char* folded;
    };
    const Case cases[] = {
        {"Ume\xc3\xa5", "umea"},      // Umeå
        {"M\xc3\xbcller", "muller"},  // Müller
        {"M\xfcller", "muller"},      // the same in Windows-1252
        {"Stra\xc3\x9f"
         "e",
         "strasse"},                             // ß
        {"\xc3\x85ngstr\xc3\xb6m", "angstrom"},  // Ångström
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         "lodz"},  // Łódź
        {"S\xc3\xb8ren \xc3\x86"
         "by",
         "soren aeby"},
        {"Zoe\xcc\x88", "zoe"},  // a combining diaeresis
        {"\xef\xac\x81"
         "ona",
         "fiona"},  // the ligature fi
        {"\xef\xbc\xa1"
         "da",
         "ada"},  // a full-width A
        {"\xe2\x84\xaa"
         "elvin",
         "kelvin"},  // the Kelvin sign
        {"\xce\x8c\xce\xbc\xce\xb7\xcf\x81\xce\xbf\xcf\x82",
         "\xce\xbf\xce\xbc\xce\xb7\xcf\x81\xce\xbf\xcf\x83"},                      // Όμηρος
        {"\xd0\x81\xd0\xbb\xd0\xba\xd0\xb0", "\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0"},  // Ёлка
        {"\xed\x95\x9c\xea\xb8\x80", "\xed\x95\x9c\xea\xb8\x80"},                  // 한글 stays whole
        // Both ends of the alphabet, and the characters just beyond them.
        {"AZaz", "azaz"},
        {"@[`{", "@[`{"},
        {"", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        EXPECT_EQ(loosely_folded_utf8(test.stored), test.folded);
    }
}

}  // namespace
}  // namespace orv::encoding
