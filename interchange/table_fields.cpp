// SPDX-License-Identifier: MIT
#include "interchange/table_fields.h"

#include <string>

#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/event_properties.h"
#include "interchange/kind.h"
#include "interchange/street_line.h"

namespace orv::interchange {

namespace {

// Translates between the cells of a table and the parts of a contact. Kinds go from label to kind
// text and back through one table of Google's labels, with parse_kind and format_kind handling the
// structure of a kind. Dates in their several spellings all end in to_date_time, and the validity
// of its result decides between date and not_date. For house numbers the rule of
// number_follows_street says at which end of the street to look. No state is kept between calls.
struct LabelKind {
    std::string_view label;
    std::string_view kind;
};

// Google's labels that are vCard types.
constexpr LabelKind google_labels[] = {
    {"Mobile", "cell"}, {"Home", "home"},   {"Work", "work"}, {"Home Fax", "home,fax"}, {"Work Fax", "work,fax"},
    {"Fax", "fax"},     {"Pager", "pager"}, {"Main", "main"}, {"Other", "other"},
};

bool all_digits(std::string_view text, std::size_t size) { return text.size() == size && is_digits(text); }

// Checks neither for other characters nor for overflow; the callers pass at most four digits,
// already tested.
int number_of(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// A number of one to `most` digits.
std::optional<int> small_number(std::string_view text, std::size_t most) {
    // Blanks go before the size is checked, so " 3 " counts as one digit.
    text = trim_blanks(text);
    if (text.empty() || text.size() > most || !is_digits(text)) return std::nullopt;
    return number_of(text);
}

// The ranges of month and day are not looked at here; is_valid on the converted date decides.
// `date` is overwritten even when the answer is not_date.
TableDate from_parts(int year, int month, int day, DateTime& date) {
    DateParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    date = to_date_time(parts);
    return date.is_valid() ? TableDate::date : TableDate::not_date;
}

}  // namespace

// The table is asked first, so "Work Fax" becomes work,fax. A plain list of types then passes
// through unchanged, and only what is left becomes the label of a new kind.
Bytes kind_of_label(std::string_view label) {
    label = trim_blanks(label);
    for (const LabelKind& known : google_labels)
        if (iequals(label, known.label)) return Bytes(known.kind);
    if (is_plain_type_list(label)) return Bytes(label);
    Kind kind;
    kind.set_label(label);
    return format_kind(kind);
}

// The preference is taken off first, since a "pref" among the types would keep the joined text
// from matching the table. The match is on the whole text in its order: home, fax gives "Home
// Fax", but fax, home comes back as "fax,home".
Bytes label_of_kind(std::string_view text) {
    Kind kind = parse_kind(kind_without_preference(text));
    if (!kind.label.empty()) return kind.label;
    Bytes types;
    for (const Bytes& type : kind.types) types += (types.empty() ? "" : ",") + type;
    for (const LabelKind& known : google_labels)
        if (types == known.kind) return Bytes(known.label);
    return types;
}

// A kind already preferred comes back as it was, so no second PREF is added.
Bytes preferred_kind(std::string_view text) {
    Kind kind = parse_kind(text);
    if (kind.is_preferred()) return Bytes(text);
    kind.parameters.push_back({"PREF", {"1"}});
    return format_kind(kind);
}

// A kind without a preference is returned untouched, not parsed and formatted anew. Otherwise both
// forms are removed, as a kind may carry the type and the parameter together.
Bytes kind_without_preference(std::string_view text) {
    Kind kind = parse_kind(text);
    if (!kind.is_preferred()) return Bytes(text);
    std::erase_if(kind.types, [](const Bytes& type) { return type == "pref"; });
    std::erase_if(kind.parameters, [](const KindParameter& parameter) { return parameter.name == "PREF"; });
    return format_kind(kind);
}

std::vector<Bytes> cell_values(std::string_view cell) {
    std::vector<Bytes> values;
    constexpr std::string_view joiner = " ::: ";
    // `at` may equal the size, when the cell ends in a joiner; substr allows that and the empty
    // value is skipped. After the last value `at` lies past the size, which ends the loop.
    for (std::size_t at = 0; at <= cell.size();) {
        std::size_t end = cell.find(joiner, at);
        if (end == std::string_view::npos) end = cell.size();
        const std::string_view value = trim_blanks(cell.substr(at, end - at));
        if (!value.empty()) values.emplace_back(value);
        at = end + joiner.size();
    }
    return values;
}

TableDate read_table_date(std::string_view text, DateTime& date) {
    text = trim_blanks(text);
    if (text.empty() || text == "0/0/00" || text == "0/0/0000") return TableDate::empty;
    // A date with a time is not taken here and goes on to the slash form below.
    if (const std::optional<DateParts> parts = parse_date(text); parts && !parts->has_time) {
        date = to_date_time(*parts);
        return date.is_valid() ? TableDate::date : TableDate::not_date;
    }
    const std::size_t first = text.find('/');
    // Without a first slash `second` is npos as well, so one test covers both missing slashes.
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return TableDate::not_date;
    // For "3/14/1979" the slashes are at 1 and 4, giving month 3, day 14 and year 1979. The year
    // must have four digits.
    const std::optional<int> month = small_number(text.substr(0, first), 2);
    const std::optional<int> day = small_number(text.substr(first + 1, second - first - 1), 2);
    const std::string_view year = trim_blanks(text.substr(second + 1));
    if (!month || !day || !all_digits(year, 4)) return TableDate::not_date;
    return from_parts(number_of(year), *month, *day, date);
}

// Only three blank columns count as empty, and `date` is then left alone. A missing month or day
// makes it not_date, while a missing year becomes no_year.
TableDate read_date_parts(std::string_view year, std::string_view month, std::string_view day, DateTime& date) {
    year = trim_blanks(year);
    if (year.empty() && trim_blanks(month).empty() && trim_blanks(day).empty()) return TableDate::empty;
    const std::optional<int> m = small_number(month, 2);
    const std::optional<int> d = small_number(day, 2);
    if (!m || !d || (!year.empty() && !all_digits(year, 4))) return TableDate::not_date;
    return from_parts(year.empty() ? no_year : number_of(year), *m, *d, date);
}

void add_date_event(Contact& contact, const char* class_name, const DateTime& date, std::string_view kind) {
    auto event = make_event_of_class(class_name);
    event->m_date = date;
    event->m_event = kind.empty() ? Bytes(class_name) : Bytes(kind);
    contact.m_events.push_back(std::move(event));
}

void take_house_number(Address& address) {
    if (!address.name_or_number.empty()) return;
    // The number stands in the street's first line; the others are more of
    // the address ("Flat 3").
    const std::string_view street = address.street;
    const std::size_t break_at = street.find('\n');
    const std::string_view line = street.substr(0, break_at);
    const std::string_view rest = break_at == std::string_view::npos ? std::string_view() : street.substr(break_at);
    const bool after = number_follows_street(address.country);
    // The last space where the number follows, so that "Am Alten Markt 5" gives 5; the first space
    // otherwise.
    const std::size_t space = after ? line.rfind(' ') : line.find(' ');
    if (space == std::string_view::npos) return;
    const std::string_view number = after ? line.substr(space + 1) : line.substr(0, space);
    if (!is_house_number(number)) return;
    const std::optional<Bytes> without = street_without_number(line, number, address.country);
    if (!without || without->empty()) return;
    // `number` and `rest` are views into address.street: the number is copied out before the
    // street changes, and the new street is built in full before it replaces the old.
    address.name_or_number = Bytes(number);
    address.street = *without + Bytes(rest);
}

// Bytes are compared as unsigned, so those of UTF-8 from 0x80 up are kept. CR LF and a lone CR
// each become one "\n", and 0x7F needs its own test because it passes the one for 0x20.
Bytes cell_text(std::string_view text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') {
            if (c != 0x7F) out += c;
        }
    }
    return out;
}

}  // namespace orv::interchange
