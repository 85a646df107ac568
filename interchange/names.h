#pragma once
// A contact's names on the way to and from FN and N. The model has a first
// and a last name; what FN and N say beyond them (a formatted name that is
// not "first last", prefixes, suffixes, parameters) travels as the card's own
// FN and N lines in the kept properties, and is written again only while the
// names in N still match the contact's, so that renaming a contact never
// leaves a stale FN behind.

#include <cstddef>
#include <string_view>

#include "model/contact.h"
#include "serialization/types.h"

namespace orv::interchange {

// FN as the program makes it: "first last", one of them, or for a contact
// without names its first e-mail address or phone number; else empty.
Bytes derived_full_name(const Contact& contact);

// An FN without N: the last word is the last name, the rest the first name;
// a single word is a first name.
void split_full_name(std::string_view full_name, Bytes& first, Bytes& last);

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

// The text FN has when the contact is written.
Bytes full_name(const Contact& contact);

}  // namespace orv::interchange
