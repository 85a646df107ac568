// SPDX-License-Identifier: MIT
#include "model/windows_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "model/book_file.h"
#include "model/registrations.h"
#include "serialization/registry.h"

namespace orv::test {
namespace {

// Checks what a copy of a contact book for layout 1 drops and how that loss is told to the user.
// Each table case changes a small book that layout 1 can hold in full, then compares the sentence
// built from the counts of what was left out. A last test fills the same book with later fields
// and expects the copy to equal the plain one again. Events are created by class name through the
// registry, so the model classes must be registered before a book is built.
std::unique_ptr<IEvent> made(const char* type, const char* details) {
    auto event = root_registry<IEvent>().create(type);
    DateTime date;
    date.set_date_time(2015, 6, 20, 15, 0, 0);
    event->set(date, details);
    return event;
}

// Two contacts with only what layout 1 holds.
ContactBook plain_book() {
    ContactBook book;
    book[2] = Contact("Ann", "Lee", "");
    book[2].m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    book[2].m_events.push_back(made("Birthday", "cake"));
    book[5] = Contact("Bob", "O'Neil", "");
    book[5].m_events.push_back(made("Gig", "jazz"));
    return book;
}

// A stand-in for the UID a contact is given from its id and names.
const UidComesBack comes_back = [](UnsignedLong id, const Contact& contact) {
    // The id is part of the comparison: under id 2 the text "derived-2" comes back, while
    // "derived-5" does not and is counted as left out. A contact without a UID gives false here as
    // well, yet the case with no change expects an empty text, so a missing UID must not be
    // counted.
    return contact.m_uid == "derived-" + std::to_string(id);
};

struct LeftOutCase {
    const char* what;
    // Kept as a function and run only in the test body, since the case table is built before SetUp
    // has registered the classes that made() needs.
    std::function<void(ContactBook&)> change;  // applied to plain_book()
    const char* text;
};
void PrintTo(const LeftOutCase& c, std::ostream* out) { *out << c.what; }

class WindowsCopyTest : public testing::TestWithParam<LeftOutCase> {
protected:
    void SetUp() override { register_model_classes(); }
};

TEST_P(WindowsCopyTest, NamesWhatTheCopyLeavesOut) {
    ContactBook book = plain_book();
    GetParam().change(book);
    EXPECT_EQ(left_out_text(left_out_of_windows_copy(book, comes_back)), GetParam().text);
    // The list has to be empty exactly when the sentence is, so a caller may test either one. A
    // UID that comes back must therefore add no entry at all, not one with a count of zero.
    EXPECT_EQ(left_out_of_windows_copy(book, comes_back).empty(), *GetParam().text == '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowsCopyTest,
    testing::Values(
        LeftOutCase{"nothing", [](ContactBook&) {}, ""},
        LeftOutCase{"the_first_email", [](ContactBook& b) { b[2].m_email = "ann@example.org"; },
                    "Left out: 1 e-mail address (layout 1 cannot hold it)"},
        LeftOutCase{"first_and_further_emails",
                    [](ContactBook& b) {
                        b[2].m_email = "ann@example.org";
                        b[2].m_email_kind = "home";  // goes with its address
                        // With the first address of the other contact this makes three. The kinds
                        // "home" and "work" add nothing to the text, because each belongs to an
                        // address that is itself counted.
                        b[5].m_emails = {{"work", "bob@firm.example"}, {"", "bob@example.net"}};
                    },
                    "Left out: 3 e-mail addresses (layout 1 cannot hold them)"},
        LeftOutCase{"a_kind_without_its_address", [](ContactBook& b) { b[2].m_email_kind = "work"; },
                    "Left out: 1 e-mail kind (layout 1 cannot hold it)"},
        LeftOutCase{"phones",
                    [](ContactBook& b) {
                        // The second entry has neither kind nor number and still counts, so the
                        // total is the number of entries, not of filled ones.
                        b[5].m_phones = {{"cell", "1"}, {"", ""}};
                    },
                    "Left out: 2 phone numbers (layout 1 cannot hold them)"},
        LeftOutCase{"notes",
                    [](ContactBook& b) {
                        b[2].m_note = "a";
                        b[5].m_note = "b";
                    },
                    "Left out: 2 notes (layout 1 cannot hold them)"},
        LeftOutCase{"a_uid_of_its_own", [](ContactBook& b) { b[2].m_uid = "urn:uuid:ann-1"; },
                    "Left out: 1 UID (layout 1 cannot hold it)"},
        LeftOutCase{"a_uid_that_comes_back", [](ContactBook& b) { b[2].m_uid = "derived-2"; }, ""},
        LeftOutCase{"a_uid_that_another_id_would_give", [](ContactBook& b) { b[2].m_uid = "derived-5"; },
                    "Left out: 1 UID (layout 1 cannot hold it)"},
        LeftOutCase{"one_kept_property", [](ContactBook& b) { b[5].m_kept = {"X-A:b"}; },
                    "Left out: 1 other vCard property (layout 1 cannot hold it)"},
        LeftOutCase{"kept_properties",
                    [](ContactBook& b) {
                        b[5].m_kept = {"X-A:b", "NICKNAME:Bo"};
                    },
                    "Left out: 2 other vCard properties (layout 1 cannot hold them)"},
        LeftOutCase{"address_kind_and_post_boxes",
                    [](ContactBook& b) {
                        b[2].m_addresses[0].kind = "home";
                        b[2].m_addresses[0].po_box = "7";
                        b[2].m_addresses.push_back({});
                        // The new address is empty but for its box, so the two addresses give two
                        // boxes but only one kind. The address itself is not reported, as layout 1
                        // holds addresses.
                        b[2].m_addresses[1].po_box = "8";
                    },
                    "Left out: 1 address kind, 2 post office boxes (layout 1 cannot hold them)"},
        LeftOutCase{"anniversaries",
                    [](ContactBook& b) {
                        b[2].m_events.push_back(made("Anniversary", "wedding"));
                        // Put before the Gig, where the other contact has its Anniversary after
                        // the Birthday: the count must not depend on the place in the list.
                        b[5].m_events.insert(b[5].m_events.begin(), made("Anniversary", ""));
                    },
                    "Left out: 2 Anniversary events (layout 1 cannot hold them)"},
        LeftOutCase{"the_fields_of_a_card",
                    [](ContactBook& b) {
                        // Totals run over both contacts. One prefix and two additional names make
                        // 3 name parts; a named organisation and one with units alone make 2
                        // organisations; "Work" stands in both contacts and counts twice, giving 3
                        // categories.
                        b[2].change_card().m_formatted_name = "Dr. Ann Lee";
                        b[2].change_card().m_prefixes = {"Dr."};
                        b[2].change_card().m_additional_names = {"Marie", "Q."};
                        b[5].change_card().m_nicknames = {"Bobby", "B"};
                        b[5].change_card().m_org_units = {"Sales"};  // an organisation of units alone
                        b[2].change_card().m_org = "Acme";
                        b[2].change_card().m_title = "Boss";
                        b[2].change_card().m_role = "Lead";
                        b[5].change_card().m_urls = {{"", "https://bob.example"}};
                        b[2].change_card().m_categories = {"Work", "Friends"};
                        b[5].change_card().m_categories = {"Work"};
                        b[5].change_card().m_photo.m_uri = "https://bob.example/me.jpg";
                        b[2].change_card().m_impps = {{"", "xmpp:ann@example.org"}, {"", "skype:ann"}};
                    },
                    "Left out: 1 formatted name, 3 name parts, 2 nicknames, 2 organisations, 1 job title, 1 role, "
                    "1 web address, 3 categories, 1 photo, 2 IM addresses (layout 1 cannot hold them)"},
        LeftOutCase{"one_category", [](ContactBook& b) { b[5].change_card().m_categories = {"Work"}; },
                    "Left out: 1 category (layout 1 cannot hold it)"},
        LeftOutCase{"everything_in_order",
                    [](ContactBook& b) {
                        // The fields are filled in the reverse of the order the sentence names
                        // them, and spread over both contacts, so the expected order can come
                        // neither from the order of setting nor from that of the ids.
                        b[5].m_events.push_back(made("Anniversary", ""));
                        // Contact 5 starts without addresses, so this entry must exist before the
                        // next two lines index it.
                        b[5].m_addresses.push_back({});
                        b[5].m_addresses[0].po_box = "7";
                        b[5].m_addresses[0].kind = "work";
                        b[2].m_kept = {"X-A:b"};
                        b[5].m_uid = "urn:uuid:bob";
                        b[2].m_note = "n";
                        b[5].m_phones = {{"", "1"}};
                        // Set on the contact that has no address, while the address goes to
                        // contact 5; on one contact the kind would go with its address and not be
                        // counted.
                        b[2].m_email_kind = "home";
                        b[5].m_email = "bob@example.org";
                    },
                    "Left out: 1 e-mail address, 1 e-mail kind, 1 phone number, 1 note, 1 UID, 1 other vCard "
                    "property, 1 address kind, 1 post office box, 1 Anniversary event (layout 1 cannot hold them)"}),
    [](const testing::TestParamInfo<LeftOutCase>& p) { return std::string(p.param.what); });

// Has no fixture, so it registers the classes itself before plain_book() creates events.
TEST(WindowsCopy, HoldsWhatLayoutOneHoldsUnderTheSameIds) {
    register_model_classes();
    ContactBook book = plain_book();
    ContactBook full = book;
    Contact& ann = full[2];
    ann.m_email = "ann@example.org";
    ann.m_email_kind = "home";
    ann.m_emails = {{"work", "ann@firm.example"}};
    ann.m_phones = {{"cell", "1"}};
    ann.m_note = "n";
    ann.m_uid = "urn:uuid:ann";
    ann.m_kept = {"X-A:b"};
    ann.m_addresses[0].kind = "home";
    ann.m_addresses[0].po_box = "7";
    // Placed in front of the Birthday, so the copy has to take out an event from the start of the
    // list and keep the one after it. In contact 5 the Anniversary comes last instead.
    ann.m_events.insert(ann.m_events.begin(), made("Anniversary", "wedding"));
    full[5].m_events.push_back(made("Anniversary", ""));
    full[5].change_card().m_nicknames = {"Bobby"};
    full[5].change_card().m_photo.m_data = "\xFF\xD8\xFF";
    full[5].change_card().m_urls = {{"", "https://bob.example"}};
    // Taken after all changes, to show below that making the copy leaves its source as it was.
    const ContactBook before = full;

    const ContactBook copy = windows_copy(full);
    EXPECT_EQ(copy, book);
    // Equal content alone would not show that the copy can be written in layout 1; this asks the
    // function that picks the layout.
    EXPECT_EQ(needed_layout(copy), 1);
    EXPECT_EQ(full, before);
    EXPECT_EQ(windows_copy(ContactBook()), ContactBook());
}

}  // namespace
}  // namespace orv::test
