// SPDX-License-Identifier: MIT
#include "interchange/address_label.h"

#include <algorithm>
#include <vector>

#include "interchange/ascii.h"
#include "interchange/kind.h"

namespace orv::interchange {

namespace {

// A byte with the top bit set counts as part of a word, so that a letter written as several UTF-8
// bytes is not taken for a word's edge.
bool is_word_char(char c) { return is_alpha(c) || is_digit(c) || (static_cast<unsigned char>(c) & 0x80) != 0; }

// Where `text` stands in `label` as a word of its own, or npos.
std::size_t find_word(std::string_view label, std::string_view text) {
    // `text` must not be empty, as its first and last characters are read. After a match inside a
    // longer word the search goes on one byte further: "12" in "112 Elm, 12" is refused at 1 and
    // found at 9.
    for (std::size_t at = label.find(text); at != std::string_view::npos; at = label.find(text, at + 1)) {
        const bool starts = at == 0 || !is_word_char(label[at - 1]) || !is_word_char(text.front());
        const std::size_t end = at + text.size();
        const bool ends = end == label.size() || !is_word_char(label[end]) || !is_word_char(text.back());
        if (starts && ends) return at;
    }
    return std::string_view::npos;
}

struct Change {
    // An offset into the label as it was before any replacement.
    std::size_t at;
    std::size_t size;
    // Points at a field of the edited address, which stays in place while only its `kind` is
    // rewritten.
    const Bytes* text;
};

}  // namespace

void update_address_label(const Address& before, Address& after) {
    const Bytes label = kind_label(after.kind);
    if (label.empty() || label != kind_label(before.kind)) return;
    const Bytes Address::*fields[] = {&Address::name_or_number, &Address::street,  &Address::town,  &Address::state,
                                      &Address::code,           &Address::country, &Address::po_box};
    std::vector<Change> changes;
    for (const auto field : fields) {
        const Bytes& old_text = before.*field;
        const Bytes& new_text = after.*field;
        if (old_text == new_text) continue;
        const std::size_t at =
            old_text.empty() || new_text.empty() ? std::string_view::npos : find_word(label, old_text);
        if (at == std::string_view::npos) {
            after.kind = kind_with_label(after.kind, {});
            return;
        }
        changes.push_back({at, old_text.size(), &new_text});
    }
    if (changes.empty()) return;
    // The fields are searched in a fixed order, but a label may show them in another; the single
    // pass below needs them from left to right.
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.at < b.at; });
    Bytes updated;
    std::size_t from = 0;
    // With "1 Elm St, York", "Elm St" becoming "Oak Rd" and "York" becoming "Leeds", the changes
    // stand at 2 and 10: "1 ", "Oak Rd", ", " and "Leeds" are joined.
    for (const Change& change : changes) {
        // Two fields in one place: the label cannot say both.
        if (change.at < from) {
            after.kind = kind_with_label(after.kind, {});
            return;
        }
        updated.append(label, from, change.at - from);
        updated += *change.text;
        from = change.at + change.size;
    }
    updated.append(label, from);
    after.kind = kind_with_label(after.kind, updated);
}

}  // namespace orv::interchange
