// SPDX-License-Identifier: MIT
// Finding the contacts that look like one person: which signs count, how
// groups form through shared signs, and what an import is told.

#include <gtest/gtest.h>

#include "app/document/duplicates.h"
#include "tests/support/print_qt.h"

using namespace orv::doc;

namespace orv::test {
namespace {

orv::Contact named(const char* first, const char* last) { return orv::Contact(first, last, ""); }

orv::Contact with_phone(const char* number) {
    // No name and no e-mail, so the number is the one sign that can link this contact to another.
    orv::Contact contact("", "", "");
    contact.m_phones.push_back({"cell", number});
    return contact;
}

orv::Contact with_fn(const char* formatted) {
    orv::Contact contact;
    // First and last name stay empty, so a match by name has to come through the formatted name.
    contact.change_card().m_formatted_name = formatted;
    return contact;
}

// Two contacts, and whether they are a group and by what.
TEST(DuplicatesTest, SignsThatMakeTwoContactsOneGroup) {
    struct Case {
        const char* what;
        orv::Contact a, b;
        // In the order FindDuplicates gives them, as the comparison below is sensitive to it. Each
        // text has the spelling of a, the contact with the lower key.
        std::vector<QString> signs;  // none: no group
    };
    orv::Contact uid_a = named("Ann", "Lee"), uid_b = named("Bob", "Ray");
    uid_a.m_uid = uid_b.m_uid = "urn:uuid:1";
    // The surname differs from the other contact's and m_email is empty, so the match has to come
    // from the further address.
    orv::Contact second_email("Ann", "Kerr", "");
    second_email.m_emails.push_back({"work", "ANN@Example.org"});
    orv::Contact phone_and_name = with_phone("07700 900123"), phone_and_name_too = with_phone("+44 7700 900123");
    phone_and_name.m_first = "Zoë";
    phone_and_name_too.m_first = "zoe";
    // The phone cases, but for the extension, share the last nine digits, 700900123. That joins
    // two numbers when one has a country code, written +44 or 0044, and the other starts with 0.
    // It does not when both have codes that differ (44 and 33), nor between two national numbers
    // (07700 and 17700).
    const Case cases[] = {
        {"the same UID", uid_a, uid_b, {"UID urn:uuid:1"}},
        {"an e-mail equal but for case, a further one too",
         orv::Contact("Ann", "Lee", "ann@example.org"),
         second_email,
         {"e-mail ann@example.org"}},
        {"e-mail addresses that differ",
         orv::Contact("Ann", "Lee", "ann@example.org"),
         orv::Contact("Bob", "Ray", "ann@example.com"),
         {}},
        {"a phone in other spacing",
         with_phone("+44 7700 900123"),
         with_phone("+447700900123"),
         {"phone +44 7700 900123"}},
        {"a phone with and without its country code",
         with_phone("+44 7700 900123"),
         with_phone("07700 900123"),
         {"phone +44 7700 900123"}},
        {"00 for the plus", with_phone("0044 7700 900123"), with_phone("+44 7700-900123"), {"phone 0044 7700 900123"}},
        {"00 for the plus, against the national form",
         with_phone("07700 900123"),
         with_phone("0044 7700 900123"),
         {"phone 07700 900123"}},
        {"two country codes, the same last nine digits",
         with_phone("+44 7700 900123"),
         with_phone("+33 7700 900123"),
         {}},
        {"two national numbers, the same last nine digits", with_phone("07700 900123"), with_phone("17700 900123"), {}},
        {"a short number both have (an extension)", with_phone("201"), with_phone("201"), {}},
        {"the same name, case and accents aside",
         named("Zoë", "Ångström"),
         named("ZOE", "angstrom"),
         {"name Zoë Ångström"}},
        {"first and last against the formatted name", named("Ann", "Lee"), with_fn("ann  lee"), {"name Ann Lee"}},
        {"a first name only", named("Ann", ""), named("ann", ""), {"name Ann"}},
        {"names that differ", named("Ann", "Lee"), named("Ann", "Leigh"), {}},
        {"no names at all", orv::Contact(), orv::Contact(), {}},
        {"two signs", phone_and_name, phone_and_name_too, {"phone 07700 900123", "name Zoë"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        orv::ContactBook book;
        // Keys with a gap, and not starting at 0, so that a group holding positions instead of
        // keys would fail.
        book[4] = test.a;
        book[9] = test.b;
        const std::vector<DuplicateGroup> groups = FindDuplicates(book);
        if (test.signs.empty()) {
            EXPECT_TRUE(groups.empty());
            continue;
        }
        // The lines below index groups[0], so the test has to stop here if there is no group; the
        // later cases are then not run.
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0].keys, (std::vector<quint32>{4, 9}));
        std::vector<QString> signs;
        for (const DuplicateSign& sign : groups[0].signs) signs.push_back(SignText(sign));
        EXPECT_EQ(signs, test.signs);
    }
}

// A contact that shares one sign with each of two others joins them; each
// sign shows once, however many share it; contacts alone are no group.
TEST(DuplicatesTest, GroupsFormThroughSharedSigns) {
    orv::ContactBook book;
    book[1] = orv::Contact("Ann", "Lee", "ann@example.org");
    book[2] = orv::Contact("Bob", "Ray", "bob@example.org");
    // The first name A. differs from Ann, so the address, equal but for case, is what joins this
    // contact to 1.
    book[3] = orv::Contact("A.", "Lee", "ANN@example.org");
    book[3].m_phones.push_back({"", "+1 555 010 9999"});
    book[3].m_phones.push_back({"work", "+1 (555) 010-9999"});  // its own number twice is no sign
    // Linked to contact 3 alone, by the digits: 15550109999 without a plus equals +1 555 010 9999.
    // It reaches 1 and 7 through 3, with no sign in common with either.
    book[5] = with_phone("15550109999");
    book[7] = orv::Contact("Ann", "Lee", "");
    book[8] = orv::Contact("Bob", "Ray", "");
    // Shares no sign with the others, so it must not turn up as a third group.
    book[10] = orv::Contact("Cy", "Doe", "cy@example.org");

    const std::vector<DuplicateGroup> groups = FindDuplicates(book);
    ASSERT_EQ(groups.size(), 2u);
    // The links are 1-3 by address, 3-5 by phone and 1-7 by name. Keys are in ascending order, and
    // the group with the lowest key comes first.
    EXPECT_EQ(groups[0].keys, (std::vector<quint32>{1, 3, 5, 7}));
    std::vector<QString> signs;
    for (const DuplicateSign& sign : groups[0].signs) signs.push_back(SignText(sign));
    // The address is spelt as contact 1 has it, not in the capitals of contact 3; the phone is in
    // the first of contact 3's two spellings.
    EXPECT_EQ(signs, (std::vector<QString>{"e-mail ann@example.org", "phone +1 555 010 9999", "name Ann Lee"}));
    EXPECT_EQ(groups[1].keys, (std::vector<quint32>{2, 8}));
}

TEST(DuplicatesTest, WhatAnImportIsToldOfItsCards) {
    orv::ContactBook book;
    book[1] = orv::Contact("Ann", "Lee", "ann@example.org");
    book[2] = orv::Contact("Bob", "Ray", "");
    // Imported: 3 and 4 look like 1 and 2, 5 and 6 only like each other.
    book[3] = orv::Contact("Annie", "Lee", "Ann@Example.org");
    book[4] = orv::Contact("bob", "ray", "");
    book[5] = orv::Contact("Cy", "Doe", "");
    book[6] = orv::Contact("Cy", "Doe", "");
    // The list holds the keys just imported, and one counts when it looks like a contact outside
    // the list. 3 matches 1 by address and 4 matches 2 by name, which makes 2; the pair 5 and 6
    // adds nothing.
    EXPECT_EQ(LookAlikeCount(book, {3, 4, 5, 6}), 2u);
    EXPECT_EQ(LookAlikeCount(book, {5, 6}), 0u);
    EXPECT_EQ(LookAlikeCount(book, {}), 0u);
    // With no look-alikes there is nothing to tell, so the text is empty rather than a sentence
    // about 0.
    EXPECT_EQ(LookAlikeText(0), QString());
    EXPECT_EQ(LookAlikeText(1), "1 of them looks like a contact you had: Edit > Find Duplicates");
    EXPECT_EQ(LookAlikeText(3), "3 of them look like contacts you had: Edit > Find Duplicates");
}

}  // namespace
}  // namespace orv::test
