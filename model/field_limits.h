// SPDX-License-Identifier: MIT
#pragma once
// How long a single-line text of a contact may be. Each such text is one
// string element of the file, and one element's text may not exceed the
// writer's limit of 16192 bytes; the indentation is written outside that
// limit, so the depth of the element does not matter. The note and the kept
// vCard properties are stored in pieces and have no limit.

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/contact.h"
#include "serialization/types.h"

namespace orv {

enum class Field {
    first,
    last,
    email,  // the contact's first e-mail address
    uid,
    address_name_or_number,
    address_street,
    address_town,
    address_state,
    address_code,
    address_country,
    address_kind,
    address_po_box,
    event_kind,  // the event's kind text, m_event
    event_details,
    phone_kind,
    phone_number,
    email_kind,  // of an e-mail address: position 1 is the contact's m_email
    email_address,
    formatted_name,
    // One element of a list: a prefix, an additional name, ...
    name_prefix,
    additional_name,
    name_suffix,
    nickname,
    org,
    org_unit,
    title,
    role,
    url_kind,
    url,
    impp_kind,
    impp,
    category,
    photo_media_type,
    photo_kind,
};

struct FieldFit {
    bool fits = true;         // the value can be saved in this field
    std::size_t limit = 0;    // most bytes of text without ", < or > the field holds
    std::size_t written = 0;  // bytes the value takes in the file
};

// A written size within the limit always fits. A value holding ", < or >
// takes 5 bytes for each of them and for every &.
FieldFit check_field(Field field, std::string_view value);
std::size_t field_limit(Field field);

// The member name the file shows ("m_first", "street"; for an element of
// a list of texts, the longest name one can have, "V4294967295").
std::string_view field_member(Field field);
// The field of a contact in a sentence: "the first name", and in a list
// "the street in address 2".
Bytes field_description(Field field, std::size_t position);
// For a refused text: "The street can hold at most 16146 bytes (each ", < or
// > counts as 5)".
Bytes field_too_long_message(Field field);

// The first text of the contact, in file order, that does not fit in the
// given layout: which field, in which element of its list (1 for the first
// address, event, phone, nickname, ...; the further e-mail addresses count
// from 2, the contact's m_email being the first; 0 outside a list), and the
// bytes it would take.
struct FieldProblem {
    Field field;
    std::size_t position;
    std::size_t written;
};
std::optional<FieldProblem> first_field_too_long(const Contact& contact, std::int32_t layout);

}  // namespace orv
