// SPDX-License-Identifier: MIT
#include "interchange/names.h"

#include <algorithm>
#include <vector>

#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/kept_line.h"
#include "interchange/text_escape.h"

namespace orv::interchange {

namespace {

// A component of N as a person reads it: its names joined by ", ".
Bytes component_text(std::string_view raw) {
    std::vector<std::string_view> names;
    // Split while still escaped: once unescaped, a comma inside a name could not be told from one
    // between names.
    split_components(raw, ',', names);
    Bytes text;
    for (const std::string_view name : names) {
        if (name.empty()) continue;
        if (!text.empty()) text += ", ";
        append_unescaped(name, text);
    }
    return text;
}

// A component of N from what a person typed: each name between commas.
Bytes component_raw(std::string_view text) {
    Bytes raw;
    // Each name is escaped by itself and the commas between are added bare, so they stay
    // separators. "Q. ,, R." gives the names "Q." and "R."; blank ones are dropped.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view name = trim_blanks(text.substr(start, comma - start));
        if (!name.empty()) {
            if (!raw.empty()) raw += ',';
            append_escaped(name, raw);
        }
        start = comma + 1;
    }
    return raw;
}

Bytes escaped(std::string_view text) {
    Bytes out;
    append_escaped(text, out);
    return out;
}

// The names of a list part, for FN: "Q., R." as "Q. R.".
Bytes words_of(std::string_view part) {
    Bytes words;
    for (std::size_t i = 0; i < part.size(); ++i) {
        // Just the ", " that joined_names writes is replaced; a comma without a space after it
        // stays.
        if (part.compare(i, 2, ", ") == 0) {
            words += ' ';
            ++i;
        } else {
            words += part[i];
        }
    }
    return words;
}

// The formatted name is left out on purpose: formatted_after compares it separately.
bool same_parts(const NameParts& a, const NameParts& b) {
    return a.prefixes == b.prefixes && a.given == b.given && a.additional == b.additional && a.family == b.family &&
           a.suffixes == b.suffixes;
}

// "John Public, III": the suffixes after a comma.
bool has_comma_before_suffixes(const NameParts& name) {
    // The size test keeps the subtraction below from wrapping and makes sure something stands
    // before the suffixes. For "John Public, III" the head is "John Public, ", trimmed to end in
    // its comma.
    if (name.suffixes.empty() || name.formatted.size() <= name.suffixes.size()) return false;
    std::string_view head(name.formatted);
    if (head.substr(head.size() - name.suffixes.size()) != name.suffixes) return false;
    head.remove_suffix(name.suffixes.size());
    head = trim_blanks(head);
    return !head.empty() && head.back() == ',';
}

// The text of a line from its start to its value.
std::string_view head_of(const ContentLine& line) { return line.text.substr(0, line.value.data() - line.text.data()); }

// The first character of a text: a whole UTF-8 sequence, else one byte.
std::string_view first_character(std::string_view text) {
    const std::size_t size = encoding::sequence_length(text, 0);
    return text.substr(0, size == 0 ? 1 : size);
}

bool is_name_line(std::string_view kept) {
    const std::string_view name = property_name_of(kept);
    return iequals(name, "FN") || iequals(name, "N");
}

}  // namespace

// The plainest name a contact can have, down to its first e-mail address or phone number when both
// names are empty. set_name_parts drops FN lines that say the same as this, so a change of the
// order here changes what such contacts are called.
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

// Reads the name without parsing the line: "item1.FN;X=1:Ann" gives "FN", since start moves past
// each dot. A line whose name does not run up to ';' or ':' gives an empty view. The result points
// into `line` and must not outlive it.
std::string_view property_name_of(std::string_view line) {
    std::size_t i = 0;
    std::size_t start = 0;
    while (i < line.size() && (is_name_char(line[i]) || line[i] == '.')) {
        if (line[i] == '.') start = i + 1;
        ++i;
    }
    if (i == line.size() || (line[i] != ';' && line[i] != ':')) return {};
    return line.substr(start, i - start);
}

