// SPDX-License-Identifier: MIT
#include "interchange/street_line.h"

#include "interchange/ascii.h"

namespace orv::interchange {

namespace {

// Countries that write the house number after the street.
constexpr std::string_view number_after[] = {
    "Germany",
    "Deutschland",
    "DE",
    "Austria",
    "Österreich",
    "AT",
    "Switzerland",
    "Schweiz",
    "Suisse",
    "Svizzera",
    "CH",
    "Netherlands",
    "Nederland",
    "Holland",
    "NL",
    "Belgium",
    "België",
    "Belgique",
    "BE",
    "Denmark",
    "Danmark",
    "DK",
    "Norway",
    "Norge",
    "NO",
    "Sweden",
    "Sverige",
    "SE",
    "Finland",
    "Suomi",
    "FI",
    "Iceland",
    "Ísland",
    "IS",
    "Poland",
    "Polska",
    "PL",
    "Czechia",
    "Czech Republic",
    "Česko",
    "Česká republika",
    "CZ",
    "Slovakia",
    "Slovensko",
    "SK",
    "Hungary",
    "Magyarország",
    "HU",
    "Slovenia",
    "Slovenija",
    "SI",
    "Croatia",
    "Hrvatska",
    "HR",
    "Serbia",
    "Srbija",
    "RS",
    "Italy",
    "Italia",
    "IT",
    "Spain",
    "España",
    "ES",
    "Portugal",
    "PT",
    "Greece",
    "GR",
    "Turkey",
    "Türkiye",
    "TR",
    "Romania",
    "România",
    "RO",
    "Estonia",
    "Eesti",
    "EE",
    "Latvia",
    "Latvija",
    "LV",
    "Lithuania",
    "Lietuva",
    "LT",
    "Russia",
    "RU",
    "Ukraine",
    "UA",
    "Brazil",
    "Brasil",
    "BR",
    "Argentina",
    "AR",
    "Mexico",
    "México",
    "MX",
    "Chile",
    "CL",
    "Colombia",
    "CO",
    "Peru",
    "Perú",
    "PE",
    "Uruguay",
    "UY",
    "Israel",
    "IL",
};

// Digits, then at most one letter; the end of what it read, or `at` when
// there are no digits.
std::size_t number_part(std::string_view text, std::size_t at) {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    if (at == start) return start;
    // One letter at most: "12ab" is read up to the 'b', and is_house_number then refuses it
    // because the text goes on.
    if (at < text.size() && is_alpha(text[at])) ++at;
    return at;
}

}  // namespace

// Accepts a text only when the numbers read use all of it: "12-14" ends at 5, its size, while
// "12-14-16" stops at the second '-' and fails. Nothing is trimmed, so a blank at either end fails
// too.
bool is_house_number(std::string_view text) {
    std::size_t end = number_part(text, 0);
    if (end == 0) return false;
    if (end < text.size() && (text[end] == '-' || text[end] == '/')) {
        const std::size_t second = number_part(text, end + 1);
        // number_part gives back its starting place when it finds no digits, as in "12-".
        if (second == end + 1) return false;
        end = second;
    }
    return end == text.size();
}

// A country that is empty or not in the list gives false, which puts the number before the street.
bool number_follows_street(std::string_view country) {
    country = trim_blanks(country);
    for (const std::string_view name : number_after)
        if (iequals(name, country)) return true;
    return false;
}

// With one part empty the other comes back alone, without a space; street_without_number counts on
// that for a street that is just the number.
Bytes street_with_number(std::string_view number, std::string_view street, std::string_view country) {
    if (street.empty()) return Bytes(number);
    if (number.empty()) return Bytes(street);
    if (number_follows_street(country)) return Bytes(street) + ' ' + Bytes(number);
    return Bytes(number) + ' ' + Bytes(street);
}

std::optional<Bytes> street_without_number(std::string_view street, std::string_view number, std::string_view country) {
    if (number.empty()) return std::nullopt;
    // What street_with_number makes of an empty street, so the street to give back is empty.
    if (street == number) return Bytes();
    // The space belongs to what is compared: number 5 must not be found in "15 High St" or at the
    // end of "Hauptstraße 15".
    const Bytes with_space = number_follows_street(country) ? ' ' + Bytes(number) : Bytes(number) + ' ';
    // Keeps the subtractions below from wrapping around. It also turns away "5 ", where no street
    // would be left.
    if (street.size() <= with_space.size()) return std::nullopt;
    if (number_follows_street(country)) {
        if (street.substr(street.size() - with_space.size()) != with_space) return std::nullopt;
        return Bytes(street.substr(0, street.size() - with_space.size()));
    }
    if (street.substr(0, with_space.size()) != with_space) return std::nullopt;
    return Bytes(street.substr(with_space.size()));
}

// When the number moves into the street its own place is left empty, so it is not written twice: 5
// and "High St" give "" and "5 High St". The order of the seven parts is fixed, and an empty part
// still holds its place.
std::array<Bytes, 7> adr_components(const Address& address) {
    // A house number goes into the street, where other programs show it.
    const bool number = is_house_number(address.name_or_number);
    return {address.po_box,
            number ? Bytes() : address.name_or_number,
            number ? street_with_number(address.name_or_number, address.street, address.country) : address.street,
            address.town,
            address.state,
            address.code,
            address.country};
}

}  // namespace orv::interchange
