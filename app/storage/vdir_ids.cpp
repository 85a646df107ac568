// SPDX-License-Identifier: MIT
#include "app/storage/vdir_ids.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <optional>

namespace orv::storage {

namespace {

// Parse compares the whole first line with this and Text writes it, so changing it makes every
// index already written unreadable.
constexpr std::string_view first_line = "orv contact ids 1";
// The top of the id type, which bounds what an index text may name; an object's own m_highest can
// be lower.
constexpr orv::UnsignedLong highest = std::numeric_limits<orv::UnsignedLong>::max();

// Reads a decimal id, or nothing for empty text, a sign, a blank or another non-digit. Ten digits
// at most keep the 64-bit sum from overflowing before it is compared with the top id. Zero is
// refused because Assign uses it for "no id"; leading zeros pass, so "007" is 7.
std::optional<orv::UnsignedLong> number(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value == 0 || value > highest) return std::nullopt;
    return static_cast<orv::UnsignedLong>(value);
}

// TAB and newline separate fields and lines in the index, so a raw one inside a UID would split
// its entry. The backslash is escaped too, so that unescaped can undo this exactly.
void append_escaped(std::string& text, std::string_view uid) {
    for (const char c : uid) {
        switch (c) {
            case '\\': text += "\\\\"; break;
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            default: text += c;
        }
    }
}

// The inverse of append_escaped. A backslash at the end or before an unknown letter gives nothing,
// which makes Parse refuse the whole text rather than file an id under a wrong UID.
std::optional<orv::Bytes> unescaped(std::string_view text) {
    orv::Bytes uid;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            uid += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': uid += '\\'; break;
            case 't': uid += '\t'; break;
            case 'n': uid += '\n'; break;
            case 'r': uid += '\r'; break;
            default: return std::nullopt;
        }
    }
    return uid;
}

}  // namespace

bool VdirIds::Parse(std::string_view text, QString& problem) {
    *this = VdirIds(m_highest);
    std::size_t line_number = 0;
    // Entries may already have been added when a later line is bad, so the object is reset here as
    // well; a half-read index would let Assign give out ids that the unread lines hold.
    const auto fail = [&](const char* what) {
        problem = QCoreApplication::translate("Storage", "line %1: %2")
                      .arg(line_number)
                      .arg(QCoreApplication::translate("Storage", what));
        *this = VdirIds(m_highest);
        return false;
    };
    bool seen_next = false;
    while (!text.empty()) {
        // A last line without a newline counts as a full line: the end is then the text's size,
        // and the removal below is capped to it.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++line_number;
        if (line_number == 1) {
            if (line != first_line) return fail(QT_TRANSLATE_NOOP("Storage", "this is not an index of contact ids"));
            continue;
        }
        if (line_number == 2) {
            // The prefix test comes first because substr(5) throws on a line shorter than five
            // characters.
            const std::optional<orv::UnsignedLong> next =
                line.substr(0, 5) == "next " ? number(line.substr(5)) : std::nullopt;
            if (!next) return fail(QT_TRANSLATE_NOOP("Storage", "the next id is missing"));
            m_next = *next;
            seen_next = true;
            continue;
        }
        const std::size_t tab = line.find('\t');
        // Without a second TAB this is npos, and the length computed from it for the UID below
        // still reaches past the line's end, where substr stops.
        const std::size_t second = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
        const std::optional<orv::UnsignedLong> id =
            tab == std::string_view::npos ? std::nullopt : number(line.substr(0, tab));
        const std::optional<orv::Bytes> uid =
            tab == std::string_view::npos ? std::nullopt : unescaped(line.substr(tab + 1, second - tab - 1));
        const std::optional<orv::Bytes> file =
            second == std::string_view::npos ? orv::Bytes() : unescaped(line.substr(second + 1));
        if (!id || !uid || !file) return fail(QT_TRANSLATE_NOOP("Storage", "not an id, a TAB and a UID"));
        // This works during reading because Add records each id at once, before Index runs.
        if (m_ids.count(*id) != 0) return fail(QT_TRANSLATE_NOOP("Storage", "an id given twice"));
        Add({*id, *uid, *file});
    }
    if (!seen_next)
        return fail(line_number == 0 ? QT_TRANSLATE_NOOP("Storage", "the file is empty")
                                     : QT_TRANSLATE_NOOP("Storage", "the next id is missing"));
    // Builds the UID lookup and lifts a next id that is too low: "next 3" with an entry for id 7
    // becomes 8.
    Index();
    return true;
}

