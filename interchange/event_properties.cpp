// SPDX-License-Identifier: MIT
#include "interchange/event_properties.h"

#include <optional>

#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/kept_line.h"
#include "interchange/parameter_value.h"

namespace orv::interchange {

namespace {

// Carries birthdays, anniversaries and other events between the model and lines of text. On
// reading, date_property_class picks the event class from the property's name and
// read_date_property decides whether the value becomes a date or the line is kept as it is. On
// writing, append_date_event_parameters and append_date_value produce parameters and values that
// read_date_property understands. The zone and a less common anniversary property name travel in
// kept lines of their own, written by append_date_form_lines and found again by find_date_forms.
// make_orv_event builds an event directly from its class name and texts.
bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (iequals(name, n)) return true;
    return false;
}

// These names are shared by reading and writing; changing one makes cards already written fall
// back to kept lines, since read_date_property gives up on a parameter it does not know.
constexpr std::string_view time_parameter = "X-ORV-TIME";
constexpr std::string_view kind_parameter = "X-ORV-KIND";
constexpr std::string_view details_parameter = "X-ORV-DETAILS";

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

// hhmm or hhmmss.
std::optional<TimeOfDay> parse_time_of_day(std::string_view text) {
    // Length and digits are checked first because two() below indexes without a check. "0830"
    // gives 8, 30, 0; "2460" fails the range test.
    if ((text.size() != 4 && text.size() != 6) || !is_digits(text)) return std::nullopt;
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    TimeOfDay time{two(0), two(2), text.size() == 6 ? two(4) : 0};
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

// The decoded values of a parameter, joined by the commas that separated them.
Bytes joined_values(const Parameter& parameter, const ParameterStore& store) {
    // An unquoted comma splits a parameter into values, so a text such as "a,b" may arrive as two
    // and is put together again here.
    Bytes text;
    for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
        if (v > 0) text += ',';
        append_parameter_decoded(store.values[parameter.first_value + v], text);
    }
    return text;
}

void append_parameter(std::string_view name, std::string_view value, Bytes& line) {
    line += ';';
    line.append(name);
    line += '=';
    // An empty value in quotes: some readers drop "NAME=" with nothing after it.
    if (value.empty())
        line += "\"\"";
    else
        append_parameter_encoded(value, line);
}

}  // namespace

// Names match in any case. Null means the property is not a date this code turns into an event.
const char* date_property_class(std::string_view name) {
    if (iequals(name, "BDAY")) return birthday_name;
    if (is_one_of(name, {"ANNIVERSARY", "X-ANNIVERSARY", "X-EVOLUTION-ANNIVERSARY", "X-MS-ANNIVERSARY"}))
        return anniversary_name;
    return nullptr;
}

