// SPDX-License-Identifier: MIT
#pragma once
// The contacts' events as one iCalendar object (RFC 5545): a VCALENDAR with
// one VEVENT per event. Birthdays and anniversaries are yearly all-day
// events; every other event starts at its moment in floating local time and
// has no length. Event UIDs stay the same from one export to the next.

#include <vector>

#include "interchange/vcard_writer.h"
#include "model/contact_book.h"
#include "model/date_time.h"

namespace orv::interchange {

// `now` is the time of the export in UTC (DTSTAMP); see utc_now(). Events
// with an invalid date are left out with a warning.
WrittenText write_calendar(const ContactBook& book, const DateTime& now);
WrittenText write_calendar(const ContactBook& book, const std::vector<UnsignedLong>& ids, const DateTime& now);

// The current time in UTC to the second.
DateTime utc_now();

}  // namespace orv::interchange