// Only m_gaveNew changes here. The ids given are remembered, and the next id moves on, once Update
// receives them; a second Assign before that can give the same ids again.
std::vector<orv::UnsignedLong> VdirIds::Assign(const std::vector<orv::Bytes>& uids,
                                               const std::vector<orv::Bytes>& files,
                                               const std::vector<orv::UnsignedLong>& hints) {
    m_gaveNew = false;
    std::vector<orv::UnsignedLong> ids(uids.size(), 0);
    std::unordered_set<orv::UnsignedLong> taken;
    taken.reserve(uids.size());
    std::vector<bool> used(m_entries.size(), false);
    // The entry of the card's own file, then the UID's entries in order.
    for (const bool by_file : {true, false}) {
        for (std::size_t i = 0; i < uids.size(); ++i) {
            const auto found = m_byUid.find(uids[i]);
            if (ids[i] != 0 || found == m_byUid.end()) continue;
            for (const std::size_t entry : found->second) {
                if (used[entry]) continue;
                // With entries 3 (a.vcf) and 5 (b.vcf) for one UID and the cards read as b, a,
                // this pass gives 5 and 3; going by order alone would swap them.
                if (by_file &&
                    (m_entries[entry].file.empty() || i >= files.size() || m_entries[entry].file != files[i]))
                    continue;
                used[entry] = true;
                ids[i] = m_entries[entry].id;
                taken.insert(ids[i]);
                break;
            }
        }
    }
    // A card made by this program in another folder suggests the id it had
    // there, so that one contact keeps one id on every device as long as
    // the devices do not give one id to different contacts. A suggestion is
    // taken only when it is free and not above the next id (counting the
    // suggestions taken before it, lowest first), so that no card can push
    // the next id up to the highest one.
    std::vector<std::pair<orv::UnsignedLong, std::size_t>> suggested;
    for (std::size_t i = 0; i < uids.size(); ++i)
        if (ids[i] == 0 && i < hints.size() && hints[i] != 0) suggested.emplace_back(hints[i], i);
    std::sort(suggested.begin(), suggested.end());
    // With a next id of 8, the hints 8, 9 and 20 give 8 and 9, while 20 is refused because the
    // reach is then 10. Of two equal hints, the earlier card's wins.
    orv::UnsignedLong reach = m_next;
    for (const auto& [hint, i] : suggested) {
        if (hint > reach || hint > m_highest || m_ids.count(hint) != 0 || !taken.insert(hint).second) continue;
        ids[i] = hint;
        m_gaveNew = true;
        if (hint == reach && reach < m_highest) ++reach;
    }
    // The next id on, and past the highest one the free ids from 1 on.
    const auto held = [&](orv::UnsignedLong id) { return m_ids.count(id) != 0 || taken.count(id) != 0; };
    // A next id read from the text may lie above a lowered m_highest, so it is capped.
    orv::UnsignedLong next = std::min(m_next, m_highest);
    bool wrapped = false;
    for (orv::UnsignedLong& id : ids) {
        if (id != 0) continue;
        // The search carries on from card to card and wraps once. With a top of 5, a next id of 4
        // and 1, 4 and 5 held, it tries 4, 5, 1 and settles on 2. Meeting the top again after the
        // wrap means that every id from 1 up was tried, since none is released meanwhile.
        while (held(next)) {
            if (next == m_highest) {
                if (wrapped) break;
                wrapped = true;
                next = 1;
            } else {
                ++next;
            }
        }
        if (held(next)) break;  // every id is given; the caller reports the contacts left without one
        id = next;
        taken.insert(id);
        m_gaveNew = true;
    }
    return ids;
}

// The contacts' ids must be distinct and not 0: they are not checked here, and Parse would refuse
// the text written from them.
void VdirIds::Update(const std::vector<Card>& contacts, const std::set<orv::Bytes>& read, bool unread) {
    std::vector<Entry> entries;
    entries.reserve(contacts.size());
    std::unordered_set<orv::UnsignedLong> ids;
    ids.reserve(contacts.size() + m_entries.size());
    for (const Card& contact : contacts) {
        entries.push_back(contact);
        ids.insert(contact.id);
    }
    // The contacts went in first, so where an old entry has the same id as a contact, the contact
    // keeps it and the entry is dropped.
    for (const Entry& entry : m_entries)
        if (unread && read.count(entry.uid) == 0 && ids.insert(entry.id).second) entries.push_back(entry);
    // Lowest id first, which is also the order in which Assign hands out the entries of one UID
    // when no file matches.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // The file tells apart only the cards of one UID.
    std::unordered_map<orv::Bytes, int> cards;
    cards.reserve(entries.size());
    for (const Entry& entry : entries) ++cards[entry.uid];
    for (Entry& entry : entries)
        if (cards[entry.uid] == 1) entry.file.clear();
    m_entries = std::move(entries);
    // m_byUid holds positions in m_entries, which the sort and the move have made stale.
    Index();
}

// Must stay readable by Parse, which takes a missing third field as an empty file name.
std::string VdirIds::Text() const {
    std::string text(first_line);
    text += "\nnext " + std::to_string(m_next) + '\n';
    for (const Entry& entry : m_entries) {
        text += std::to_string(entry.id);
        text += '\t';
        append_escaped(text, entry.uid);
        if (!entry.file.empty()) {
            text += '\t';
            append_escaped(text, entry.file);
        }
        text += '\n';
    }
    return text;
}

// Leaves m_byUid and m_next alone, so Index has to run before Assign can find the entry.
void VdirIds::Add(Entry entry) {
    m_ids.insert(entry.id);
    m_entries.push_back(std::move(entry));
}

// Rebuilds the lookups from m_entries. m_next is only ever raised: when the contact with id 7 is
// deleted and the next id is 8, it stays 8, and 7 is not given again before the ids wrap.
void VdirIds::Index() {
    m_byUid.clear();
    m_ids.clear();
    m_byUid.reserve(m_entries.size());
    m_ids.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_byUid[m_entries[i].uid].push_back(i);
        m_ids.insert(m_entries[i].id);
        // At the top, m_next stays there instead of overflowing to 0. It then names an id already
        // given, which the search in Assign steps past.
        if (m_entries[i].id >= m_next) m_next = m_entries[i].id >= m_highest ? m_highest : m_entries[i].id + 1;
    }
}

}  // namespace orv::storage