DateReading read_date_property(const ContentLine& line, const ParameterStore& store, std::string_view text) {
    DateReading reading;
    if (trim_blanks(text).empty()) return reading;
    // From here on an early return means the line is kept whole: a parameter that is unknown,
    // repeated or malformed must not be lost by turning the line into a date. A blank value has
    // returned before this, with the reading untouched.
    reading.outcome = DateOutcome::kept;
    std::string_view omitted_year;
    std::optional<TimeOfDay> time;
    bool has_details = false;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (is_encoding_parameter(parameter, store)) continue;
        // A parameter without values counts as empty text, so a bare VALUE is not among the date
        // types and keeps the line.
        const std::string_view first = parameter.value_count > 0 ? store.values[parameter.first_value] : "";
        if (iequals(parameter.name, "VALUE")) {
            // VALUE=text says it is no date.
            if (!is_one_of(first, {"date", "date-time", "date-and-or-time"})) return reading;
        } else if (iequals(parameter.name, "X-APPLE-OMIT-YEAR")) {
            omitted_year = first;
        } else if (iequals(parameter.name, time_parameter)) {
            // A second time would leave it open which one holds, so the line is kept; the kind and
            // the details are treated alike.
            if (time || parameter.value_count != 1) return reading;
            time = parse_time_of_day(first);
            if (!time) return reading;
        } else if (iequals(parameter.name, kind_parameter)) {
            if (reading.has_kind) return reading;
            // Presence is recorded apart from the text, so that an empty kind differs from no kind
            // at all.
            reading.has_kind = true;
            reading.kind = joined_values(parameter, store);
        } else if (iequals(parameter.name, details_parameter)) {
            if (has_details) return reading;
            has_details = true;
            reading.details = joined_values(parameter, store);
        } else {
            return reading;
        }
    }
    const std::optional<DateParts> parts = parse_date(text);
    if (parts) {
        DateParts adjusted = *parts;
        // The year counts as left out only when the parameter names the very year in the value:
        // with X-APPLE-OMIT-YEAR=1900, 1900-04-12 becomes 1604-04-12, but 1985-04-12 keeps its
        // year.
        if (omitted_year.size() == 4 && is_digits(omitted_year) &&
            (omitted_year[0] - '0') * 1000 + (omitted_year[1] - '0') * 100 + (omitted_year[2] - '0') * 10 +
                    (omitted_year[3] - '0') ==
                adjusted.year)
            adjusted.year = no_year;
        // The parameter's time replaces one in the value: 1990-04-12 with X-ORV-TIME=0830 becomes
        // 08:30:00 on that day. A zone in the value stays.
        if (time) {
            adjusted.hour = time->hour;
            adjusted.minute = time->minute;
            adjusted.second = time->second;
        }
        reading.date = to_date_time(adjusted);
        reading.zone = adjusted.zone;
        // A text can have the right form and still name no real day, such as 1990-02-30; it goes
        // on to the kept outcomes below.
        if (reading.date.is_valid()) {
            reading.outcome = DateOutcome::date;
            return reading;
        }
    }
    // Words ("April 12") say they are text, so that a written card is valid
    // and reads back without a warning; a date form the model cannot hold
    // ("1990", "--04") stays as it is.
    reading.outcome = text.find_first_not_of("0123456789-TZ+:.") == std::string_view::npos ? DateOutcome::kept_not_date
                                                                                           : DateOutcome::kept_as_text;
    return reading;
}

void append_date_event_parameters(const Event& event, std::string_view class_name, Bytes& line) {
    // Written when the kind differs from the class name, even when it is empty. The parameter is
    // then present with an empty value, which read_date_property tells from a missing one through
    // has_kind.
    if (event.m_event != class_name) append_parameter(kind_parameter, event.m_event, line);
    if (!event.m_details.empty()) append_parameter(details_parameter, event.m_details, line);
}

bool date_value_has_time(const DateTime& date, std::string_view zone) {
    // Midnight without a zone counts as a date alone, so a time of 00:00:00 is not written. With a
    // zone the time is needed, because the zone follows it.
    return !zone.empty() || date.hour() != 0 || date.minute() != 0 || date.second() != 0;
}

void append_date_value(const DateTime& date, std::string_view zone, bool version_4, Bytes& out) {
    // Without a year: --MMDD in 4.0, --MM-DD in 3.0, as Google and Nextcloud write it.
    if (date.year() == no_year) {
        out += "--";
        append_padded(static_cast<unsigned>(date.month()), 2, out);
        if (!version_4) out += '-';
        append_padded(static_cast<unsigned>(date.day()), 2, out);
    } else if (version_4) {
        append_basic_date(date, out);
    } else {
        append_extended_date(date, out);
    }
    // The whole value for 08:30 at -0500 is 19900412T083000-0500 in 4.0 and
    // 1990-04-12T08:30:00-05:00 in 3.0.
    if (!date_value_has_time(date, zone)) return;
    if (version_4) {
        append_basic_time(date, out);
        out.append(zone);
    } else {
        append_extended_time(date, out);
        append_extended_zone(zone, out);
    }
}

