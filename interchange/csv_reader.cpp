// SPDX-License-Identifier: MIT
#include "interchange/csv_reader.h"

#include <map>
#include <optional>
#include <utility>

#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "interchange/csv_cells.h"
#include "interchange/csv_headings.h"
#include "interchange/file_text.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "interchange/person_name.h"
#include "interchange/table_fields.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"

namespace orv::interchange {

namespace {

// As much of a file as its heading row is looked for in.
constexpr std::size_t heading_search = 64 * 1024;

// What a group of columns makes (csv_headings.h).
enum class GroupOf { email, phone, web, im, event, address };

// What the heading row says, worked out once and then used for each row. `columns`, `headings` and
// `group` have one entry for each column and share its index; `groups` and `group_kinds` have one
// for each group, and `group` holds indexes into them.
struct Table {
    std::vector<CsvColumn> columns;
    std::vector<Bytes> headings;
    std::vector<std::size_t> group;  // the group of each column, or npos
    std::vector<GroupOf> groups;
    std::vector<Bytes> group_kinds;  // what the headings say of each group's kind
    // Columns with a field, counted after the "Address" columns are settled. Together with
    // `names_someone` it decides in recognised() whether the table is one of contacts.
    std::size_t known = 0;
    bool names_someone = false;
};

// Empty for the fields of their own and for `kind`, so a label column does not open a group: it
// doesn't say what sort of value it labels.
std::optional<GroupOf> group_of(CsvField field) {
    switch (field) {
        case CsvField::email: return GroupOf::email;
        case CsvField::phone: return GroupOf::phone;
        case CsvField::web: return GroupOf::web;
        case CsvField::im:
        case CsvField::im_service: return GroupOf::im;
        case CsvField::event: return GroupOf::event;
        default: return is_address_part(field) ? std::optional<GroupOf>(GroupOf::address) : std::nullopt;
    }
}

// Goes over the columns several times because the meaning of one can depend on a later one. All
// headings are read first, then the groups are opened, then the groups with a street are marked,
// and the last pass settles each column and links it to its group.
Table table_of(const std::vector<Bytes>& headings) {
    Table table;
    table.headings = headings;
    std::map<Bytes, std::size_t> groups;
    for (const Bytes& heading : headings) table.columns.push_back(csv_column(heading));
    // A group's "Label" column may come before its value's: its kind comes
    // from the others.
    for (const CsvColumn& column : table.columns) {
        const std::optional<GroupOf> of = group_of(column.field);
        // The first column with a value or part opens the group and gives it its sort and its
        // kind; later columns with the same key just join it.
        if (!of || groups.count(column.group)) continue;
        groups.emplace(column.group, table.groups.size());
        table.groups.push_back(*of);
        table.group_kinds.push_back(column.kind);
    }
    // "Home Address" is the street where no column is (Thunderbird), else
    // the whole address (Outlook, which has "Home Street" too).
    std::vector<bool> has_street(table.groups.size(), false);
    // at() finds the key here, since a street is an address part and the loop above has opened its
    // group.
    for (const CsvColumn& column : table.columns)
        if (column.field == CsvField::street) has_street[groups.at(column.group)] = true;
    for (CsvColumn& column : table.columns) {
        if (column.field == CsvField::address) {
            if (!has_street[groups.at(column.group)])
                column.field = CsvField::street;
            else if (column.line == 0)
                column.field = CsvField::formatted_address;
            else
                column.field = CsvField::none;
        }
        // A label column whose group has no value column is not found in the map and gets npos.
        // The fields of their own have an empty key, which is not in the map either.
        const auto found = groups.find(column.group);
        table.group.push_back(column.field != CsvField::none && found != groups.end() ? found->second
                                                                                      : std::string_view::npos);
        if (column.field == CsvField::none) continue;
        ++table.known;
        switch (column.field) {
            case CsvField::first_name:
            case CsvField::last_name:
            case CsvField::full_name:
            case CsvField::email:
            case CsvField::phone:
            case CsvField::organisation: table.names_someone = true; break;
            default: break;
        }
    }
    return table;
}

// One column must name or reach someone, and there must be a second known column unless every
// column is known. A single "Email" column passes; "Name, Quantity, Price" fails with one known of
// three; "City, Country" fails because neither names anyone.
bool recognised(const Table& table) {
    return table.names_someone && (table.known >= 2 || table.known == table.columns.size());
}

// What the cells of one group of columns say.
struct GroupCells {
    // Filled by take_group_cell while the cells of a row are read, then used by put_group.
    // Gathering first lets a label stand before or after the value it belongs to.
    Bytes kind;  // the cell's label, else the heading's kind
    bool preferred = false;
    std::vector<Bytes> values;
    Bytes service;
    Address address;
    // Ordered by line number, so the street comes out right whatever the order of its columns.
    std::map<int, Bytes> street_lines;
    Bytes formatted;
    bool any = false;
};

// Google's "* " before a label or a value: the preferred one.
bool take_star(std::string_view& text) {
    // The star counts only with a blank after it: "* Home" becomes "Home", while "*Home" is left
    // as it is. `text` is changed only when the result is true.
    if (text.size() < 2 || text[0] != '*' || text[1] != ' ') return false;
    text.remove_prefix(2);
    text = trim_blanks(text);
    return true;
}

// Turns the rows of one text into contacts. read() finds the heading row and fills table_; each
// later row goes through take() and fill(), which gathers grouped cells with take_group_cell and
// writes them with put_group. Contacts and warnings reach the sink in the order of the rows. The
// sink and the options are held by reference and have to outlive the reader.
class Reader {
public:
    Reader(IReadSink& sink, const ReadOptions& options) : sink_(sink), options_(options) {}

