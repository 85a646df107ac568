// SPDX-License-Identifier: MIT
// The iCalendar export: the whole text of a small book, event UIDs that stay
// put, events left out with a warning, and selections.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/icalendar_writer.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

DateTime moment(int year, int month, int day, int hour, int minute, int second) {
    DateTime when;
    when.set_date_time(year, month, day, hour, minute, second);
    return when;
}

// Handed to the writer in place of the clock, so the expected text can hold a fixed stamp,
// DTSTAMP:20240506T070809Z. The parts after the year all differ and have one digit, so swapped
// parts or lost zero padding would show.
const DateTime now = moment(2024, 5, 6, 7, 8, 9);

// Gives a fresh book by value, so a test can add to its copy without touching the others. Contact
// 3 has three events, contact 5 has two and contact 6 none; contact 6 must leave neither an event
// nor a warning in the export.
ContactBook small_book() {
    Contact ann = named_contact("Ann", "Lee");
    ann.m_uid = "urn:uuid:0e9c2a54-7d8e-4f0b-9a3c-5b1d2e3f4a5b";
    ann.m_events.push_back(make_event("Birthday", 1990, 4, 12, 0, 0, "Birthday", ""));
    ann.m_events.push_back(make_event("Meeting", 2024, 3, 1, 8, 30, "Meeting", "bring the slides, all; of them"));
    // 2009 is no leap year and has no 29 February, so this event is the source of the one warning.
    ann.m_events.push_back(make_event("Gig", 2009, 2, 29, 20, 0, "Gig", "never happens"));
    Contact bob = named_contact("Bob", "Stone");
    // 1992 does have a 29 February. The expected rule is BYMONTH=2;BYMONTHDAY=-1, the last day of
    // February, so the birthday also recurs in years without a 29th.
    bob.m_events.push_back(make_event("Birthday", 1992, 2, 29, 0, 0, "Birthday", ""));
    // The type and the label differ here, which shows that the summary takes the label: "Wedding:
    // Bob Stone".
    bob.m_events.push_back(make_event("Anniversary", 1604, 6, 1, 0, 0, "Wedding", ""));
    ContactBook book;
    book[3] = std::move(ann);
    book[5] = std::move(bob);
    book[6] = named_contact("No", "Events");
    return book;
}

// The text with each UID line's value replaced by "*", and the UIDs.
Bytes masked(const Bytes& text, std::vector<Bytes>* uids = nullptr) {
    Bytes result;
    for (std::size_t start = 0; start < text.size();) {
        // The end is two past the start of the CRLF found, so the last line of the text must end
        // in CRLF too.
        const std::size_t end = text.find("\r\n", start) + 2;
        const Bytes line = text.substr(start, end - start);
        if (line.rfind("UID:", 0) == 0) {
            result += "UID:*\r\n";
            // Drops the four characters of "UID:" and the two of CRLF: a line of 42 bytes gives a
            // UID of 36.
            if (uids != nullptr) uids->push_back(line.substr(4, line.size() - 6));
        } else {
            result += line;
        }
        start = end;
    }
    return result;
}

Bytes crlf(const std::string& lines) {
    Bytes text;
    for (const char c : lines) text += c == '\n' ? Bytes("\r\n") : Bytes(1, c);
    return text;
}

TEST(Calendar, WholeText) {
    const WrittenText written = write_calendar(small_book(), now);
    EXPECT_EQ(masked(written.text), crlf("BEGIN:VCALENDAR\n"
                                         "VERSION:2.0\n"
                                         "PRODID:-//orv//orv//EN\n"
                                         "CALSCALE:GREGORIAN\n"
                                         "BEGIN:VEVENT\n"
                                         "UID:*\n"
                                         "DTSTAMP:20240506T070809Z\n"
                                         "DTSTART;VALUE=DATE:19900412\n"
                                         "RRULE:FREQ=YEARLY\n"
                                         "SUMMARY:Birthday: Ann Lee\n"
                                         "END:VEVENT\n"
                                         "BEGIN:VEVENT\n"
                                         "UID:*\n"
                                         "DTSTAMP:20240506T070809Z\n"
                                         "DTSTART:20240301T083000\n"
                                         "SUMMARY:Meeting: Ann Lee\n"
                                         "DESCRIPTION:bring the slides\\, all\\; of them\n"
                                         "END:VEVENT\n"
                                         "BEGIN:VEVENT\n"
                                         "UID:*\n"
                                         "DTSTAMP:20240506T070809Z\n"
                                         "DTSTART;VALUE=DATE:19920229\n"
                                         "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\n"
                                         "SUMMARY:Birthday: Bob Stone\n"
                                         "END:VEVENT\n"
                                         "BEGIN:VEVENT\n"
                                         "UID:*\n"
                                         "DTSTAMP:20240506T070809Z\n"
                                         "DTSTART;VALUE=DATE:16040601\n"
                                         "RRULE:FREQ=YEARLY\n"
                                         "SUMMARY:Wedding: Bob Stone\n"
                                         "END:VEVENT\n"
                                         "END:VCALENDAR\n"));
    ASSERT_EQ(written.warnings.size(), 1u);
    EXPECT_EQ(written.warnings[0].contact_id, 3u);
    EXPECT_EQ(written.warnings[0].text, "contact 3 (Ann Lee): the event \"Gig\" has an invalid date and was left out");
}