// Finds the first FN and the first N among the kept lines, as indexes that go stale once m_kept
// gains or loses a line. N is current when its first two components, family then given, still
// equal m_last and m_first; after an edit of those fields alone, the kept lines describe an older
// name and the readers here pass them over.
KeptNames find_kept_names(const Contact& contact) {
    KeptNames names;
    for (std::size_t i = 0; i < contact.m_kept.size(); ++i) {
        const std::string_view property = property_name_of(contact.m_kept[i]);
        if (names.full_name < 0 && iequals(property, "FN")) names.full_name = static_cast<std::ptrdiff_t>(i);
        if (names.name < 0 && iequals(property, "N")) names.name = static_cast<std::ptrdiff_t>(i);
    }
    // An FN without an N has nothing to be checked against, so it is not marked as current.
    if (names.name < 0) return names;
    ContentLine line;
    ParameterStore store;
    if (!parse_content_line(contact.m_kept[static_cast<std::size_t>(names.name)], line, store)) return names;
    std::vector<std::string_view> components;
    split_components(line.value, ';', components);
    Bytes last, first;
    append_unescaped(components[0], last);
    if (components.size() > 1) append_unescaped(components[1], first);
    names.current = last == contact.m_last && first == contact.m_first;
    return names;
}

// With a current N the kept FN wins, or the plain derived name when there is none. Otherwise the
// stored formatted name is used, then one made of the parts, and the e-mail address or phone
// number comes last.
Bytes full_name(const Contact& contact) {
    const KeptNames names = find_kept_names(contact);
    if (names.current) {
        if (names.full_name >= 0) {
            ContentLine line;
            ParameterStore store;
            if (parse_content_line(contact.m_kept[static_cast<std::size_t>(names.full_name)], line, store)) {
                Bytes text;
                append_unescaped(line.value, text);
                return text;
            }
        }
        return derived_full_name(contact);
    }
    if (!contact.card().m_formatted_name.empty()) return contact.card().m_formatted_name;
    NameParts parts;
    parts.prefixes = joined_names(contact.card().m_prefixes);
    parts.given = contact.m_first;
    parts.additional = joined_names(contact.card().m_additional_names);
    parts.family = contact.m_last;
    parts.suffixes = joined_names(contact.card().m_suffixes);
    Bytes made = formatted_name(parts);
    return made.empty() ? derived_full_name(contact) : made;
}

// Takes the parts from the kept lines when they are current, else from the contact's fields.
// "N:Lee;Ann;Q.,R.;Dr.;III" gives the additional names "Q., R.", the prefix "Dr." and the suffix
// "III"; a shorter N leaves the rest empty.
NameParts name_parts(const Contact& contact) {
    NameParts parts;
    parts.given = contact.m_first;
    parts.family = contact.m_last;
    const KeptNames names = find_kept_names(contact);
    if (names.current) {
        // The card's own N and FN, which the fields could not hold.
        ContentLine line;
        ParameterStore store;
        std::vector<std::string_view> components;
        if (parse_content_line(contact.m_kept[static_cast<std::size_t>(names.name)], line, store)) {
            split_components(line.value, ';', components);
            if (components.size() > 2) parts.additional = component_text(components[2]);
            if (components.size() > 3) parts.prefixes = component_text(components[3]);
            if (components.size() > 4) parts.suffixes = component_text(components[4]);
        }
        // The components have been copied into `parts` by now, so line and store can be used again
        // for FN.
        store.clear();
        if (names.full_name >= 0 &&
            parse_content_line(contact.m_kept[static_cast<std::size_t>(names.full_name)], line, store))
            append_unescaped(line.value, parts.formatted);
    } else {
        parts.prefixes = joined_names(contact.card().m_prefixes);
        parts.additional = joined_names(contact.card().m_additional_names);
        parts.suffixes = joined_names(contact.card().m_suffixes);
        parts.formatted = contact.card().m_formatted_name;
    }
    // Unlike full_name, this does not fall back to an e-mail address or phone number: formatted
    // stays empty when the five parts are.
    if (parts.formatted.empty()) parts.formatted = formatted_name(parts);
    return parts;
}

