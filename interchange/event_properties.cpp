#include "interchange/event_properties.h"

#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/kept_line.h"

namespace orv::interchange {

namespace {

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (iequals(name, n)) return true;
    return false;
}

}  // namespace

const char* date_property_class(std::string_view name) {
    if (iequals(name, "BDAY")) return birthday_name;
    if (is_one_of(name, {"ANNIVERSARY", "X-ANNIVERSARY", "X-EVOLUTION-ANNIVERSARY"})) return anniversary_name;
    return nullptr;
}

DateReading read_date_property(const ContentLine& line, const ParameterStore& store, std::string_view text) {
    DateReading reading;
    if (trim_blanks(text).empty()) return reading;
    reading.outcome = DateOutcome::kept;
    std::string_view omitted_year;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store.parameters[line.first_parameter + p];
        if (is_encoding_parameter(parameter, store)) continue;
        const std::string_view first = parameter.value_count > 0 ? store.values[parameter.first_value] : "";
        if (iequals(parameter.name, "VALUE")) {
            // VALUE=text says it is no date.
            if (!is_one_of(first, {"date", "date-time", "date-and-or-time"})) return reading;
        } else if (iequals(parameter.name, "X-APPLE-OMIT-YEAR")) {
            omitted_year = first;
        } else {
            return reading;
        }
    }
    const std::optional<DateParts> parts = parse_date(text);
    if (parts) {
        DateParts adjusted = *parts;
        if (omitted_year.size() == 4 && is_digits(omitted_year) &&
            (omitted_year[0] - '0') * 1000 + (omitted_year[1] - '0') * 100 + (omitted_year[2] - '0') * 10 +
                    (omitted_year[3] - '0') ==
                adjusted.year)
            adjusted.year = no_year;
        reading.date = to_date_time(adjusted);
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

std::unique_ptr<Event> make_event_of_class(std::string_view class_name) {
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
