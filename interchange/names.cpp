/*
 * Derives a contact's display name from its fields or its kept FN and N lines. full_name asks
 * find_kept_names whether the kept N still agrees with the contact, and only then uses the kept
 * FN; otherwise derived_full_name builds one.
 */
#include "interchange/names.h"

#include <vector>

#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/text_escape.h"

namespace orv::interchange {

Bytes derived_full_name(const Contact& contact) {
    if (!contact.m_first.empty() && !contact.m_last.empty()) return contact.m_first + ' ' + contact.m_last;
    if (!contact.m_first.empty()) return contact.m_first;
    if (!contact.m_last.empty()) return contact.m_last;
    if (!contact.m_email.empty()) return contact.m_email;
    for (const EmailAddress& email : contact.m_emails)
        if (!email.m_address.empty()) return email.m_address;
    for (const Phone& phone : contact.m_phones)
        if (!phone.m_number.empty()) return phone.m_number;
    return {};
}

void split_full_name(std::string_view full_name, Bytes& first, Bytes& last) {
    full_name = trim_blanks(full_name);
    const std::size_t space = full_name.find_last_of(" \t");
    if (space == std::string_view::npos) {
        first.assign(full_name);
        last.clear();
        return;
    }
    // Trimmed again because several blanks may precede the last word: "Ann Mary  Lee" gives "Ann
    // Mary" and "Lee".
    first.assign(trim_blanks(full_name.substr(0, space)));
    last.assign(full_name.substr(space + 1));
}

std::string_view property_name_of(std::string_view line) {
    std::size_t i = 0;
    std::size_t start = 0;
    while (i < line.size() && (is_name_char(line[i]) || line[i] == '.')) {
        // Each dot restarts the name, which drops the group before it.
        if (line[i] == '.') start = i + 1;
        ++i;
    }
    // The size test must precede the indexing; a name not followed by ';' or ':' counts as none.
    if (i == line.size() || (line[i] != ';' && line[i] != ':')) return {};
    return line.substr(start, i - start);
}

KeptNames find_kept_names(const Contact& contact) {
    KeptNames names;
    for (std::size_t i = 0; i < contact.m_kept.size(); ++i) {
        const std::string_view property = property_name_of(contact.m_kept[i]);
        // The test for a negative index makes the first match win over later duplicates.
        if (names.full_name < 0 && iequals(property, "FN")) names.full_name = static_cast<std::ptrdiff_t>(i);
        if (names.name < 0 && iequals(property, "N")) names.name = static_cast<std::ptrdiff_t>(i);
    }
    if (names.name < 0) return names;
    ContentLine line;
    ParameterStore store;
    if (!parse_content_line(contact.m_kept[static_cast<std::size_t>(names.name)], line, store)) return names;
    std::vector<std::string_view> components;
    split_components(line.value, ';', components);
    Bytes last, first;
    // N holds the last name first. split_components yields at least one part, so index 0 exists,
    // while the first name may be missing and then stays empty.
    append_unescaped(components[0], last);
    if (components.size() > 1) append_unescaped(components[1], first);
    // Both sides are compared unescaped, so "Lee\, Jr" in the line matches "Lee, Jr" in the
    // contact.
    names.current = last == contact.m_last && first == contact.m_first;
    return names;
}

Bytes full_name(const Contact& contact) {
    const KeptNames names = find_kept_names(contact);
    if (names.current && names.full_name >= 0) {
        ContentLine line;
        ParameterStore store;
        // A kept FN that does not parse falls through to the derived name.
        if (parse_content_line(contact.m_kept[static_cast<std::size_t>(names.full_name)], line, store)) {
            Bytes text;
            append_unescaped(line.value, text);
            return text;
        }
    }
    return derived_full_name(contact);
}

}  // namespace orv::interchange
