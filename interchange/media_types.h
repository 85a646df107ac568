// SPDX-License-Identifier: MIT
#pragma once
// The names vCard gives the media types of binary values: 3.0's TYPE values
// ("JPEG", "PNG") beside the media types of 4.0 ("image/jpeg").

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// The media type a 3.0 TYPE value names for the property (PHOTO, LOGO,
// SOUND, KEY), or empty when it names none ("work", "HOME").
Bytes media_of_type(std::string_view property, std::string_view type);

// 3.0's TYPE value for a media type; empty for octet streams.
Bytes type_of_media(std::string_view media);

inline constexpr std::string_view octet_stream = "application/octet-stream";

}  // namespace orv::interchange
