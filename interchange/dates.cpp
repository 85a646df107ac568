// SPDX-License-Identifier: MIT
#include "interchange/dates.h"

#include "interchange/ascii.h"

namespace orv::interchange {

namespace {

// Reads `count` digits at `at`; -1 when they are not there.
int digits_at(std::string_view text, std::size_t at, std::size_t count) {
    // Checked before the loop, so callers may ask at or past the end of the text and get -1
    // instead of testing the length themselves.
    if (at + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!is_digit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A time after the 'T': hh, hhmm, hhmmss or with colons, then an optional
// fraction and zone.
bool parse_time(std::string_view text, DateParts& parts) {
    std::size_t i = 0;
    const int hour = digits_at(text, i, 2);
    if (hour < 0) return false;
    i += 2;
    int minute = 0, second = 0;
    // The first separator settles the form for the seconds as well: 08:30:00 and 083000 pass,
    // while 0830:00 stops after the minute and fails at the end, where text is left over.
    const bool colons = i < text.size() && text[i] == ':';
    if (i < text.size() && (colons || is_digit(text[i]))) {
        i += colons;
        minute = digits_at(text, i, 2);
        if (minute < 0) return false;
        i += 2;
        if (i < text.size() && (colons ? text[i] == ':' : is_digit(text[i]))) {
            i += colons;
            second = digits_at(text, i, 2);
            if (second < 0) return false;
            i += 2;
        }
    }
    // A fraction needs at least one digit. It is stepped over and not rounded, so 083000.9 stays
    // 08:30:00.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        if (i == text.size() || !is_digit(text[i])) return false;
        while (i < text.size() && is_digit(text[i])) ++i;
    }
    Bytes zone;
    if (i < text.size() && (text[i] == 'Z' || text[i] == 'z')) {
        ++i;
        zone = "Z";
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // The zone is gathered without its colon and always with minutes, so "-05:00", "-0500" and
        // "-05" all become "-0500", the five characters append_extended_zone expects.
        zone += text[i];
        ++i;
        if (digits_at(text, i, 2) < 0) return false;
        zone.append(text.substr(i, 2));
        i += 2;
        if (i < text.size() && text[i] == ':') ++i;
        if (i < text.size()) {
            if (digits_at(text, i, 2) < 0) return false;
            zone.append(text.substr(i, 2));
            i += 2;
        } else {
            zone += "00";
        }
    }
    // Nothing may follow the zone. The parts are filled in after this check, so a failed parse
    // leaves them untouched.
    if (i != text.size()) return false;
    parts.zone = std::move(zone);
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    parts.has_time = true;
    return true;
}

}  // namespace

std::optional<DateParts> parse_date(std::string_view text) {
    text = trim_blanks(text);
    DateParts parts;
    std::size_t i = 0;
    const bool without_year = text.substr(0, 2) == "--";
    if (without_year) {
        parts.year = no_year;
        i = 2;
    } else {
        parts.year = digits_at(text, 0, 4);
        if (parts.year < 0) return std::nullopt;
        i = 4;
    }
    // 1990-04-12 has both dashes, --04-12 only the second.
    const bool dash_before_month = !without_year && i < text.size() && text[i] == '-';
    i += dash_before_month;
    parts.month = digits_at(text, i, 2);
    if (parts.month < 0) return std::nullopt;
    i += 2;
    const bool dash_before_day = i < text.size() && text[i] == '-';
    // With a year, the dashes are both there or both missing: 1990-0412 and 199004-12 are refused.
    // Without one, --0412 and --04-12 both pass.
    if (!without_year && dash_before_month != dash_before_day) return std::nullopt;
    i += dash_before_day;
    parts.day = digits_at(text, i, 2);
    // This also refuses a text that ends too early, such as "--04" or "1990-04".
    if (parts.day < 0) return std::nullopt;
    i += 2;
    if (i == text.size()) return parts;
    if (text[i] != 'T' && text[i] != 't') return std::nullopt;
    if (!parse_time(text.substr(i + 1), parts)) return std::nullopt;
    return parts;
}

DateTime to_date_time(const DateParts& parts) {
    DateTime date;
    // parse_date checks digits and not ranges, so a month of 13 gets this far; callers have to ask
    // the result for is_valid(). The zone is not carried over, and a text without a year arrives
    // as 1604, a leap year, so that --02-29 is a real day.
    date.set_date_time(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
    return date;
}

void append_basic_date(const DateTime& date, Bytes& out) {
    // The casts turn a negative part into a huge number, so the date should be valid. A date
    // without a year is written as 1604 here; callers that want dashes must test for no_year
    // first.
    append_padded(static_cast<unsigned>(date.year()), 4, out);
    append_padded(static_cast<unsigned>(date.month()), 2, out);
    append_padded(static_cast<unsigned>(date.day()), 2, out);
}

void append_extended_date(const DateTime& date, Bytes& out) {
    append_padded(static_cast<unsigned>(date.year()), 4, out);
    out += '-';
    append_padded(static_cast<unsigned>(date.month()), 2, out);
    out += '-';
    append_padded(static_cast<unsigned>(date.day()), 2, out);
}

void append_basic_date_time(const DateTime& date, Bytes& out) {
    append_basic_date(date, out);
    // The zone is left to the caller, as DateTime parts hold none here.
    append_basic_time(date, out);
}

void append_basic_time(const DateTime& date, Bytes& out) {
    out += 'T';
    append_padded(static_cast<unsigned>(date.hour()), 2, out);
    append_padded(static_cast<unsigned>(date.minute()), 2, out);
    append_padded(static_cast<unsigned>(date.second()), 2, out);
}

void append_extended_time(const DateTime& date, Bytes& out) {
    out += 'T';
    append_padded(static_cast<unsigned>(date.hour()), 2, out);
    out += ':';
    append_padded(static_cast<unsigned>(date.minute()), 2, out);
    out += ':';
    append_padded(static_cast<unsigned>(date.second()), 2, out);
}

void append_extended_zone(std::string_view zone, Bytes& out) {
    // Five characters are a sign and four digits: "-0500" becomes "-05:00". "Z" and an empty zone
    // pass unchanged.
    if (zone.size() != 5) {
        out.append(zone);
        return;
    }
    out.append(zone.substr(0, 3));
    out += ':';
    out.append(zone.substr(3));
}

}  // namespace orv::interchange
