// SPDX-License-Identifier: MIT
#include "interchange/kept_fields.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/names.h"
#include "interchange/vcard_reader.h"

namespace orv::interchange {

namespace {

// The properties that have fields from layout 4 on.
bool has_field(std::string_view property) {
    for (const std::string_view name :
         {"FN", "N", "NICKNAME", "ORG", "TITLE", "ROLE", "URL", "CATEGORIES", "PHOTO", "IMPP"})
        if (iequals(property, name)) return true;
    return false;
}

// The group of a line ("item1" of "item1.URL:..."), or empty.
std::string_view group_of(std::string_view line) {
    const std::size_t end = line.find_first_of(";:");
    const std::size_t dot = line.rfind('.', end);
    if (end == std::string_view::npos || dot == std::string_view::npos) return {};
    return line.substr(0, dot);
}

// A line the reader reads as it stands, and keeps as it stands when the
// fields cannot hold it: one line of UTF-8 that is a property.
bool reads_as_it_stands(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos || !encoding::is_valid_utf8(line)) return false;
    ContentLine parsed;
    ParameterStore store;
    return parse_content_line(line, parsed, store);
}

bool is_name_line(std::string_view line) {
    const std::string_view name = property_name_of(line);
    return iequals(name, "FN") || iequals(name, "N");
}

}  // namespace

void take_kept_fields(Contact& contact) {
    std::vector<Bytes>& kept = contact.m_kept;
    // A contact of layout 4 kept only what its fields could not hold.
    if (kept.empty() || contact.has_card_fields()) return;
    // Names that no longer name the contact say nothing (the writer left
    // them out).
    if (const KeptNames names = find_kept_names(contact); !names.current && (names.name >= 0 || names.full_name >= 0))
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Bytes& line) { return is_name_line(line); }),
                   kept.end());

    // The lines with fields, and those of their groups (a URL's X-ABLabel),
    // which the reader needs beside them.
    std::vector<char> taken(kept.size(), 0);
    std::vector<std::string_view> groups;
    bool any = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!has_field(property_name_of(kept[i])) || !reads_as_it_stands(kept[i])) continue;
        taken[i] = 1;
        any = true;
        if (const std::string_view group = group_of(kept[i]); !group.empty()) groups.push_back(group);
    }
    if (!any) return;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string_view group = group_of(kept[i]);
        if (taken[i] || group.empty() || !reads_as_it_stands(kept[i])) continue;
        taken[i] = std::any_of(groups.begin(), groups.end(), [&](std::string_view g) { return iequals(g, group); });
    }

    // Read as the card they came from.
    Bytes card = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (taken[i]) card += kept[i] + "\r\n";
    card += "END:VCARD\r\n";
    ReadOptions options;
    options.make_uid = [] { return Bytes("-"); };
    ReadResult read = read_vcards(card, options);
    if (read.contacts.size() != 1) return;
    Contact& fields = read.contacts.front();

    // The fields all but FN, which is the contact's only where it says more
    // than the names beside the contact's e-mail addresses and phones.
    Bytes formatted;
    if (fields.m_card_fields) {
        formatted = std::move(fields.m_card_fields->m_formatted_name);
        fields.m_card_fields->m_formatted_name.clear();
        contact.m_card_fields = std::move(fields.m_card_fields);
    }

    // What the reader kept of them stays where it was; a line it added
    // (an N beside an FN of its own) goes where the first of them was.
    std::vector<Bytes>& still = fields.m_kept;
    std::vector<Bytes> lines;
    lines.reserve(kept.size());
    bool placed = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!taken[i]) {
            lines.push_back(std::move(kept[i]));
            continue;
        }
        if (!placed) {
            placed = true;
            for (Bytes& line : still)
                if (std::find(kept.begin(), kept.end(), line) == kept.end()) lines.push_back(line);
        }
        const auto at = std::find(still.begin(), still.end(), kept[i]);
        if (at == still.end()) continue;
        still.erase(at);
        lines.push_back(std::move(kept[i]));
    }
    kept = std::move(lines);

    if (!formatted.empty() && find_kept_names(contact).name < 0 && full_name(contact) != formatted)
        contact.change_card().m_formatted_name = std::move(formatted);
}

bool holds_kept_fields(const Contact& contact) {
    if (contact.m_kept.empty() || contact.has_card_fields()) return false;
    return std::any_of(contact.m_kept.begin(), contact.m_kept.end(),
                       [](const Bytes& line) { return has_field(property_name_of(line)); });
}

void take_kept_fields(ContactBook& book) {
    for (auto& [id, contact] : book) take_kept_fields(contact);
}

}  // namespace orv::interchange