// split_names undoes this, except for a name that holds a comma itself: it comes back as two. That
// is why set_name_parts writes a list back just when its text has changed.
Bytes joined_names(const std::vector<Bytes>& names) {
    Bytes text;
    for (const Bytes& name : names) {
        if (name.empty()) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

std::vector<Bytes> split_names(std::string_view text) {
    std::vector<Bytes> names;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view name = trim_blanks(text.substr(start, comma - start));
        if (!name.empty()) names.emplace_back(name);
        start = comma + 1;
    }
    return names;
}

// Prefixes and additional names lose their commas, suffixes keep theirs: "Dr.", "Ann", "Q., R.",
// "Lee" and "III, Esq." make "Dr. Ann Q. R. Lee III, Esq.", with a comma after Lee when
// comma_before_suffixes is set.
Bytes formatted_name(const NameParts& parts, bool comma_before_suffixes) {
    Bytes text;
    for (const Bytes& part : {words_of(parts.prefixes), parts.given, words_of(parts.additional), parts.family}) {
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    if (!parts.suffixes.empty()) {
        if (!text.empty()) text += comma_before_suffixes ? ", " : " ";
        text += parts.suffixes;
    }
    return text;
}

// A formatted name that was typed anew wins; one left alone stays while the parts do too. When the
// parts changed or the formatted name was emptied, it is made again in the old style: "Ann Lee,
// III" with the family name Ray becomes "Ann Ray, III".
Bytes formatted_after(const NameParts& before, const NameParts& now) {
    if (!now.formatted.empty() && now.formatted != before.formatted) return now.formatted;
    if (!now.formatted.empty() && same_parts(before, now)) return before.formatted;
    return formatted_name(now, has_comma_before_suffixes(before));
}

void set_name_parts(Contact& contact, const NameParts& typed) {
    // A list part as it reads once taken apart: "III , Esq." is "III, Esq.".
    NameParts parts = typed;
    for (Bytes* part : {&parts.prefixes, &parts.additional, &parts.suffixes}) *part = joined_names(split_names(*part));
    // Read before the contact is touched: the comparisons below need the old parts, and fn depends
    // on them.
    const NameParts before = name_parts(contact);
    const Bytes fn = formatted_after(before, parts);
    std::vector<Bytes>& kept = contact.m_kept;
    KeptNames names = find_kept_names(contact);
    // FN and N of an old name say nothing any more.
    if (!names.current && (names.full_name >= 0 || names.name >= 0)) {
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Bytes& line) { return is_name_line(line); }),
                   kept.end());
        // The indexes pointed at erased lines; the reset also sends the code below to the fields,
        // as there is no N left to edit.
        names = {};
    }
    contact.m_first = parts.given;
    contact.m_last = parts.family;
    if (names.name < 0) {
        // The fields: a list that reads as it did stays as it was.
        if (parts.prefixes != before.prefixes) contact.change_card().m_prefixes = split_names(parts.prefixes);
        if (parts.additional != before.additional)
            contact.change_card().m_additional_names = split_names(parts.additional);
        if (parts.suffixes != before.suffixes) contact.change_card().m_suffixes = split_names(parts.suffixes);
        // FN is kept only where it is not the one the rest makes.
        if (contact.m_card_fields) contact.m_card_fields->m_formatted_name.clear();
        // Asked after the other fields are set and the old formatted name is cleared, so full_name
        // answers with what the rest makes. Earlier, it would return the old text.
        if (full_name(contact) != fn) contact.change_card().m_formatted_name = fn;
        return;
    }

    // N keeps its group, its parameters and every component that did not change.
    auto& n_line = kept[static_cast<std::size_t>(names.name)];
    ContentLine line;
    ParameterStore store;
    parse_content_line(n_line, line, store);
    std::vector<std::string_view> raw;
    split_components(line.value, ';', raw);
    // At least the five components of N, so the indexes below exist for a short line: "N:Lee;Ann"
    // with the family name Ray becomes "N:Ray;Ann;;;". Further components are carried along.
    std::vector<Bytes> components(std::max<std::size_t>(raw.size(), 5));
    for (std::size_t i = 0; i < raw.size(); ++i) components[i].assign(raw[i]);
    if (parts.family != before.family) components[0] = escaped(parts.family);
    if (parts.given != before.given) components[1] = escaped(parts.given);
    if (parts.additional != before.additional) components[2] = component_raw(parts.additional);
    if (parts.prefixes != before.prefixes) components[3] = component_raw(parts.prefixes);
    if (parts.suffixes != before.suffixes) components[4] = component_raw(parts.suffixes);
    // Tells whether N holds something that m_first and m_last cannot: parameters, extra
    // components, other name parts, or a family or given name written otherwise than escaped()
    // would. It has to be worked out before n_line is replaced, since `line` was parsed from it.
    const bool n_says_more = has_own_parameters(line, store) || raw.size() > 5 ||
                             components[0] != escaped(parts.family) || components[1] != escaped(parts.given) ||
                             !components[2].empty() || !components[3].empty() || !components[4].empty();
    // Built apart from n_line, because head_of reads the old text of that line.
    Bytes text(head_of(line));
    for (std::size_t i = 0; i < components.size(); ++i) text.append(i > 0 ? ";" : "").append(components[i]);
    n_line = std::move(text);

    // m_first and m_last are the new ones here, so fn is compared with what the contact would be
    // called without an FN line.
    bool fn_says_more = fn != derived_full_name(contact);
    if (names.full_name >= 0) {
        auto& fn_line = kept[static_cast<std::size_t>(names.full_name)];
        store.clear();
        parse_content_line(fn_line, line, store);
        fn_says_more = fn_says_more || has_own_parameters(line, store);
        Bytes old_text;
        append_unescaped(line.value, old_text);
        // Just the value is replaced, so the group and parameters before it stay; an FN that reads
        // the same keeps its own escapes.
        if (old_text != fn) fn_line = Bytes(head_of(line)) + escaped(fn);
    } else if (fn_says_more) {
        // This shifts the lines from N on, so neither n_line nor the indexes in `names` may be
        // used after it.
        kept.insert(kept.begin() + names.name, "FN:" + escaped(fn));
    }

    // FN and N that say no more than the first and last name go, when they
    // are the card's only ones.
    const auto name_lines = std::count_if(kept.begin(), kept.end(), [](const Bytes& l) { return is_name_line(l); });
    // "N:Lee;Ann;;;" with "FN:Ann Lee" goes, as the two fields give the same name. If either line
    // says more, both stay, and so do three or more name lines, of which just the first FN and N
    // were looked at.
    if (!n_says_more && !fn_says_more && name_lines <= 2)
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Bytes& l) { return is_name_line(l); }),
                   kept.end());
}

