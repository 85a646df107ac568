// SPDX-License-Identifier: MIT
#include "interchange/csv_writer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "interchange/street_line.h"
#include "interchange/table_fields.h"

namespace orv::interchange {

namespace {

// Turns contacts into a table held in memory, then into CSV text. write_csv passes contacts to
// Table::add, which has row_of flatten one into a Row of plain cells and widens the table's column
// counts to fit. Table::text writes after the last add, because the heading row comes first and
// its width depends on the contact with the most values. Headings and cells are built in separate
// passes, which must agree on the order of the column groups and of the parts within them. Cell
// text stays raw until append_cell quotes it.
constexpr std::string_view joiner = " ::: ";

// The columns that come once, in Google's order.
constexpr std::string_view single_headings[] = {
    "First Name",
    "Middle Name",
    "Last Name",
    "Phonetic First Name",
    "Phonetic Middle Name",
    "Phonetic Last Name",
    "Name Prefix",
    "Name Suffix",
    "Nickname",
    "File As",
    "Organization Name",
    "Organization Title",
    "Organization Department",
    "Birthday",
    "Notes",
    "Photo",
    "Labels",
};
constexpr std::size_t single_count = std::size(single_headings);

struct Labelled {
    Bytes label;
    Bytes value;
};

// single has one cell for each of single_headings, in the same order. The other vectors are as
// long as this contact needs; Table::text pads them to the table's width.
struct Row {
    std::vector<Bytes> single;
    std::vector<Labelled> emails, phones, websites, events;
    std::vector<std::array<Bytes, 9>>
        addresses;                          // label, formatted, street, city, box, region, code, country, extended
    std::vector<std::array<Bytes, 3>> ims;  // label, service, value
};

// Empty values are skipped, so a joiner stands only between two texts: "Al", "", "Bo" give "Al :::
// Bo", and no values give an empty cell.
Bytes joined(const std::vector<Bytes>& values) {
    Bytes text;
    for (const Bytes& value : values) {
        if (value.empty()) continue;
        if (!text.empty()) text += joiner;
        text += value;
    }
    return text;
}

Bytes date_text(const DateTime& date) {
    Bytes text;
    // append_extended_date would write the placeholder year as if it were real, so 1604-11-23 has
    // to become "--11-23" here.
    if (date.year() == no_year) {
        text = "--";
        append_padded(static_cast<unsigned>(date.month()), 2, text);
        text += '-';
        append_padded(static_cast<unsigned>(date.day()), 2, text);
        return text;
    }
    append_extended_date(date, text);
    return text;
}

// Values of the same kind one after the other share a column, as Google
// writes them.
template <typename Item, typename KindOf, typename ValueOf>
std::vector<Labelled> grouped(const std::vector<Item>& items, KindOf kind_of, ValueOf value_of) {
    std::vector<Labelled> groups;
    Bytes last_kind;
    for (const Item& item : items) {
        const Bytes& value = value_of(item);
        // Skipped before its kind is looked at, so an empty value neither opens a column nor ends
        // a run: two home numbers around an empty work number still share one.
        if (value.empty()) continue;
        const Bytes& kind = kind_of(item);
        // Kinds are compared as exact text and only with the group before, which keeps the
        // contact's order: home, home, work, home make three groups, not two.
        if (!groups.empty() && kind == last_kind) {
            groups.back().value += joiner;
            groups.back().value += value;
            continue;
        }
        last_kind = kind;
        Bytes label = label_of_kind(kind);
        if (parse_kind(kind).is_preferred()) label = "* " + label;
        groups.push_back({std::move(label), value});
    }
    return groups;
}

Row row_of(const Contact& contact) {
    Row row;
    const CardFields& card = contact.card();
    const NameParts names = name_parts(contact);
    // Both forms that formatted_name makes from the parts count as made and leave "File As" empty.
    // Another text is written there, since the name cells alone would lose it.
    const bool made = names.formatted == formatted_name(names) || names.formatted == formatted_name(names, true);
    const Event* birthday = nullptr;
    for (const auto& event : contact.m_events) {
        // Entries that are not an Event, or whose date is not valid, have no date to write and get
        // no column.
        const auto* dated = dynamic_cast<const Event*>(event.get());
        if (!dated || !dated->m_date.is_valid()) continue;
        // The single column takes the first birthday with a valid date; a later one falls through
        // to the numbered events, labelled like them.
        if (!birthday && event->class_name() == std::string_view(birthday_name)) {
            birthday = dated;
            continue;
        }
        const std::string_view class_name = event->class_name();
        Bytes label = dated->m_event.empty() || dated->m_event == class_name ? Bytes(class_name) : dated->m_event;
        row.events.push_back({std::move(label), date_text(dated->m_date)});
    }
    std::vector<Bytes> groups = card.m_categories;
    groups.emplace_back("* myContacts");
    // Position alone ties these values to single_headings, so a change here needs the same change
    // there. The three empty cells hold the places of the phonetic names.
    row.single = {names.given,
                  names.additional,
                  names.family,
                  {},
                  {},
                  {},
                  names.prefixes,
                  names.suffixes,
                  joined(card.m_nicknames),
                  made ? Bytes() : names.formatted,
                  card.m_org,
                  card.m_title,
                  joined(card.m_org_units),
                  birthday ? date_text(birthday->m_date) : Bytes(),
                  contact.m_note,
                  card.m_photo.m_data.empty() ? card.m_photo.m_uri : Bytes(),
                  joined(groups)};

    std::vector<EmailAddress> emails;
    // The contact's main address goes in front, so it lands in "E-mail 1"; the next one joins it
    // in that cell when its kind is the same.
    if (!contact.m_email.empty()) emails.push_back({contact.m_email_kind, contact.m_email});
    emails.insert(emails.end(), contact.m_emails.begin(), contact.m_emails.end());
    row.emails = grouped(
        emails, [](const EmailAddress& e) -> const Bytes& { return e.m_kind; },
        [](const EmailAddress& e) -> const Bytes& { return e.m_address; });
    row.phones = grouped(
        contact.m_phones, [](const Phone& p) -> const Bytes& { return p.m_kind; },
        [](const Phone& p) -> const Bytes& { return p.m_number; });
    row.websites = grouped(
        card.m_urls, [](const WebAddress& w) -> const Bytes& { return w.m_kind; },
        [](const WebAddress& w) -> const Bytes& { return w.m_url; });
    for (const Address& address : contact.m_addresses) {
        // The parts come in the order of vCard's ADR (box, extended, street, city, region, code,
        // country) and are put in the order noted at Row::addresses: parts[0], the box, becomes
        // the fifth cell.
        const std::array<Bytes, 7> parts = adr_components(address);
        // The formatted text held in the kind has a cell of its own, so it is taken out before the
        // kind is named.
        Bytes label = label_of_kind(kind_with_label(address.kind, {}));
        if (parse_kind(address.kind).is_preferred()) label = "* " + label;
        row.addresses.push_back({std::move(label), kind_label(address.kind), parts[2], parts[3], parts[0], parts[4],
                                 parts[5], parts[6], parts[1]});
    }
    for (const ImAddress& im : card.m_impps) {
        Kind kind = parse_kind(im.m_kind);
        Bytes service;
        for (auto it = kind.parameters.begin(); it != kind.parameters.end(); ++it)
            if (it->name == "X-SERVICE-TYPE") {
                // The service is copied out before its parameter is erased, so that it fills its
                // own cell and stays out of the label. Erasing invalidates the iterator, hence the
                // break straight after.
                if (!it->values.empty()) service = it->values.front();
                kind.parameters.erase(it);
                break;
            }
        row.ims.push_back({label_of_kind(format_kind(kind)), std::move(service), im.m_uri});
    }
    return row;
}

void append_cell(std::string_view text, Bytes& out) {
    // Commas, quotes and line breaks would end or split a bare cell. Blanks at either end are
    // quoted too, because a reader may trim them otherwise.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (is_blank(text.front()) || is_blank(text.back())));
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        // A quote inside a quoted cell is doubled: 5" pipe is written "5"" pipe".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

class Table {
public:
    void add(const Contact& contact) {
        // Declared here so that it outlives row_of, whichever contact prepared_for_writing gives
        // back. The Row holds its own strings and needs neither contact afterwards.
        Contact storage;
        rows_.push_back(row_of(prepared_for_writing(contact, storage)));
        const Row& row = rows_.back();
        emails_ = std::max(emails_, row.emails.size());
        phones_ = std::max(phones_, row.phones.size());
        addresses_ = std::max(addresses_, row.addresses.size());
        websites_ = std::max(websites_, row.websites.size());
        events_ = std::max(events_, row.events.size());
        ims_ = std::max(ims_, row.ims.size());
    }

    Bytes text() const {
        std::vector<Bytes> headings(std::begin(single_headings), std::end(single_headings));
        // Adds headings numbered from 1, all parts of one number before the next: "Phone 1 -
        // Label", "Phone 1 - Value", "Phone 2 - Label".
        const auto numbered = [&](std::string_view what, std::size_t count,
                                  std::initializer_list<std::string_view> parts) {
            for (std::size_t n = 1; n <= count; ++n)
                for (const std::string_view part : parts)
                    headings.push_back(Bytes(what) + ' ' + std::to_string(n) + " - " + Bytes(part));
        };
        numbered("E-mail", emails_, {"Label", "Value"});
        numbered("Phone", phones_, {"Label", "Value"});
        numbered(
            "Address", addresses_,
            {"Label", "Formatted", "Street", "City", "PO Box", "Region", "Postal Code", "Country", "Extended Address"});
        numbered("Website", websites_, {"Label", "Value"});
        numbered("Event", events_, {"Label", "Value"});
        numbered("IM", ims_, {"Label", "Service", "Value"});
        Bytes out;
        write_row(headings, out);
        std::vector<Bytes> cells;
        for (const Row& row : rows_) {
            cells = row.single;
            // Pads with empty cells up to the table's count, so that rows line up with the
            // headings. At the least counts a row has 17 + 2 + 2 + 9 + 2 + 2 + 3 = 37 cells.
            const auto pairs = [&](const std::vector<Labelled>& items, std::size_t count) {
                for (std::size_t i = 0; i < count; ++i) {
                    cells.push_back(i < items.size() ? items[i].label : Bytes());
                    cells.push_back(i < items.size() ? items[i].value : Bytes());
                }
            };
            // The groups must follow the order of the numbered calls above; swapping two here
            // would put values under the wrong headings.
            pairs(row.emails, emails_);
            pairs(row.phones, phones_);
            for (std::size_t i = 0; i < addresses_; ++i)
                for (std::size_t part = 0; part < 9; ++part)
                    cells.push_back(i < row.addresses.size() ? row.addresses[i][part] : Bytes());
            pairs(row.websites, websites_);
            pairs(row.events, events_);
            for (std::size_t i = 0; i < ims_; ++i)
                for (std::size_t part = 0; part < 3; ++part)
                    cells.push_back(i < row.ims.size() ? row.ims[i][part] : Bytes());
            write_row(cells, out);
        }
        return out;
    }

private:
    static void write_row(const std::vector<Bytes>& cells, Bytes& out) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += ',';
            append_cell(cells[i], out);
        }
        out += "\r\n";
    }

    std::vector<Row> rows_;
    // Every row has at least one of each, so that the headings say what
    // the file is even for a book without e-mail addresses.
    std::size_t emails_ = 1, phones_ = 1, addresses_ = 1, websites_ = 1, events_ = 1, ims_ = 1;
};

}  // namespace

WrittenText write_csv(const ContactBook& book) {
    Table table;
    for (const auto& [id, contact] : book) table.add(contact);
    return {table.text(), {}};
}

WrittenText write_csv(const ContactBook& book, const std::vector<UnsignedLong>& ids) {
    Table table;
    // An id the book does not have is passed over without a row, and an id given twice gives two
    // rows.
    for (const UnsignedLong id : ids)
        if (const Contact* contact = book.find(id)) table.add(*contact);
    return {table.text(), {}};
}

}  // namespace orv::interchange