    void read(std::string_view text) {
        CsvCells cells(text);
        CsvRow row;
        bool unclosed = false;
        // The heading row: the first that is not blank.
        while (cells.next(row, unclosed)) {
            // `unclosed` is tested first: such a row has no cells, so blank() would be true and
            // the loop would pass over it to take a later row for the headings.
            if (unclosed || !blank(row)) break;
        }
        if (unclosed || row.cells.empty()) return;
        table_ = table_of(row.cells);
        // Without a usable heading row the sink gets nothing, neither contacts nor warnings.
        if (!recognised(table_)) return;
        while (cells.next(row, unclosed)) {
            if (unclosed) {
                warn(row.line, ReadProblem::row_not_closed, {});
                continue;
            }
            if (blank(row)) continue;
            take(row);
        }
    }

private:
    static bool blank(const CsvRow& row) {
        for (const Bytes& cell : row.cells)
            if (!trim_blanks(cell).empty()) return false;
        return true;
    }

    void warn(std::size_t line, ReadProblem problem, Bytes detail) {
        ReadWarning warning;
        warning.line = line;
        warning.problem = problem;
        warning.detail = std::move(detail);
        sink_.warning(std::move(warning));
    }

    void take(const CsvRow& row) {
        const std::size_t width = table_.columns.size();
        // Blank cells beyond the headings are let pass, as rows often end in spare separators. One
        // with text means the cells don't line up with the headings, so the row is refused rather
        // than put into wrong fields: 5 headings and text in a sixth cell give a warning with "6".
        // A shorter row is accepted, its missing cells counting as empty.
        for (std::size_t i = width; i < row.cells.size(); ++i)
            if (!trim_blanks(row.cells[i]).empty()) {
                Bytes count;
                append_decimal(row.cells.size(), count);
                warn(row.line, ReadProblem::row_too_long, std::move(count));
                return;
            }
        Contact contact;
        if (!fill(row, contact)) {
            // The row is not blank, but what it has lies in unknown columns or came to nothing,
            // such as a label without a value.
            warn(row.line, ReadProblem::empty_row, "row");
            return;
        }
        // Has to come after fill(), which compares the contact with an empty one: a new uid would
        // make every row look filled.
        if (contact.m_uid.empty()) contact.m_uid = options_.make_uid ? options_.make_uid() : random_uid();
        sink_.contact(std::move(contact), row.line);
    }

