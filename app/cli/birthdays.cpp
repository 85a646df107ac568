// SPDX-License-Identifier: MIT
#include "app/cli/birthdays.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "app/cli/email_query.h"
#include "interchange/dates.h"
#include "model/events.h"

namespace orv::cli {

// Finds the birthdays that fall within a span of days by moving each valid Birthday event to its
// next occurrence. ComingBirthdays tries this year and then the next through BirthdayIn, which
// gives 29 February a day in common years, and keeps what lies in the span. DateText is separate
// and only formats a day.
QDate BirthdayIn(int year, int month, int day) {
    if (month == 2 && day == 29 && !QDate::isLeapYear(year)) return QDate(year, 2, 28);
    return QDate(year, month, day);
}

std::string DateText(QDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

std::vector<ComingBirthday> ComingBirthdays(const ContactBook& book, QDate today, quint32 days) {
    std::vector<ComingBirthday> coming;
    for (const auto& [id, contact] : book) {
        for (const auto& e : contact.m_events) {
            const auto* birthday = dynamic_cast<const Birthday*>(e.get());
            if (birthday == nullptr || !birthday->m_date.is_valid()) continue;
            const int year = birthday->m_date.year(), month = birthday->m_date.month(), day = birthday->m_date.day();
            const bool yearKnown = year != interchange::no_year;
            QDate due = BirthdayIn(today.year(), month, day);
            // A birthday today is still due today, as only earlier days move on. On 2025-12-30,
            // one on 2 January becomes 2026-01-02, 3 days ahead.
            if (due < today) due = BirthdayIn(today.year() + 1, month, day);
            if (yearKnown && due.year() < year) due = QDate(year, month, day);
            const qint64 ahead = today.daysTo(due);
            if (ahead < 0 || ahead > qint64{days}) continue;
            // The age stays empty when the year is unknown, since subtracting the placeholder year
            // would give a false one.
            ComingBirthday item{due, std::nullopt, DisplayName(contact), id};
            if (yearKnown) item.age = due.year() - year;
            coming.push_back(std::move(item));
        }
    }
    std::stable_sort(coming.begin(), coming.end(), [](const ComingBirthday& a, const ComingBirthday& b) {
        return std::tie(a.date, a.name, a.id) < std::tie(b.date, b.name, b.id);
    });
    return coming;
}

}  // namespace orv::cli
