// SPDX-License-Identifier: MIT
#include "model/field_limits.h"

#include <string>

#include "model/tag_names.h"
#include "serialization/text.h"
#include "serialization/value_escape.h"

namespace orv {

namespace {

// What the limits and messages need to know about a field: the length of the member name is taken
// from the element's byte budget, while label and owner only shape the sentences shown to a user.
struct FieldInfo {
    std::string_view member;
    std::string_view label;
    // The list element holding it, if any; ending in ':' for a list of
    // texts, whose element is the text itself ("the nickname 2").
    std::string_view owner;
};

// The name of an element of a list of texts, at its longest.
constexpr std::string_view longest_element_name = "V4294967295";

// The limits, member names and messages all come from this table, so a new enumerator needs a case
// here; with no default label, a compiler can warn about a missing one. Elements of text lists use
// the longest possible name, which gives every position the same limit, at the price of a few
// bytes for an element with a short name such as "V1".
FieldInfo info(Field field) {
    switch (field) {
        case Field::first: return {tags::contact::first, "first name", ""};
        case Field::last: return {tags::contact::last, "last name", ""};
        case Field::email: return {tags::contact::email, "e-mail address", ""};
        case Field::uid: return {tags::contact::uid, "UID", ""};
        case Field::address_name_or_number: return {tags::address::name_or_number, "name or number", "address"};
        case Field::address_street: return {tags::address::street, "street", "address"};
        case Field::address_town: return {tags::address::town, "town", "address"};
        case Field::address_state: return {tags::address::state, "state", "address"};
        case Field::address_code: return {tags::address::code, "postal code", "address"};
        case Field::address_country: return {tags::address::country, "country", "address"};
        case Field::address_kind: return {tags::address::kind, "address kind", "address"};
        case Field::address_po_box: return {tags::address::po_box, "post office box", "address"};
        case Field::event_kind: return {tags::event::kind, "event kind", "event"};
        case Field::event_details: return {tags::event::details, "event details", "event"};
        case Field::phone_kind: return {tags::phone::kind, "phone kind", "phone"};
        case Field::phone_number: return {tags::phone::number, "phone number", "phone"};
        case Field::email_kind: return {tags::email::kind, "e-mail kind", "e-mail address"};
        case Field::email_address: return {tags::email::address, "e-mail address", "e-mail address"};
        case Field::formatted_name: return {tags::contact::formatted_name, "formatted name", ""};
        case Field::name_prefix: return {longest_element_name, "name prefix", "prefixes:"};
        case Field::additional_name: return {longest_element_name, "additional name", "additional names:"};
        case Field::name_suffix: return {longest_element_name, "name suffix", "suffixes:"};
        case Field::nickname: return {longest_element_name, "nickname", "nicknames:"};
        case Field::org: return {tags::contact::org, "organisation", ""};
        case Field::org_unit: return {longest_element_name, "organisation unit", "units:"};
        case Field::title: return {tags::contact::title, "job title", ""};
        case Field::role: return {tags::contact::role, "role", ""};
        case Field::url_kind: return {tags::url::kind, "web address kind", "web address"};
        case Field::url: return {tags::url::url, "web address", "web address"};
        case Field::impp_kind: return {tags::impp::kind, "IM address kind", "IM address"};
        case Field::impp: return {tags::impp::uri, "IM address", "IM address"};
        case Field::category: return {longest_element_name, "category", "categories:"};
        case Field::photo_media_type: return {tags::photo::media_type, "photo's media type", ""};
        case Field::photo_kind: return {tags::photo::kind, "photo's parameters", ""};
    }
    // Reached only with a value that is no enumerator; the empty member name then takes nothing
    // from the budget.
    return {"", "", ""};
}

// Counting starts at 1 because zero is written as one digit too: 0 and 9 give 1, 10 gives 2, 16000
// gives 5.
std::size_t decimal_digits(std::size_t value) {
    std::size_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// <string name="NAME" length="LENGTH" value="VALUE"/>
constexpr std::size_t string_element_fixed = 36;

// Bytes the value takes once escaped. Escaping is decided for the whole value: as soon as it is
// needed, each of the four characters grows from 1 byte to 5, & included. The 5 bytes a<b&c
// therefore count as 5 + 4 + 4 = 13.
std::size_t written_size(std::string_view value) {
    if (!value_needs_escape(value)) return value.size();
    std::size_t size = value.size();
    for (const char c : value)
        if (c == '"' || c == '&' || c == '<' || c == '>') size += 4;
    return size;
}

// The budget for the value's written bytes and the digits of its length.
std::size_t value_budget(Field field) { return format_limit - string_element_fixed - info(field).member.size(); }

}  // namespace

// The text shares its budget with the digits of its own length, so one subtraction is not enough.
// With a budget of 101 the first guess is 101 - 3 = 98; 99 has only two digits and 99 + 2 = 101
// still fits, while 100 + 3 does not, so the limit is 99.
std::size_t field_limit(Field field) {
    // Sizes are unsigned: format_limit has to exceed the fixed part plus the member name, or the
    // budget would wrap around to a huge number.
    const std::size_t budget = value_budget(field);
    // The longest n with n + digits(n) within the budget.
    std::size_t n = budget - decimal_digits(budget);
    while (n + 1 + decimal_digits(n + 1) <= budget) ++n;
    while (n + decimal_digits(n) > budget) --n;
    return n;
}

FieldFit check_field(Field field, std::string_view value) {
    FieldFit fit;
    fit.limit = field_limit(field);
    fit.written = written_size(value);
    // The digits are those of the unescaped size, the bytes those of the escaped text. A value can
    // therefore fit although written is above limit: with a budget of 102 the limit is 99, yet 96
    // bytes with one < among them take 100 + 2 = 102. Callers have to go by fits, not compare the
    // two sizes.
    fit.fits = fit.written + decimal_digits(value.size()) <= value_budget(field);
    return fit;
}

std::string_view field_member(Field field) { return info(field).member; }

// Position 0 leaves the element out, as it does for fields outside a list. Otherwise event_details
// at 1 gives "the event details in event 1", and org_unit at 3 gives "the organisation unit 3".
Bytes field_description(Field field, std::size_t position) {
    const FieldInfo about = info(field);
    Bytes text = "the " + Bytes(about.label);
    if (position == 0 || about.owner.empty()) return text;
    // Only the colon matters here; the owner's words are not shown for such lists. The emptiness
    // test has to come first, since back() on an empty view is undefined.
    if (about.owner.back() == ':') return text + " " + std::to_string(position);
    return text + " in " + Bytes(about.owner) + " " + std::to_string(position);
}

Bytes field_too_long_message(Field field) {
    Bytes label = field_description(field, 0);
    // Relies on field_description starting with "the ", whatever the field; position 0 keeps the
    // message free of an element number.
    label[0] = 'T';
    return label + " can hold at most " + std::to_string(field_limit(field)) + " bytes (each \", < or > counts as 5)";
}

// The order of the checks decides which problem is reported, so it has to follow the order of the
// file. The layout conditions leave out texts the given layout is not checked for: an overlong
// e-mail address counts from layout 2 on and is passed over at layout 1.
std::optional<FieldProblem> first_field_too_long(const Contact& contact, std::int32_t layout) {
    std::optional<FieldProblem> problem;
    // Records the first failure only; later checks are skipped.
    const auto check = [&](Field field, std::string_view value, std::size_t position) {
        if (problem) return;
        const FieldFit fit = check_field(field, value);
        if (!fit.fits) problem = FieldProblem{field, position, fit.written};
    };
    check(Field::first, contact.m_first, 0);
    check(Field::last, contact.m_last, 0);
    for (std::size_t i = 0; i < contact.m_addresses.size(); ++i) {
        const Address& a = contact.m_addresses[i];
        // Positions start at 1 because field_description takes 0 to mean "no element".
        check(Field::address_name_or_number, a.name_or_number, i + 1);
        check(Field::address_street, a.street, i + 1);
        check(Field::address_town, a.town, i + 1);
        check(Field::address_state, a.state, i + 1);
        check(Field::address_code, a.code, i + 1);
        check(Field::address_country, a.country, i + 1);
        if (layout > 2) {
            check(Field::address_kind, a.kind, i + 1);
            check(Field::address_po_box, a.po_box, i + 1);
        }
    }
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        // Other event classes describe members this function does not know.
        if (const auto* event = dynamic_cast<const Event*>(contact.m_events[i].get())) {
            // The stored kind text is checked, not class_name(): a loaded event can carry a kind
            // of another length than its class name.
            check(Field::event_kind, event->m_event, i + 1);
            check(Field::event_details, event->m_details, i + 1);
        }
    }
    // Stands after the addresses and events although Field lists email third; moving it up would
    // change which failure is found first.
    if (layout > 1) check(Field::email, contact.m_email, 0);
    if (layout > 2) {
        for (std::size_t i = 0; i < contact.m_phones.size(); ++i) {
            check(Field::phone_kind, contact.m_phones[i].m_kind, i + 1);
            check(Field::phone_number, contact.m_phones[i].m_number, i + 1);
        }
        for (std::size_t i = 0; i < contact.m_emails.size(); ++i) {
            // The contact's own m_email is e-mail address 1.
            check(Field::email_kind, contact.m_emails[i].m_kind, i + 2);
            check(Field::email_address, contact.m_emails[i].m_address, i + 2);
        }
        check(Field::uid, contact.m_uid, 0);
        // Shares Field::email_kind with the loop over m_emails. Position 1, which the i + 2 there
        // leaves free, marks it as the kind of the contact's own m_email.
        check(Field::email_kind, contact.m_email_kind, 1);
    }
    if (layout > 3) {
        // For lists whose elements are the texts themselves; an empty list checks nothing. It goes
        // through check, so an earlier failure stays the one reported.
        const auto each = [&](Field field, const std::vector<Bytes>& texts) {
            for (std::size_t i = 0; i < texts.size(); ++i) check(field, texts[i], i + 1);
        };
        check(Field::formatted_name, contact.card().m_formatted_name, 0);
        each(Field::name_prefix, contact.card().m_prefixes);
        each(Field::additional_name, contact.card().m_additional_names);
        each(Field::name_suffix, contact.card().m_suffixes);
        each(Field::nickname, contact.card().m_nicknames);
        check(Field::org, contact.card().m_org, 0);
        each(Field::org_unit, contact.card().m_org_units);
        check(Field::title, contact.card().m_title, 0);
        check(Field::role, contact.card().m_role, 0);
        for (std::size_t i = 0; i < contact.card().m_urls.size(); ++i) {
            check(Field::url_kind, contact.card().m_urls[i].m_kind, i + 1);
            check(Field::url, contact.card().m_urls[i].m_url, i + 1);
        }
        each(Field::category, contact.card().m_categories);
        check(Field::photo_media_type, contact.card().m_photo.m_media_type, 0);
        check(Field::photo_kind, contact.card().m_photo.m_kind, 0);
        // The IM addresses come after the categories and the photo, unlike in Field, so the
        // enumerators' order is no guide to where a check belongs.
        for (std::size_t i = 0; i < contact.card().m_impps.size(); ++i) {
            check(Field::impp_kind, contact.card().m_impps[i].m_kind, i + 1);
            check(Field::impp, contact.card().m_impps[i].m_uri, i + 1);
        }
    }
    // Empty when every text checked fits; a contact that passes for one layout can still fail for
    // a higher one, which checks more fields.
    return problem;
}

}  // namespace orv
