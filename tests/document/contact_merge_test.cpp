// SPDX-License-Identifier: MIT
// Merging contacts: the result is the union of what they hold, field by
// field; the single fields follow the choices; the step is one undo.

#include <QUndoStack>

#include "app/document/contact_merge.h"
#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

using MergeTest = DocumentTest;

// A contact with every field set, `n` in each value, and a few values it
// shares with the others.
orv::Contact full(int n) {
    const std::string t = std::to_string(n);
    orv::Contact c("First" + t, "Last" + t, "mail" + t + "@example.org");
    c.m_email_kind = "home";
    // The shared address is at index 0 here, since the contact's own one is in m_email. In the
    // phones, addresses, events, urls and impps below, the own value comes first and the shared
    // one second. The tests pick values by these positions, so the order of the calls matters.
    c.m_emails.push_back({"work", "shared@example.org"});
    c.m_phones.push_back({"cell", "+44 7700 9000" + t});
    c.m_phones.push_back({"home", "01865 000 000"});
    c.m_addresses.push_back({t, "Street " + t, "Town", "", "", "UK"});
    c.m_addresses.push_back({"1", "Shared Road", "Oxford", "", "OX1", "UK"});
    c.m_events.push_back(event<orv::Birthday>(at(1980 + n, 1, 2, 0, 0), "born " + t));
    c.m_events.push_back(event<orv::Meeting>(at(2024, 5, 6, 10, 0), "shared meeting"));
    c.m_note = "note " + t;
    c.m_uid = "urn:uuid:" + t;
    c.m_kept = {"X-OWN:" + t, "X-SHARED:1"};
    orv::CardFields& card = c.change_card();
    card.m_formatted_name = "Dr. First" + t + " Last" + t;
    card.m_prefixes = {"Dr."};
    card.m_additional_names = {"Middle" + t};
    card.m_nicknames = {"nick" + t, "shared nick"};
    card.m_org = "Org " + t;
    card.m_org_units = {"Unit " + t};
    card.m_title = "Title " + t;
    card.m_role = "Role " + t;
    card.m_urls = {{"", "https://" + t + ".example.org"}, {"work", "https://shared.example.org"}};
    card.m_categories = {"Group " + t, "Friends"};
    card.m_photo.m_media_type = "image/png";
    card.m_photo.m_data = "png " + t;
    card.m_impps = {{"", "xmpp:" + t + "@example.org"}, {"", "xmpp:shared@example.org"}};
    return c;
}

// The pointers go into the caller's vector, so it must outlive the result and must not grow
// meanwhile. Their order carries meaning: index 0 is the contact that is kept, and MergeChoices
// counts along the same list.
std::vector<const orv::Contact*> pointers(const std::vector<orv::Contact>& contacts) {
    std::vector<const orv::Contact*> all;
    for (const orv::Contact& contact : contacts) all.push_back(&contact);
    return all;
}

TEST_F(MergeTest, TheMergeHoldsTheUnionOfEveryField) {
    std::vector<orv::Contact> contacts = {full(1), full(2), full(3)};
    contacts[1].m_note = contacts[0].m_note;                   // the same note once
    contacts[2].m_emails[0].m_address = "SHARED@example.org";  // equal but for case
    contacts[2].m_phones[1].m_number = "01865000000";          // the same digits
    const orv::Contact merged = MergedContacts(pointers(contacts));

    // What the kept contact does not have in the others, by hand.
    orv::Contact expected = full(1);
    // Contact 1 already has an m_email, so the others' first addresses go to the end of its list
    // with their kind, home. The shared address is not added again, not even in contact 3's
    // capitals.
    expected.m_emails.push_back({"home", "mail2@example.org"});
    expected.m_emails.push_back({"home", "mail3@example.org"});
    for (const int n : {2, 3}) {
        const std::string t = std::to_string(n);
        const orv::Contact other = full(n);
        expected.m_phones.push_back(other.m_phones[0]);
        expected.m_addresses.push_back(other.m_addresses[0]);
        // other is const and gone at the end of this turn, so expected gets its own copy of the
        // event. The shared meeting is already there from full(1).
        expected.m_events.push_back(other.m_events[0]->clone());
        expected.m_kept.push_back("X-OWN:" + t);
        // Middle names, prefixes and units get nothing from the others although they are lists:
        // they go with the name or the organisation, which stay contact 1's.
        orv::CardFields& card = expected.change_card();
        card.m_nicknames.push_back("nick" + t);
        card.m_urls.push_back(other.card().m_urls[0]);
        card.m_categories.push_back("Group " + t);
        card.m_impps.push_back(other.card().m_impps[0]);
    }
    // Three notes, two of them equal: note 1, note 1 and note 3 give two texts with a blank line
    // between.
    expected.m_note = "note 1\n\nnote 3";
    EXPECT_EQ(merged, expected);
}

