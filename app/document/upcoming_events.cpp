// SPDX-License-Identifier: MIT
#include "app/document/upcoming_events.h"

#include <algorithm>
#include <string_view>

#include "interchange/dates.h"

namespace orv::doc {

namespace {

// The one test of what counts as yearly, shared by IsYearlyEvent and NextOf. The result points
// into `event`, so it lives no longer than that does.
const orv::Event* YearlyEvent(const orv::IEvent& event) {
    const std::string_view name = event.class_name();
    if (name != orv::birthday_name && name != orv::anniversary_name) return nullptr;
    const auto* dated = dynamic_cast<const orv::Event*>(&event);
    return dated && dated->m_date.is_valid() ? dated : nullptr;
}

// The day in `year`, 29 February on the 28th where the year has none.
QDate InYear(int year, int month, int day) {
    if (month == 2 && day == 29 && !QDate::isLeapYear(year)) day = 28;
    return QDate(year, month, day);
}

}  // namespace

bool IsYearlyEvent(const orv::IEvent& event) { return YearlyEvent(event) != nullptr; }

std::optional<NextOccurrence> NextOf(const orv::IEvent& event, QDate today) {
    const orv::Event* dated = YearlyEvent(event);
    if (!dated || !today.isValid()) return std::nullopt;
    const int year = int(dated->m_date.year());
    const int month = int(dated->m_date.month());
    const int day = int(dated->m_date.day());
    // Without a year, the placeholder must stay out of the future-date test and the year counts
    // below.
    const bool hasYear = year != interchange::no_year;
    if (hasYear && QDate(year, month, day) > today) return std::nullopt;
    NextOccurrence next;
    next.date = InYear(today.year(), month, day);
    // Built anew rather than by adding a year, because 29 February may move: on 1 March 2027 this
    // year's day, 28 February, has passed, and the next is 29 February 2028.
    if (next.date < today) next.date = InYear(today.year() + 1, month, day);
    next.days = int(today.daysTo(next.date));
    if (hasYear) {
        next.years = next.date.year() - year;
        // For 13 April 1990 seen on 10 April 2025, `days` is 3, `years` 35 and `yearsNow` 34; on
        // the day itself both are 35.
        next.yearsNow = next.days == 0 ? *next.years : *next.years - 1;
    }
    return next;
}

std::vector<UpcomingEvent> UpcomingEvents(const orv::ContactBook& book, QDate today, int days) {
    std::vector<UpcomingEvent> found;
    for (const auto& [key, contact] : book)
        for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
            const orv::IEvent& event = *contact.m_events[i];
            const std::optional<NextOccurrence> next = NextOf(event, today);
            // `next->days` is never negative, so a negative `days` finds nothing.
            if (!next || next->days > days) continue;
            // NextOf lets only birthdays and anniversaries through, so a false flag means an
            // anniversary.
            found.push_back({quint32(key), i, std::string_view(event.class_name()) == orv::birthday_name, *next});
        }
    // Stable, so events on the same day keep the order of the book and, within a contact, of its
    // events.
    std::stable_sort(found.begin(), found.end(),
                     [](const UpcomingEvent& a, const UpcomingEvent& b) { return a.next.days < b.next.days; });
    return found;
}

}  // namespace orv::doc
