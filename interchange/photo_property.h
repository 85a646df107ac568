// SPDX-License-Identifier: MIT
#pragma once
// A card's PHOTO and the contact's photo (model/photo.h). A photo comes as
//   2.1 / 3.0  PHOTO;ENCODING=b;TYPE=JPEG:<base64>   (2.1: ENCODING=BASE64, or a bare JPEG)
//              PHOTO;VALUE=uri;TYPE=JPEG:https://...
//   4.0        PHOTO:data:image/jpeg;base64,<base64>
//              PHOTO;MEDIATYPE=image/jpeg:https://...
// and goes out in the form of the version written. The image's bytes are
// kept, not their base64; the media type is what the card says, else what
// the bytes say (image_media_type). Parameters beyond those go into the
// photo's kind, as a phone's do, and come out again.

#include <optional>
#include <string_view>

#include "interchange/content_line.h"
#include "model/photo.h"
#include "serialization/types.h"

namespace orv::interchange {

// The photo of the line, its value `value` already unescaped; none when the
// line holds nothing a photo can be (base64 that is not, a value that is
// neither data nor a URI, quoted-printable), and the line is kept instead.
std::optional<Photo> read_photo(const ContentLine& line, const ParameterStore& store, std::string_view value);

// The whole PHOTO line for the version; empty for an empty photo.
Bytes photo_line(const Photo& photo, bool version_4);

}  // namespace orv::interchange