    // False when the row holds nothing of a contact.
    bool fill(const CsvRow& row, Contact& contact) {
        // Fields of their own are stored as their cells are met. Names, the parts of the birth
        // date and the groups wait until the loop is over, because their columns may come in any
        // order and each result needs all of its cells.
        NameParts names;
        Bytes birth_year, birth_month, birth_day;
        std::vector<GroupCells> groups(table_.groups.size());
        bool any = false;
        // The leftmost filled column wins: with both "Display Name" and "File As" filled, the one
        // further right is ignored.
        const auto set_once = [&](Bytes& field, std::string_view value) {
            if (field.empty()) field = cell_text(value);
        };
        for (std::size_t i = 0; i < row.cells.size() && i < table_.columns.size(); ++i) {
            const CsvColumn& column = table_.columns[i];
            const std::string_view raw = row.cells[i];
            const std::string_view value = trim_blanks(raw);
            if (value.empty() || column.field == CsvField::none) continue;
            any = true;
            if (table_.group[i] != std::string_view::npos) {
                // Gets the cell untrimmed, because a formatted address is taken from the raw text;
                // the other fields are trimmed there.
                take_group_cell(column, raw, groups[table_.group[i]]);
                continue;
            }
            switch (column.field) {
                case CsvField::first_name: set_once(names.given, value); break;
                case CsvField::middle_name: set_once(names.additional, value); break;
                case CsvField::last_name: set_once(names.family, value); break;
                case CsvField::full_name: set_once(names.formatted, value); break;
                case CsvField::prefix: set_once(names.prefixes, value); break;
                case CsvField::suffix: set_once(names.suffixes, value); break;
                case CsvField::nickname:
                    for (Bytes& nickname : cell_values(value))
                        contact.change_card().m_nicknames.push_back(cell_text(nickname));
                    break;
                case CsvField::organisation: set_once(contact.change_card().m_org, value); break;
                case CsvField::department:
                    // Tested once for the whole cell, so one cell can give several units while a
                    // second department column adds none.
                    if (contact.card().m_org_units.empty())
                        for (const Bytes& unit : cell_values(value))
                            contact.change_card().m_org_units.push_back(cell_text(unit));
                    break;
                case CsvField::job_title: set_once(contact.change_card().m_title, value); break;
                case CsvField::birthday:
                    take_date(row.line, table_.headings[i], value, birthday_name, "BDAY", contact);
                    break;
                case CsvField::anniversary:
                    take_date(row.line, table_.headings[i], value, anniversary_name, "ANNIVERSARY", contact);
                    break;
                case CsvField::birth_year: birth_year = value; break;
                case CsvField::birth_month: birth_month = value; break;
                case CsvField::birth_day: birth_day = value; break;
                case CsvField::note:
                    // Uses the raw cell, not the trimmed value, which here just decides whether
                    // the cell counts as filled.
                    if (contact.m_note.empty()) contact.m_note = cell_text(raw);
                    break;
                case CsvField::groups: take_groups(value, contact); break;
                default: break;
            }
        }
        if (!any) return false;
        // One filled part is enough to try. If the parts make no date they are kept as text joined
        // by hyphens, so year "1980", month "Foo" and day "5" would be kept as "1980-Foo-5".
        if (!birth_year.empty() || !birth_month.empty() || !birth_day.empty()) {
            DateTime date;
            switch (read_date_parts(birth_year, birth_month, birth_day, date)) {
                case TableDate::date: add_date_event(contact, birthday_name, date); break;
                case TableDate::not_date:
                    kept_date(row.line, "Birthday", birth_year + '-' + birth_month + '-' + birth_day, "BDAY", contact);
                    break;
                case TableDate::empty: break;
            }
        }
        // Comes after the loop because put_names compares the full name with the organisation,
        // whose column may stand further right.
        put_names(names, contact);
        std::optional<EmailAddress> first_email;
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (groups[g].any) put_group(table_.groups[g], table_.group_kinds[g], groups[g], contact, row.line);
        if (!contact.m_emails.empty()) {
            // The preferred address is the contact's first.
            std::size_t first = 0;
            // Stops at the first preferred address, and without one `first` stays 0. With three
            // addresses and the second preferred, that one becomes m_email and the other two stay
            // in m_emails in their order.
            for (std::size_t e = 0; e < contact.m_emails.size(); ++e)
                if (parse_kind(contact.m_emails[e].m_kind).is_preferred()) {
                    first = e;
                    break;
                }
            contact.m_email = std::move(contact.m_emails[first].m_address);
            contact.m_email_kind = std::move(contact.m_emails[first].m_kind);
            // Erased after both moves, so that the address stands in m_email alone and is not
            // listed twice.
            contact.m_emails.erase(contact.m_emails.begin() + static_cast<std::ptrdiff_t>(first));
        }
        // Known cells can still leave nothing: a row with just "* myContacts" in its groups column
        // ends as an empty contact and is reported by take().
        return contact != Contact();
    }

    static void take_group_cell(const CsvColumn& column, std::string_view raw, GroupCells& group) {
        std::string_view value = trim_blanks(raw);
        group.any = true;
        switch (column.field) {
            case CsvField::kind:
                // take_star stands first so that it runs even when the group is already preferred;
                // the other way round the "* " would stay in the label.
                group.preferred = take_star(value) || group.preferred;
                group.kind = Bytes(value);
                break;
            case CsvField::email:
            case CsvField::phone:
            case CsvField::web:
            case CsvField::im:
            case CsvField::event:
                for (Bytes& one : cell_values(value)) group.values.push_back(cell_text(one));
                break;
            case CsvField::im_service: group.service = cell_text(value); break;
            // Two columns with the same line number share a slot, and the later one replaces the
            // earlier.
            case CsvField::street: group.street_lines[column.line] = cell_text(value); break;
            case CsvField::extended_address: group.address.name_or_number = cell_text(value); break;
            case CsvField::po_box: group.address.po_box = cell_text(value); break;
            case CsvField::city: group.address.town = cell_text(value); break;
            case CsvField::region: group.address.state = cell_text(value); break;
            case CsvField::postal_code: group.address.code = cell_text(value); break;
            case CsvField::country: group.address.country = cell_text(value); break;
            case CsvField::formatted_address: group.formatted = cell_text(raw); break;
            default: break;
        }
    }

