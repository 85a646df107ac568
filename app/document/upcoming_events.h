// SPDX-License-Identifier: MIT
#pragma once
// Birthdays and anniversaries as dates to come: when each falls next, in
// how many days, and how many years it marks then. A date without a year
// (vCard's --0413) falls every year and marks none.

#include <QDate>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

#include "model/contact_book.h"
#include "model/events.h"

namespace orv::doc {

struct NextOccurrence {
    QDate date;                   // when it falls next, `today` included
    int days = 0;                 // from today: 0 is today
    std::optional<int> years;     // the age turned, the years married; none without a year
    std::optional<int> yearsNow;  // the years completed today (an age); none without a year
};

// Whether the event is a birthday or an anniversary with a valid date.
bool IsYearlyEvent(const orv::IEvent& event);
// When the yearly event falls next, from `today` on; one of 29 February
// falls on 28 February in other years. None for another event or a date
// after today.
std::optional<NextOccurrence> NextOf(const orv::IEvent& event, QDate today);

struct UpcomingEvent {
    quint32 key = 0;
    std::size_t index = 0;  // the event's in the contact
    bool birthday = true;   // else an anniversary
    NextOccurrence next;
};

// The birthdays and anniversaries of the book that fall within `days` days
// from today (0: today only), soonest first, then in id order.
std::vector<UpcomingEvent> UpcomingEvents(const orv::ContactBook& book, QDate today, int days);

}  // namespace orv::doc
