// SPDX-License-Identifier: MIT
#pragma once
// `orv birthdays`: the birthdays to come, from the contacts' Birthday events.
// A birthday on 29 February falls on 28 February in other years, as the
// iCalendar export has it (the last day of February). The year 1604 stands
// for a birthday whose year is not known: it has no age.

#include <QDate>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

#include "model/contact_book.h"

namespace orv::cli {

struct ComingBirthday {
    QDate date;              // the day it falls on
    std::optional<int> age;  // the age reached that day, when the year is known
    std::string name;        // DisplayName, UTF-8
    quint32 id = 0;
};

// The day a birthday on month/day falls on in `year`.
QDate BirthdayIn(int year, int month, int day);

// The day as YYYY-MM-DD, the year with more digits past 9999 (for which
// Qt's ISO text is empty).
std::string DateText(QDate date);

// Every birthday falling from `today` to `days` days after it, both
// included, in date order (then by name, then by id). A birthday whose year
// lies ahead is first due on that date itself, at age 0.
std::vector<ComingBirthday> ComingBirthdays(const ContactBook& book, QDate today, quint32 days);

}  // namespace orv::cli