    void put_group(GroupOf of, const Bytes& heading_kind, GroupCells& group, Contact& contact, std::size_t line) {
        // The cell's own label goes before what the heading says, so "E-mail 1 - Type" with "Work"
        // decides the kind of that row's address.
        const Bytes label = group.kind.empty() ? heading_kind : group.kind;
        Bytes kind = label.empty() ? Bytes() : kind_of_label(label);
        if (of == GroupOf::address) {
            Address& address = group.address;
            // Lines are joined by line breaks: "Flat 2" and "5 High Street" become two lines of
            // one street. Blank cells were passed over in fill(), so they leave no empty line
            // between.
            for (const auto& [number, text] : group.street_lines)
                address.street += (address.street.empty() ? "" : "\n") + text;
            // Taken after the street is joined and before the kind is set, since a kind alone
            // would make the address differ from an empty one.
            const bool parts = address != Address();
            // The formatted text is used only when no part is known, and then travels in the kind
            // as its label. With parts present it is left out.
            if (!group.formatted.empty() && !parts) kind = kind_with_label(kind, group.formatted);
            if (!parts && group.formatted.empty()) return;
            address.kind = kind;
            take_house_number(address);
            contact.m_addresses.push_back(std::move(address));
            return;
        }
        // The service is put into the kind before the loop, so each IM address of the group
        // carries it.
        if (of == GroupOf::im && !group.service.empty()) {
            Kind parsed = parse_kind(kind);
            parsed.parameters.push_back({"X-SERVICE-TYPE", {group.service}});
            kind = format_kind(parsed);
        }
        for (std::size_t v = 0; v < group.values.size(); ++v) {
            std::string_view text = group.values[v];
            // A starred label marks the first of its values.
            const bool preferred = take_star(text) || (group.preferred && v == 0);
            Bytes one(text);
            const Bytes one_kind = preferred ? preferred_kind(kind) : kind;
            switch (of) {
                case GroupOf::email: contact.m_emails.push_back({one_kind, std::move(one)}); break;
                case GroupOf::phone: contact.m_phones.push_back({one_kind, std::move(one)}); break;
                case GroupOf::web: contact.change_card().m_urls.push_back({one_kind, std::move(one)}); break;
                case GroupOf::im: contact.change_card().m_impps.push_back({one_kind, std::move(one)}); break;
                case GroupOf::event: {
                    // Events are stored as a birthday or an anniversary. One with another label,
                    // such as "Graduation", becomes an anniversary that carries the label; for a
                    // plain one the class says enough and the label is left empty.
                    const bool birthday = iequals(trim_blanks(label), "birthday");
                    const char* class_name = birthday ? birthday_name : anniversary_name;
                    const bool plain = label.empty() || birthday || iequals(trim_blanks(label), "anniversary");
                    DateTime date;
                    switch (read_table_date(one, date)) {
                        case TableDate::date: add_date_event(contact, class_name, date, plain ? "" : label); break;
                        case TableDate::not_date:
                            kept_date(line, label.empty() ? Bytes("Event") : label, one,
                                      birthday ? "BDAY" : "ANNIVERSARY", contact);
                            break;
                        case TableDate::empty: break;
                    }
                    break;
                }
                // Addresses have returned above; the case just completes the switch.
                case GroupOf::address: break;
            }
        }
    }

    void take_date(std::size_t line, const Bytes& heading, std::string_view value, const char* class_name,
                   std::string_view property, Contact& contact) {
        DateTime date;
        // A cell that is no date still leaves a trace through kept_date, while an empty one leaves
        // neither an event nor a warning.
        switch (read_table_date(value, date)) {
            case TableDate::date: add_date_event(contact, class_name, date); break;
            case TableDate::not_date: kept_date(line, heading, value, property, contact); break;
            case TableDate::empty: break;
        }
    }