// A single field comes from the choice, else from the first contact that
// has it; lists fill in whatever the kept contact lacks.
TEST_F(MergeTest, SingleFieldsFollowTheChoicesOrFillWhatIsEmpty) {
    std::vector<orv::Contact> contacts = {orv::Contact("", "", ""), full(2), full(3)};
    const orv::Contact filled = MergedContacts(pointers(contacts));
    EXPECT_EQ(filled.m_first, "First2");
    EXPECT_EQ(filled.card().m_formatted_name, "Dr. First2 Last2");
    EXPECT_EQ(filled.card().m_org, "Org 2");
    EXPECT_EQ(filled.card().m_title, "Title 2");
    EXPECT_EQ(filled.card().m_photo.m_data, "png 2");
    EXPECT_EQ(filled.m_email, "mail2@example.org");  // the first address takes the empty place
    EXPECT_EQ(filled.m_email_kind, "home");
    // No separator stands before note 2: the empty note of the kept contact counts as none.
    EXPECT_EQ(filled.m_note, "note 2\n\nnote 3");
    EXPECT_EQ(filled.m_uid, "");  // the kept contact's, even when empty

    MergeChoices choices;
    // Choices are positions in the list from 0, not the numbers given to full(): 2 is full(3) and
    // 1 is full(2).
    choices.name = 2;
    choices.organisation = 1;
    choices.photo = 2;
    const orv::Contact chosen = MergedContacts(pointers(contacts), choices);
    EXPECT_EQ(chosen.m_first, "First3");
    EXPECT_EQ(chosen.m_last, "Last3");
    // The name moves as a whole: middle names and formatted name come from the same contact as
    // first and last, just as the units come with the organisation.
    EXPECT_EQ(chosen.card().m_additional_names, std::vector<orv::Bytes>{"Middle3"});
    EXPECT_EQ(chosen.card().m_formatted_name, "Dr. First3 Last3");
    EXPECT_EQ(chosen.card().m_org_units, std::vector<orv::Bytes>{"Unit 2"});
    EXPECT_EQ(chosen.card().m_photo.m_data, "png 3");

    const std::vector<orv::Contact> plain = {orv::Contact("Ann", "Lee", ""), orv::Contact("", "", "a@b.c")};
    const orv::Contact small = MergedContacts(pointers(plain));
    EXPECT_EQ(small, orv::Contact("Ann", "Lee", "a@b.c"));
    EXPECT_FALSE(small.has_card_fields());  // still a layout-1 contact
    // One of the two has no name, and an empty field is no difference, so there is nothing to
    // choose between.
    EXPECT_FALSE(NamesDiffer(pointers(plain)));
    EXPECT_TRUE(NamesDiffer(pointers(contacts)));
    EXPECT_TRUE(OrganisationsDiffer(pointers(contacts)));
    EXPECT_TRUE(PhotosDiffer(pointers(contacts)));
    // Positions 1 and 2 now hold the same photo and position 0 has none, so a single photo is
    // left.
    contacts[2].change_card().m_photo = contacts[1].card().m_photo;
    EXPECT_FALSE(PhotosDiffer(pointers(contacts)));
}

TEST_F(MergeTest, OneStepThatUndoes) {
    doc.m_contacts = sample_book();
    // Written to the book directly, past the undo stack, so the count of 1 below is the merge
    // alone.
    doc.m_contacts[7] = orv::Contact("ann", "lee", "ann@example.org");
    const orv::ContactBook before = doc.m_contacts;
    // The first key names the contact that stays, 2; contact 7 is folded into it and leaves the
    // book.
    ASSERT_TRUE(MergeContacts(doc, {2, 7}));
    EXPECT_EQ(doc.m_contacts.size(), 2u);
    EXPECT_EQ(doc.m_contacts[2].m_email, "ann@example.org");
    EXPECT_EQ(doc.m_contacts[2].m_addresses.size(), 2u);
    EXPECT_EQ(doc.GetUndoStack().count(), 1);
    EXPECT_EQ(doc.GetUndoStack().undoText(), QStringLiteral("Merge 2 Contacts"));
    // The contact that stays is told of before the one that goes. The list is read before undo()
    // runs, so it holds the notices of the merge itself.
    EXPECT_EQ(notices, (std::vector<std::string>{"changed 2", "removed 7"}));
    EXPECT_TRUE(doc.IsModified());
    doc.GetUndoStack().undo();
    EXPECT_EQ(doc.m_contacts, before);
    doc.GetUndoStack().redo();
    EXPECT_EQ(doc.m_contacts.find(7), nullptr);
}

TEST_F(MergeTest, RefusedMergesChangeNothing) {
    doc.m_contacts = sample_book();
    struct Case {
        std::vector<quint32> keys;
        MergeChoices choices;
        const char* message;
    };
    MergeChoices beyond;
    // With two keys the positions are 0 and 1, so 2 is one past the end; the message counts from 1
    // and says contact 3.
    beyond.photo = 2;
    const Case cases[] = {
        {{2}, {}, "A merge needs at least two contacts"},
        {{2, 9}, {}, "No contact has the id 9"},
        {{2, 5, 2}, {}, "Contact 2 is named twice"},
        {{2, 5}, beyond, "The merge has no contact 3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        // messages outlives a turn of the loop; without this a case would also see the texts of
        // those before it.
        messages.clear();
        EXPECT_FALSE(MergeContacts(doc, test.keys, test.choices));
        EXPECT_EQ(messages, std::vector<std::string>{test.message});
    }
    EXPECT_EQ(doc.m_contacts, sample_book());
    EXPECT_EQ(doc.GetUndoStack().count(), 0);
}

}  // namespace
}  // namespace orv::test
