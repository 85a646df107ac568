// SPDX-License-Identifier: MIT
#include "model/photo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test {
namespace {

using namespace std::string_literals;

// The first bytes of real files of each kind, and what looks alike.
TEST(Photo, TheMediaTypeFromTheFirstBytes) {
    const std::vector<std::pair<std::string, std::string_view>> cases = {
        {"\xFF\xD8\xFF\xE0\x00\x10JFIF"s, "image/jpeg"},
        {"\xFF\xD8\xFF\xE1\x00\x10"
         "Exif"s,
         "image/jpeg"},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "image/png"},
        {"GIF89a\x01\x00"s, "image/gif"},
        {"GIF87a", "image/gif"},
        {"RIFF\x24\x00\x00\x00WEBPVP8 "s, "image/webp"},
        {"BM" + std::string(24, '\0'), "image/bmp"},
        {"RIFF\x24\x00\x00\x00WAVEfmt "s, ""},  // a sound
        {"\x89PNG\r\n", ""},                    // cut short
        {"BM", ""},
        {"GIF90a", ""},
        {"%PDF-1.7", ""},
        {"", ""},
    };
    for (const auto& [bytes, media] : cases) EXPECT_EQ(image_media_type(bytes), media) << bytes.substr(0, 4);
}

}  // namespace
}  // namespace orv::test
