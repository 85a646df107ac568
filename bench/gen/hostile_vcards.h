// SPDX-License-Identifier: MIT
#pragma once
// Hostile vCards for the reader, built at run time at any size: what old
// phones and shared servers have been seen to hand over, scaled up until a
// reader that does more than linear work shows it.

#include <cstddef>

#include "serialization/types.h"

namespace orv::bench {

// A vCard 2.1 card whose base64 PHOTO runs on over lines that are not
// indented, `line_length` characters each, until the card has about `bytes`
// bytes. CR LF line ends.
Bytes base64_run_on_card(std::size_t bytes, std::size_t line_length);

// A card with one TEL whose single TYPE parameter lists `values` distinct
// values v0,v1,...
Bytes many_type_values_card(std::size_t values);

// A card with an X-ORV-EVENT whose separators are all escaped (as servers
// that keep an unknown property as text store it), with `moments` parts
// that look like moments but are no date (19900230T000000) before the one
// that is (19900412T083000): a Birthday whose kind is "party" and those parts.
Bytes escaped_event_card(std::size_t moments);

}  // namespace orv::bench
