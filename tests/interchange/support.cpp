// SPDX-License-Identifier: MIT
#include "tests/interchange/support.h"

#include <fstream>
#include <iterator>

#include "encoding/base64.h"

namespace orv::test {
using namespace orv::interchange;

// Gives the interchange tests their input and does their comparing. read runs the vCard reader
// with the options of numbered_uids, and round_trip builds on it: it writes a book, reads the
// text, numbers the contacts anew through book_of and writes them again. adr, named_contact and
// make_event fill model objects in one call, and expect_contact checks a contact against an
// Expected, reporting into the running test. A corpus file that cannot be opened is recorded as a
// failure and gives empty bytes, so the test goes on with them.
Bytes corpus_file(std::string_view name) {
    const std::string path = std::string(ORV_VCARD_DATA) + "/" + std::string(name);
    // Binary mode keeps CR LF as it is in the file; text mode would change it on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot open " << path;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ReadOptions numbered_uids() {
    ReadOptions options;
    // The counter is shared and not held by value, so copies of the options continue one count and
    // do not each begin again.
    auto counter = std::make_shared<int>(0);
    options.make_uid = [counter] { return "urn:uuid:test-" + std::to_string(++*counter); };
    return options;
}

// Each call makes new options, so the numbering starts at test-1 for each text.
ReadResult read(std::string_view text) { return read_vcards(text, numbered_uids()); }

// Numbers by position, so the ids of an earlier book are not carried over. The vector is taken by
// value, and its contacts are moved out.
ContactBook book_of(std::vector<Contact> contacts) {
    ContactBook book;
    UnsignedLong id = 0;
    for (Contact& contact : contacts) book[++id] = std::move(contact);
    return book;
}

// The eight parameters have the same type, so the compiler does not notice two that are swapped.
// The second component of ADR, the extended address, is stored in name_or_number.
Address adr(std::string po_box, std::string extended, std::string street, std::string town, std::string state,
            std::string code, std::string country, std::string kind) {
    Address address;
    address.po_box = std::move(po_box);
    address.name_or_number = std::move(extended);
    address.street = std::move(street);
    address.town = std::move(town);
    address.state = std::move(state);
    address.code = std::move(code);
    address.country = std::move(country);
    address.kind = std::move(kind);
    return address;
}

namespace {

// Puts the parts into one string, so that a single comparison shows the whole address when a part
// differs.
std::string describe(const Address& a) {
    return "[" + a.po_box + "|" + a.name_or_number + "|" + a.street + "|" + a.town + "|" + a.state + "|" + a.code +
           "|" + a.country + "|kind " + a.kind + "]";
}

}  // namespace

// Differences in single values are collected with EXPECT, so one run shows several. A list of the
// wrong length ends the comparison by ASSERT, since the loop after it indexes both lists; the
// caller then still continues.
void expect_contact(const Contact& actual, const Expected& expected, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(actual.m_first, expected.first);
    EXPECT_EQ(actual.m_last, expected.last);
    EXPECT_EQ(actual.m_email, expected.email);
    EXPECT_EQ(actual.m_email_kind, expected.email_kind);
    ASSERT_EQ(actual.m_emails.size(), expected.emails.size());
    for (std::size_t i = 0; i < expected.emails.size(); ++i) {
        EXPECT_EQ(actual.m_emails[i].m_address, expected.emails[i].m_address) << "e-mail " << i;
        EXPECT_EQ(actual.m_emails[i].m_kind, expected.emails[i].m_kind) << "e-mail " << i;
    }
    ASSERT_EQ(actual.m_phones.size(), expected.phones.size());
    for (std::size_t i = 0; i < expected.phones.size(); ++i) {
        EXPECT_EQ(actual.m_phones[i].m_number, expected.phones[i].m_number) << "phone " << i;
        EXPECT_EQ(actual.m_phones[i].m_kind, expected.phones[i].m_kind) << "phone " << i;
    }
    ASSERT_EQ(actual.m_addresses.size(), expected.addresses.size());
    for (std::size_t i = 0; i < expected.addresses.size(); ++i)
        EXPECT_EQ(describe(actual.m_addresses[i]), describe(expected.addresses[i])) << "address " << i;
    ASSERT_EQ(actual.m_events.size(), expected.events.size());
    for (std::size_t i = 0; i < expected.events.size(); ++i) {
        const ExpectedEvent& e = expected.events[i];
        // The contact holds its events as IEvent, which has to be cast to reach the date, the kind
        // and the details. The null check stops the comparison before the pointer is used.
        const auto* event = dynamic_cast<const Event*>(actual.m_events[i].get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->class_name(), e.class_name) << "event " << i;
        const DateTime& d = event->m_date;
        // Comparing six numbers at once shows the full time on failure. The parentheses are needed
        // because the commas within the braces would otherwise split the macro's arguments.
        EXPECT_EQ((std::vector<int>{d.year(), d.month(), d.day(), d.hour(), d.minute(), d.second()}),
                  (std::vector<int>{e.year, e.month, e.day, e.hour, e.minute, e.second}))
            << "event " << i;
        // An empty kind in the table stands for the class name, so {"Birthday", 1984, 6, 2}
        // expects the kind "Birthday". An event whose kind is really empty cannot be expressed
        // this way.
        EXPECT_EQ(event->m_event, e.kind.empty() ? e.class_name : e.kind) << "event " << i;
        EXPECT_EQ(event->m_details, e.details) << "event " << i;
    }
    EXPECT_EQ(actual.m_note, expected.note);
    // Most tables give no UID, and the one the reader made up is then left unchecked.
    if (!expected.uid.empty()) {
        EXPECT_EQ(actual.m_uid, expected.uid);
    }
    EXPECT_EQ(actual.card().m_formatted_name, expected.formatted_name);
    // The table holds std::string, so the list is rebuilt as Bytes to compare like with like;
    // order counts.
    EXPECT_EQ(actual.card().m_prefixes, std::vector<Bytes>(expected.prefixes.begin(), expected.prefixes.end()));
    EXPECT_EQ(actual.card().m_additional_names,
              std::vector<Bytes>(expected.additional_names.begin(), expected.additional_names.end()));
    EXPECT_EQ(actual.card().m_suffixes, std::vector<Bytes>(expected.suffixes.begin(), expected.suffixes.end()));
    EXPECT_EQ(actual.card().m_nicknames, std::vector<Bytes>(expected.nicknames.begin(), expected.nicknames.end()));
    EXPECT_EQ(actual.card().m_org, expected.org);
    EXPECT_EQ(actual.card().m_org_units, std::vector<Bytes>(expected.org_units.begin(), expected.org_units.end()));
    EXPECT_EQ(actual.card().m_title, expected.title);
    EXPECT_EQ(actual.card().m_role, expected.role);
    ASSERT_EQ(actual.card().m_urls.size(), expected.urls.size());
    for (std::size_t i = 0; i < expected.urls.size(); ++i) {
        EXPECT_EQ(actual.card().m_urls[i].m_url, expected.urls[i].m_url) << "web address " << i;
        EXPECT_EQ(actual.card().m_urls[i].m_kind, expected.urls[i].m_kind) << "web address " << i;
    }
    EXPECT_EQ(actual.card().m_categories, std::vector<Bytes>(expected.categories.begin(), expected.categories.end()));
    EXPECT_EQ(actual.card().m_photo.m_media_type, expected.photo.media_type);
    // The photo's bytes are compared as base64, which keeps a failure message printable.
    EXPECT_EQ(encoding::base64_encoded(actual.card().m_photo.m_data), expected.photo.base64);
    EXPECT_EQ(actual.card().m_photo.m_uri, expected.photo.uri);
    EXPECT_EQ(actual.card().m_photo.m_kind, expected.photo.kind);
    ASSERT_EQ(actual.card().m_impps.size(), expected.impps.size());
    for (std::size_t i = 0; i < expected.impps.size(); ++i) {
        EXPECT_EQ(actual.card().m_impps[i].m_uri, expected.impps[i].m_uri) << "IM address " << i;
        EXPECT_EQ(actual.card().m_impps[i].m_kind, expected.impps[i].m_kind) << "IM address " << i;
    }
    // The order of the kept lines counts as well. An Expected that names none demands that none
    // were kept.
    EXPECT_EQ(actual.m_kept, expected.kept);
}

Contact named_contact(std::string first, std::string last) {
    Contact contact;
    contact.m_first = std::move(first);
    contact.m_last = std::move(last);
    return contact;
}

// class_name must be one of the four names below: with another one event stays null and is
// dereferenced right after. The date is passed on unchecked, which lets tests ask for days that do
// not exist, such as 29 February 2009.
std::unique_ptr<IEvent> make_event(const std::string& class_name, int year, int month, int day, int hour, int minute,
                                   const std::string& kind, const std::string& details) {
    std::unique_ptr<Event> event;
    if (class_name == "Birthday") event = std::make_unique<Birthday>();
    if (class_name == "Meeting") event = std::make_unique<Meeting>();
    if (class_name == "Gig") event = std::make_unique<Gig>();
    if (class_name == "Anniversary") event = std::make_unique<Anniversary>();
    event->m_date.set_date_time(year, month, day, hour, minute, 0);
    // An empty kind is stored as empty here, unlike in ExpectedEvent, where it stands for the
    // class name.
    event->m_event = kind;
    event->m_details = details;
    return event;
}

std::vector<std::string> warning_texts(const std::vector<ReadWarning>& warnings) {
    std::vector<std::string> texts;
    for (const ReadWarning& warning : warnings) texts.push_back(warning.text());
    return texts;
}

RoundTrip round_trip(const ContactBook& book, VcardVersion version) {
    RoundTrip trip;
    // Keeps the text alone. A test that needs the writer's warnings, for instance about kept lines
    // left out, has to call write_vcards itself.
    trip.first = write_vcards(book, version).text;
    ReadResult again = read(trip.first);
    // Warnings and contacts are moved out of the result separately; again is not used after that.
    trip.warnings = std::move(again.warnings);
    trip.read_back = book_of(std::move(again.contacts));
    // Writes from the contacts just read and not from the original book, so whatever the reader
    // lost or changed shows as a difference from the first text.
    trip.second = write_vcards(trip.read_back, version).text;
    return trip;
}

}  // namespace orv::test
