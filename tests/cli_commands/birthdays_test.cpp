// SPDX-License-Identifier: MIT
// The coming birthdays: the window from today, the year's end, 29 February,
// birthdays without a year and ages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/cli/birthdays.h"
#include "model/events.h"

namespace orv::cli {
namespace {

void add_birthday(Contact& contact, int year, int month, int day, int hour = 8) {
    auto event = std::make_unique<Birthday>();
    DateTime date;
    date.set_date_time(year, month, day, hour, 30, 0);
    event->set(date, "");
    contact.m_events.push_back(std::move(event));
}

std::vector<std::string> listed(const ContactBook& book, QDate today, quint32 days) {
    std::vector<std::string> lines;
    for (const ComingBirthday& b : ComingBirthdays(book, today, days))
        lines.push_back(b.date.toString(Qt::ISODate).toStdString() + " " + b.name + " " +
                        (b.age ? std::to_string(*b.age) : "-"));
    return lines;
}

TEST(Birthdays, TwentyNinthOfFebruaryFallsOnTheLastDayOfFebruary) {
    EXPECT_EQ(BirthdayIn(2023, 2, 29), QDate(2023, 2, 28));
    EXPECT_EQ(BirthdayIn(2024, 2, 29), QDate(2024, 2, 29));
    EXPECT_EQ(BirthdayIn(2100, 2, 29), QDate(2100, 2, 28));
    EXPECT_EQ(BirthdayIn(2023, 3, 1), QDate(2023, 3, 1));
}

TEST(Birthdays, ComingOnesInDateOrderWithTheirAge) {
    ContactBook book;
    Contact& ann = book[1] = Contact("Ann", "Lee", "");
    add_birthday(ann, 1990, 1, 2);
    Contact& bob = book[2] = Contact("Bob", "", "");
    add_birthday(bob, 1604, 12, 31);  // no year
    Contact& cid = book[3] = Contact("Cid", "", "");
    add_birthday(cid, 2000, 2, 29);
    Contact& dee = book[4] = Contact("Dee", "", "");
    add_birthday(dee, 1985, 12, 30);
    add_birthday(dee, 2009, 2, 29, 0);  // an invalid date is no birthday
    auto meeting = std::make_unique<Meeting>();
    meeting->set(DateTime(), "");
    dee.m_events.push_back(std::move(meeting));
    Contact& eve = book[5] = Contact("Eve", "", "");
    add_birthday(eve, 2030, 1, 1);  // not born yet
    Contact& abe = book[6] = Contact("Abe", "", "");
    add_birthday(abe, 1970, 12, 30);

    struct Case {
        QDate today;
        quint32 days;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Over the year's end, today included, the window's last day too;
        // one day is ordered by name.
        {QDate(2023, 12, 30),
         3,
         {"2023-12-30 Abe 53", "2023-12-30 Dee 38", "2023-12-31 Bob -", "2024-01-02 Ann Lee 34"}},
        {QDate(2023, 12, 30), 2, {"2023-12-30 Abe 53", "2023-12-30 Dee 38", "2023-12-31 Bob -"}},
        {QDate(2023, 12, 30), 0, {"2023-12-30 Abe 53", "2023-12-30 Dee 38"}},
        {QDate(2023, 12, 31), 0, {"2023-12-31 Bob -"}},
        // A birthday passed this year comes next year.
        {QDate(2024, 1, 3), 30, {}},
        // 29 February: on 28 February in a common year, on the 29th in a leap year.
        {QDate(2023, 2, 27), 2, {"2023-02-28 Cid 23"}},
        {QDate(2024, 2, 28), 0, {}},
        {QDate(2024, 2, 28), 1, {"2024-02-29 Cid 24"}},
        {QDate(2023, 3, 1),
         365,
         {"2023-12-30 Abe 53", "2023-12-30 Dee 38", "2023-12-31 Bob -", "2024-01-02 Ann Lee 34", "2024-02-29 Cid 24"}},
        // Not born yet: first due on the day itself, at 0.
        {QDate(2029, 12, 31), 1, {"2029-12-31 Bob -", "2030-01-01 Eve 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " + " + std::to_string(c.days));
        EXPECT_EQ(listed(book, c.today, c.days), c.lines);
    }
}

}  // namespace
}  // namespace orv::cli