// One character each of the first and the last name, in the case they are written in: "Ann Lee"
// gives "AL", a first name alone gives one letter.
Bytes initials(const Contact& contact) {
    Bytes letters;
    for (const Bytes* name : {&contact.m_first, &contact.m_last})
        if (!name->empty()) letters.append(first_character(*name));
    if (!letters.empty()) return letters;
    // A card of no first and last name: the first letters of what it is called.
    const Bytes shown = shown_name(contact);
    std::size_t words = 0;
    for (std::size_t i = 0; i < shown.size() && words < 2; ++i) {
        // Passes over whatever does not begin a word, at the start or after a space.
        if (shown[i] == ' ' || (i > 0 && shown[i - 1] != ' ')) continue;
        // A word that begins with an ASCII digit or sign is skipped without being counted: "Lake &
        // Pine" gives "LP". Bytes from 0x80 up begin a character beyond ASCII and are taken.
        if (!is_alpha(shown[i]) && static_cast<unsigned char>(shown[i]) < 0x80) continue;
        letters.append(first_character(std::string_view(shown).substr(i)));
        ++words;
    }
    return letters;
}

// An organisation's name stands in where a contact has neither first nor last name and a kept line
// marks it as an organisation. Without such a mark the result is the formatted name, which may be
// empty.
Bytes shown_name(const Contact& contact) {
    if (contact.m_first.empty() && contact.m_last.empty()) {
        bool organisation = false;
        Bytes name;
        // Runs over all the lines, since the mark may come after the ORG line it applies to.
        for (const Bytes& kept : contact.m_kept) {
            ContentLine line;
            ParameterStore store;
            if (!parse_content_line(kept, line, store)) continue;
            if ((iequals(line.name, "KIND") && iequals(trim_blanks(line.value), "org")) ||
                (iequals(line.name, "X-ABSHOWAS") && iequals(trim_blanks(line.value), "COMPANY")))
                organisation = true;
            // The contact's own m_org goes before a kept ORG. Of the kept ones the first with a
            // non-empty first unit counts: "ORG:Example;Sales" gives "Example".
            if (iequals(line.name, "ORG") && name.empty() && contact.card().m_org.empty()) {
                std::vector<std::string_view> units;
                split_components(line.value, ';', units);
                append_unescaped(units[0], name);
            }
        }
        if (organisation && !contact.card().m_org.empty()) return contact.card().m_org;
        if (organisation && !name.empty()) return name;
    }
    return name_parts(contact).formatted;
}

}  // namespace orv::interchange
