// SPDX-License-Identifier: MIT
#pragma once
// A contact's names on the way to and from FN and N. The contact holds the
// parts of N (m_first is the given name, m_last the family name, and the
// lists of prefixes, additional names and suffixes) and FN where it is not
// the one the parts make (m_formatted_name). A card's N or FN that the
// fields cannot hold (parameters of their own, a sixth component, several
// of them) stays as the card's own lines in the kept properties, and is
// written again only while the names in N still match the contact's, so
// that a rename by a program that knows only the first and last name never
// leaves a stale FN behind. NameParts is how the rest of the program reads
// and changes all of it, whatever holds it.

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/contact.h"
#include "serialization/types.h"

namespace orv::interchange {

// The parts of vCard's N, and FN. A part holding several names (N's
// "ing. jr,M.Sc.") shows them joined by ", ".
struct NameParts {
    Bytes prefixes;    // "Dr."
    Bytes given;       // the first name
    Bytes additional;  // middle names
    Bytes family;      // the last name
    Bytes suffixes;    // "III", "Esq."
    Bytes formatted;   // FN: the name as the card shows it
    friend bool operator==(const NameParts&, const NameParts&) = default;
};

// The contact's name: given and family are its first and last name, the
// other parts and FN come from its fields, or from its kept N and FN while
// that N names the contact; without an FN, `formatted` is made from the
// parts.
NameParts name_parts(const Contact& contact);

// A list of names as a part shows them, joined by ", " (empty ones left
// out), and a part as typed taken apart at its commas (blanks trimmed).
Bytes joined_names(const std::vector<Bytes>& names);
std::vector<Bytes> split_names(std::string_view text);

// FN made from the parts: prefixes, given, additional names, family, then
// the suffixes, after a comma when `comma_before_suffixes`.
Bytes formatted_name(const NameParts& parts, bool comma_before_suffixes = false);

// The FN for `now` when the name was `before`: `now.formatted` when it was
// changed and is not empty; otherwise, when a part changed, FN made from the
// parts (with the comma before the suffixes where before's FN had one);
// otherwise before's FN.
Bytes formatted_after(const NameParts& before, const NameParts& now);

// Puts the parts into the contact: the first and last name and the other
// fields, a list that reads as it did kept as it was; FN is
// formatted_after the contact's name, and stored only where it differs from
// the one the parts make, so that a contact whose name the first and last
// name hold stays in the Windows program's layout. A contact whose kept N
// names it has that N and its FN changed instead, keeping their parameters
// and the components that did not change; kept N and FN that come to say
// no more go.
void set_name_parts(Contact& contact, const NameParts& parts);

// What the contact is called where a name is shown and its first and last
// name are empty: its organisation when the card is one (KIND:org, Apple's
// X-ABShowAs:COMPANY), else its FN; empty when there is neither.
Bytes shown_name(const Contact& contact);

// FN as the program makes it: "first last", one of them, or for a contact
// without names its first e-mail address or phone number; else empty.
Bytes derived_full_name(const Contact& contact);

// Up to two letters for a picture of the contact that has none: the first
// character of the first and of the last name ("AL"), else of the first two
// words of what it is called; as they are written (a display upper-cases
// them), empty for a contact of no name.
Bytes initials(const Contact& contact);

// The property name of a content line, without group: "N" for
// "item1.N;X=y:...", empty when it has none.
std::string_view property_name_of(std::string_view line);

// The kept FN and N lines that stand for the contact's names.
struct KeptNames {
    std::ptrdiff_t full_name = -1;  // index into m_kept of the first FN, or -1
    std::ptrdiff_t name = -1;       // index of the first N, or -1
    bool current = false;           // that N names the contact's first and last name
};
KeptNames find_kept_names(const Contact& contact);

// The text FN has when the contact is written: the kept FN that names it,
// m_formatted_name, FN made from the parts, else derived_full_name.
Bytes full_name(const Contact& contact);

}  // namespace orv::interchange