TEST(Calendar, EventUidsStayTheSameFromOneExportToTheNext) {
    std::vector<Bytes> first, again, grown;
    masked(write_calendar(small_book(), now).text, &first);
    // A different export time changes DTSTAMP but must not change a UID.
    masked(write_calendar(small_book(), moment(2025, 1, 1, 0, 0, 0)).text, &again);
    EXPECT_EQ(again, first);
    // Two events of contact 3 and two of contact 5; the invalid one yields no UID.
    ASSERT_EQ(first.size(), 4u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // 36 is the length of a UUID in its usual form with hyphens, without the "urn:uuid:"
        // prefix.
        EXPECT_EQ(first[i].size(), 36u) << first[i];
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(first[i], first[j]);
    }
    // A new contact and a new event at the end leave the others alone.
    ContactBook book = small_book();
    // Events are expected in order of contact ID, so contact 1 puts its UID at grown[0], and the
    // event added at the end of contact 5 goes to grown[5]. The four in between must equal the old
    // list, which fails if a UID depends on an event's place in the whole export.
    book[1] = named_contact("New", "Person");
    book[1].m_events.push_back(make_event("Meeting", 2024, 1, 1, 9, 0, "Meeting", ""));
    book[5].m_events.push_back(make_event("Gig", 2024, 7, 1, 20, 0, "Gig", ""));
    masked(write_calendar(book, now).text, &grown);
    ASSERT_EQ(grown.size(), 6u);
    EXPECT_EQ(std::vector<Bytes>(grown.begin() + 1, grown.begin() + 5), first);
}

TEST(Calendar, SelectionAndMissingIds) {
    // Contact 3 is not selected, so its invalid event gives no warning; the one expected comes
    // from ID 8, which the book lacks.
    const WrittenText written = write_calendar(small_book(), {5, 8}, now);
    EXPECT_EQ(written.text.find("Ann Lee"), Bytes::npos);
    EXPECT_NE(written.text.find("SUMMARY:Birthday: Bob Stone"), Bytes::npos);
    ASSERT_EQ(written.warnings.size(), 1u);
    EXPECT_EQ(written.warnings[0].text, "there is no contact 8");
}

TEST(Calendar, EmptyBookIsAnEmptyCalendar) {
    EXPECT_EQ(write_calendar(ContactBook(), now).text,
              crlf("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//orv//orv//EN\nCALSCALE:GREGORIAN\nEND:VCALENDAR\n"));
}

TEST(Calendar, LongSummariesAreFoldedAndNamesConverted) {
    ContactBook book;
    // The name comes in with the single byte FC and is expected with the two UTF-8 bytes of ü.
    // Counted so, "SUMMARY:Meeting: Jürgen " is 25 octets, and 50 of the 80 x fill the line to the
    // 75 octets iCalendar allows before a fold; the other 30 follow after CRLF and a space.
    book[1] = named_contact("J\xFCrgen", std::string(80, 'x'));
    book[1].m_events.push_back(make_event("Meeting", 2024, 1, 1, 9, 0, "Meeting", "line one\nline two"));
    const Bytes text = write_calendar(book, now).text;
    EXPECT_NE(text.find("SUMMARY:Meeting: Jürgen " + std::string(50, 'x') + "\r\n " + std::string(30, 'x') + "\r\n"),
              Bytes::npos)
        << text;
    EXPECT_NE(text.find("DESCRIPTION:line one\\nline two\r\n"), Bytes::npos);
}

TEST(Calendar, UtcNowIsAValidMoment) { EXPECT_TRUE(utc_now().is_valid()); }

}  // namespace
}  // namespace orv::test
