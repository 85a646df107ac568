// SPDX-License-Identifier: MIT
#pragma once
// Date and time texts of vCard (RFC 6350 4.3, RFC 2426) and iCalendar
// (RFC 5545 3.3.4, 3.3.5). A date without a year is held as year 1604, as
// Apple does: a leap year long before any real birthday in a contact book.

#include <optional>
#include <string_view>

#include "model/date_time.h"
#include "serialization/types.h"

namespace orv::interchange {

inline constexpr int no_year = 1604;

struct DateParts {
    int year = 0;  // no_year when the text has none
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool has_time = false;
    Bytes zone;  // "Z", "-0500", "+0530", or empty when the time has none
};

// 19900412, 1990-04-12, --0412, --04-12, each optionally followed by a time
// (T083000, T08:30:00, T0830, with a fraction, which is ignored, and Z or an
// offset, which is the zone; the time is the local clock reading). Nothing
// else: a year alone, a month alone or a time alone are not dates of an
// event.
std::optional<DateParts> parse_date(std::string_view text);

// The parts as a DateTime; invalid when they do not name a real moment.
DateTime to_date_time(const DateParts& parts);

// 19900412 / 1990-04-12 / 19900412T083000.
void append_basic_date(const DateTime& date, Bytes& out);
void append_extended_date(const DateTime& date, Bytes& out);
void append_basic_date_time(const DateTime& date, Bytes& out);
// T083000 / T08:30:00.
void append_basic_time(const DateTime& date, Bytes& out);
void append_extended_time(const DateTime& date, Bytes& out);
// A zone as parse_date gives it, in the extended form: "Z", "-05:00".
void append_extended_zone(std::string_view zone, Bytes& out);

}  // namespace orv::interchange