namespace {

constexpr std::string_view zone_line = "X-ORV-ZONE:";
constexpr std::string_view name_line = "X-ORV-ANNIVERSARY-NAME:";

// The size is tested first, so a text shorter than the start is refused before the comparison.
bool starts_with_no_case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && iequals(text.substr(0, start.size()), start);
}

}  // namespace

void append_date_form_lines(std::string_view class_name, std::string_view property, std::string_view zone,
                            std::vector<Bytes>& kept) {
    // The line holds the class name, a semicolon and the zone in its short form, such as "-0500";
    // find_date_forms splits it at the first semicolon.
    if (!zone.empty()) kept.push_back(Bytes(zone_line) + Bytes(class_name) + ';' + Bytes(zone));
    // The two common names need no line. Another one, such as X-MS-ANNIVERSARY, is noted in
    // capitals so that it can be found again.
    if (class_name == anniversary_name && !iequals(property, "ANNIVERSARY") && !iequals(property, "X-ANNIVERSARY")) {
        Bytes line(name_line);
        append_upper(property, line);
        kept.push_back(std::move(line));
    }
}

bool is_date_form_line(std::string_view kept) {
    return starts_with_no_case(kept, zone_line) || starts_with_no_case(kept, name_line);
}

DateForms find_date_forms(const std::vector<Bytes>& kept) {
    // The first usable line wins for the name and for each zone; later ones are ignored. A
    // malformed line is skipped and does not block a good one after it.
    DateForms forms;
    for (const Bytes& line : kept) {
        if (starts_with_no_case(line, name_line)) {
            const std::string_view name = std::string_view(line).substr(name_line.size());
            // Only a name that is read back as an anniversary.
            if (forms.anniversary_name.empty() && date_property_class(name) == anniversary_name)
                append_upper(name, forms.anniversary_name);
            continue;
        }
        if (!starts_with_no_case(line, zone_line)) continue;
        const std::string_view value = std::string_view(line).substr(zone_line.size());
        const std::size_t semicolon = value.find(';');
        if (semicolon == std::string_view::npos) continue;
        const std::string_view zone = value.substr(semicolon + 1);
        // A zone as parse_date gives it, and nothing else.
        const bool well_formed =
            zone == "Z" || (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-') && is_digits(zone.substr(1)));
        if (!well_formed) continue;
        // The class name must match exactly, unlike the start of the line, where case does not
        // matter. Another class has no target and its zone is dropped.
        const std::string_view class_name = value.substr(0, semicolon);
        Bytes* target = class_name == birthday_name      ? &forms.birthday_zone
                        : class_name == anniversary_name ? &forms.anniversary_zone
                                                         : nullptr;
        if (target != nullptr && target->empty()) target->assign(zone);
    }
    return forms;
}

std::unique_ptr<Event> make_event_of_class(std::string_view class_name) {
    // Class names are compared exactly; an unknown one gives null, which make_orv_event passes on
    // to its caller.
    if (class_name == birthday_name) return std::make_unique<Birthday>();
    if (class_name == meeting_name) return std::make_unique<Meeting>();
    if (class_name == gig_name) return std::make_unique<Gig>();
    if (class_name == anniversary_name) return std::make_unique<Anniversary>();
    return nullptr;
}

std::unique_ptr<Event> make_orv_event(std::string_view class_name, std::string_view kind, std::string_view moment,
                                      std::string_view details) {
    auto event = make_event_of_class(class_name);
    if (event == nullptr) return nullptr;
    // An empty moment is allowed and gives an event with all date parts set to -1. A moment that
    // is given has to parse and be a real date, or no event is made, so a bad text is not mistaken
    // for a missing one.
    if (moment.empty()) {
        event->m_date.set_date_time(-1, -1, -1, -1, -1, -1);
    } else {
        const std::optional<DateParts> parts = parse_date(moment);
        if (!parts) return nullptr;
        event->m_date = to_date_time(*parts);
        if (!event->m_date.is_valid()) return nullptr;
    }
    event->m_event.assign(kind);
    event->m_details.assign(details);
    return event;
}

}  // namespace orv::interchange
