// SPDX-License-Identifier: MIT
#pragma once
// An address's house number and street as one line of a vCard's ADR. The
// model keeps the number apart (the Windows program's "Number"), but ADR has
// no place for it: its extended part is an apartment or a building, which
// other programs show on a line of its own. So a house number goes into the
// street, before or after it as the address's country writes it ("5 High
// St", "Hauptstraße 5"), and anything else (a house name, "Flat 2") stays
// the extended part. The writer says the number in a parameter of ours,
// ADR;X-ORV-NUMBER=5:;;5 High St;..., so that reading the card again gives
// the number back as long as the street still holds it there.

#include <array>
#include <optional>
#include <string_view>

#include "model/address.h"
#include "serialization/types.h"

namespace orv::interchange {

// 5, 12a, 12-14, 7/2, 221B: digits, at most a letter, perhaps a second such
// number after '-' or '/'.
bool is_house_number(std::string_view text);

// Whether the country writes the number after the street (Germany, Italy,
// Spain, the Nordic countries, most of Europe and Latin America), by its
// English or own name or its two-letter code.
bool number_follows_street(std::string_view country);

// The street with the number, joined with a space.
Bytes street_with_number(std::string_view number, std::string_view street, std::string_view country);

// The street without the number, when street_with_number made it; none when
// the street does not hold the number where the country puts it.
std::optional<Bytes> street_without_number(std::string_view street, std::string_view number, std::string_view country);

// The seven parts of the address's ADR in their order: post office box,
// extended address (a house name), street (with a house number), locality,
// region, postal code, country.
std::array<Bytes, 7> adr_components(const Address& address);

// The parameter that says the number.
inline constexpr std::string_view number_parameter = "X-ORV-NUMBER";

}  // namespace orv::interchange