    // A date that is none is kept as text, as the vCard reader keeps it.
    void kept_date(std::size_t line, std::string_view heading, std::string_view value, std::string_view property,
                   Contact& contact) {
        // The property is kept in vCard form, so a birthday of "in spring" becomes
        // BDAY;VALUE=text:in spring, and the warning's detail reads Birthday "in spring".
        Bytes kept(property);
        kept += ";VALUE=text:";
        append_escaped(cell_text(value), kept);
        contact.m_kept.push_back(std::move(kept));
        Bytes detail(trim_blanks(heading));
        detail += " \"";
        const Bytes text = cell_text(value);
        // Only the warning is shortened, with dots to show the cut; m_kept has the whole text.
        const std::size_t end = encoding::utf8_cut(text, 40);
        detail += text.substr(0, end);
        detail += end < text.size() ? "...\"" : "\"";
        warn(line, ReadProblem::not_a_date, std::move(detail));
    }

    static void take_groups(std::string_view value, Contact& contact) {
        for (const Bytes& joined : cell_values(value)) {
            // Outlook separates its categories with ';'.
            std::vector<std::string_view> names;
            // The names are views into `joined`, so they are used up within this turn of the loop.
            split_components(joined, ';', names);
            for (std::string_view name : names) {
                name = trim_blanks(name);
                // Compared before the star is taken off, so that just the starred entry is dropped
                // and a group plainly called "myContacts" stays.
                if (name.empty() || name == "* myContacts") continue;
                take_star(name);
                auto& categories = contact.change_card().m_categories;
                const Bytes text = cell_text(name);
                // A group named twice in the row is stored once; the comparison is exact, so
                // "Friends" and "friends" both stay.
                if (std::find(categories.begin(), categories.end(), text) == categories.end())
                    categories.push_back(text);
            }
        }
    }

    static void put_names(NameParts& names, Contact& contact) {
        // When any part has a column of its own, the parts are used as given and the full name
        // goes along in `formatted`. Splitting a full name is for rows that have nothing else.
        if (names.given.empty() && names.family.empty() && names.additional.empty() && names.prefixes.empty() &&
            names.suffixes.empty()) {
            if (names.formatted.empty()) return;
            // A name in one cell, as a display name is: its parts; but an
            // organisation's name is no person's.
            const NameParts split = split_person_name(names.formatted);
            // A row with "Acme Ltd" as both name and company keeps it as the formatted name and
            // gets no given or family name.
            if ((!split.given.empty() || !split.family.empty()) && names.formatted != contact.card().m_org) {
                NameParts whole = split;
                // The name is kept as the cell had it, and not put together again from the parts.
                whole.formatted = names.formatted;
                set_name_parts(contact, whole);
                return;
            }
            contact.change_card().m_formatted_name = names.formatted;
            return;
        }
        set_name_parts(contact, names);
    }

    IReadSink& sink_;
    const ReadOptions& options_;
    Table table_;
};

// Lets the overload that returns a result use the one that writes to a sink. The result is held by
// reference and has to outlive this object; the row's line number is dropped.
class Collect : public IReadSink {
public:
    explicit Collect(ReadResult& result) : result_(result) {}
    void contact(Contact&& contact, std::size_t) override { result_.contacts.push_back(std::move(contact)); }
    void warning(ReadWarning&& warning) override { result_.warnings.push_back(std::move(warning)); }

private:
    ReadResult& result_;
};

}  // namespace

bool looks_like_csv(std::string_view bytes) {
    std::size_t size = bytes.size() < heading_search ? bytes.size() : heading_search;
    // UTF-16 has units of two bytes, and an odd cut would leave half of one at the end. The
    // present limit of 65536 is even already, so this matters if it is changed.
    if (size < bytes.size() && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF"))
        size &= ~std::size_t{1};
    const Bytes text = file_text_as_utf8(bytes.substr(0, size));
    CsvCells cells(text);
    CsvRow row;
    bool unclosed = false;
    while (cells.next(row, unclosed)) {
        // An unclosed heading row ends the search, as it does in Reader::read, and the first row
        // that is not blank decides alone.
        if (unclosed) return false;
        bool blank = true;
        for (const Bytes& cell : row.cells) blank = blank && trim_blanks(cell).empty();
        if (!blank) return recognised(table_of(row.cells));
    }
    return false;
}

void read_csv(std::string_view bytes, IReadSink& sink, const ReadOptions& options) {
    // The reader works on views into this text, so it has to live until read() returns.
    const Bytes text = file_text_as_utf8(bytes);
    Reader(sink, options).read(text);
}

ReadResult read_csv(std::string_view bytes, const ReadOptions& options) {
    ReadResult result;
    Collect collect(result);
    read_csv(bytes, collect, options);
    return result;
}

}  // namespace orv::interchange
