// SPDX-License-Identifier: MIT
#include "model/contact.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/events.h"
#include "model/registrations.h"
#include "serialization/registry.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

// Checks that contacts and events behave as values: a copy equals its source, owns its own events
// and differs once a member changes. Ownership is tested with TrackedEvent, whose count of living
// objects the fixture requires to be zero before and after a test. A table of single changes goes
// through equality and assign, and other tests compare the texts that describe appends. The event
// tests get their objects from the root registry, so they register the model classes first.
DateTime at(SignedInt year, SignedInt month, SignedInt day, SignedInt hour, SignedInt minute) {
    DateTime value;
    value.set_date_time(year, month, day, hour, minute, 0);
    return value;
}

// An event that counts its living instances, so that a leaked or a doubly
// owned event shows as a wrong count even without a sanitizer.
class TrackedEvent final : public Event {
public:
    static inline int live = 0;
    explicit TrackedEvent(Bytes details) {
        m_details = std::move(details);
        ++live;
    }
    // Clones are made through this constructor, so it has to count too, or the destructor would
    // take the count below zero. Declaring it also leaves the class without a move constructor, so
    // there is no uncounted way to make one.
    TrackedEvent(const TrackedEvent& other) : Event(other) { ++live; }
    ~TrackedEvent() override { --live; }
    const char* class_name() const override { return "Tracked"; }
    std::unique_ptr<IEvent> clone() const override { return std::make_unique<TrackedEvent>(*this); }
};

class ContactOwnershipTest : public testing::Test {
protected:
    // The counts in the tests are absolute, so they hold only if no event is alive at the start.
    void SetUp() override { ASSERT_EQ(TrackedEvent::live, 0); }
    // Runs after the locals of the test body are destroyed, so an event still alive here has lost
    // its owner.
    void TearDown() override { EXPECT_EQ(TrackedEvent::live, 0) << "events leaked"; }

    static Contact with_events(Bytes first, std::vector<Bytes> details) {
        Contact contact(std::move(first), "Lee", "ann@example.org");
        contact.m_addresses.push_back(Address{"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
        for (auto& text : details) contact.m_events.push_back(std::make_unique<TrackedEvent>(std::move(text)));
        return contact;
    }

    // The static_cast relies on the contacts here holding TrackedEvents, which derive from Event.
    static std::vector<Bytes> details_of(const Contact& contact) {
        std::vector<Bytes> result;
        for (const auto& event : contact.m_events) result.push_back(static_cast<const Event&>(*event).m_details);
        return result;
    }

    // Compares addresses over all pairs, because a shared event would still pass a comparison by
    // value.
    static void expect_no_shared_events(const Contact& a, const Contact& b) {
        for (const auto& x : a.m_events)
            for (const auto& y : b.m_events) EXPECT_NE(x.get(), y.get());
    }
};

// The counts follow the ownership: one old event and two in the source make 3. assign destroys the
// old one and clones two, which makes 4. When the source leaves its block, the target's 2 remain
// and must still be readable.
TEST_F(ContactOwnershipTest, AssignReplacesEventsWithFreshCopies) {
    Contact target = with_events("Old", {"old"});
    {
        const Contact source = with_events("Ann", {"a", "b"});
        ASSERT_EQ(TrackedEvent::live, 3);
        target.assign(source);
        EXPECT_EQ(TrackedEvent::live, 4) << "the old event must be destroyed, the two new ones cloned";
        EXPECT_EQ(target, source);
        EXPECT_EQ(details_of(target), (std::vector<Bytes>{"a", "b"}));
        EXPECT_EQ(details_of(source), (std::vector<Bytes>{"a", "b"}));
        expect_no_shared_events(target, source);
    }
    EXPECT_EQ(TrackedEvent::live, 2);
    EXPECT_EQ(details_of(target), (std::vector<Bytes>{"a", "b"}));
    EXPECT_EQ(target.m_first, "Ann");
}

TEST_F(ContactOwnershipTest, CopyOutlivesItsSource) {
    // Held by pointer so that the source can be destroyed while the copy lives on.
    auto source = std::make_unique<Contact>(with_events("Ann", {"a", "b"}));
    const Contact copy(*source);
    EXPECT_EQ(copy, *source);
    expect_no_shared_events(copy, *source);
    source.reset();
    EXPECT_EQ(TrackedEvent::live, 2);
    EXPECT_EQ(details_of(copy), (std::vector<Bytes>{"a", "b"}));
    EXPECT_EQ(copy.m_addresses.size(), 1u);
}

TEST_F(ContactOwnershipTest, CopyAssignmentDeepCopies) {
    Contact target = with_events("Old", {"x", "y", "z"});
    const Contact source = with_events("Ann", {"a"});
    target = source;
    // The three old events are gone, and the source's one and its clone remain.
    EXPECT_EQ(TrackedEvent::live, 2);
    EXPECT_EQ(target, source);
    expect_no_shared_events(target, source);
}

// An assignment that cleared the target before reading the source would lose both events here,
// since the two are one object. Both assign and the operator are tried.
TEST_F(ContactOwnershipTest, SelfAssignmentKeepsEverything) {
    Contact contact = with_events("Ann", {"a", "b"});
    const Contact& same = contact;
    contact.assign(same);
    contact = same;
    EXPECT_EQ(details_of(contact), (std::vector<Bytes>{"a", "b"}));
    EXPECT_EQ(contact.m_first, "Ann");
    EXPECT_EQ(TrackedEvent::live, 2);
}

TEST_F(ContactOwnershipTest, AssignFromEmptyDestroysAllEvents) {
    Contact target = with_events("Ann", {"a", "b"});
    target.assign(Contact{});
    // Checked while target is still alive, so it is assign that destroyed the events and not the
    // contact's destructor.
    EXPECT_EQ(TrackedEvent::live, 0);
    EXPECT_EQ(target, Contact{});
}

struct DescribeCase {
    const char* what;
    const char* first;
    const char* last;
    const char* email;
    std::vector<Bytes> expected;
};

void PrintTo(const DescribeCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "first", c.first, "last", c.last, "email", c.email, "expected", c.expected);
}

class ContactDescribeTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(ContactDescribeTest, AppendsTheRowTexts) {
    const DescribeCase& c = GetParam();
    const Contact contact(c.first, c.last, c.email);
    std::vector<Bytes> texts;
    EXPECT_EQ(contact.describe(texts), 3u);
    EXPECT_EQ(texts, c.expected);
}

// The dot between first and last name is there even when both are empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContactDescribeTest,
    testing::Values(DescribeCase{"names", "Ann", "Lee", "ann@example.org", {"Contact", "Ann.Lee", "ann@example.org"}},
                    DescribeCase{"empty", "", "", "", {"Contact", ".", ""}}),
    [](const testing::TestParamInfo<DescribeCase>& p) { return std::string(p.param.what); });

TEST(ContactTest, ConstructedFromThreeTextsHasNoAddressesOrEvents) {
    const Contact contact("Ann", "Lee", "ann@example.org");
    EXPECT_EQ(contact.m_first, "Ann");
    EXPECT_EQ(contact.m_last, "Lee");
    EXPECT_EQ(contact.m_email, "ann@example.org");
    EXPECT_TRUE(contact.m_addresses.empty());
    EXPECT_TRUE(contact.m_events.empty());
}

// Each member, changed alone, makes the contact differ, is copied by
// assign and says whether the contact has fields of layout 4.
TEST(ContactTest, EveryMemberCountsInEqualityAndCopies) {
    struct Change {
        const char* member;
        void (*change)(Contact&);
        // Whether this change alone must make has_card_fields true. It is set for the members
        // reached through change_card().
        bool card_field;
    };
    // Adding an empty element to a list counts as a change, also for has_card_fields. A new member
    // of Contact is covered here only once it has a row of its own.
    const Change changes[] = {
        {"m_first", [](Contact& c) { c.m_first = "x"; }, false},
        {"m_last", [](Contact& c) { c.m_last = "x"; }, false},
        {"m_addresses", [](Contact& c) { c.m_addresses.emplace_back(); }, false},
        {"m_events", [](Contact& c) { c.m_events.push_back(std::make_unique<Birthday>()); }, false},
        {"m_email", [](Contact& c) { c.m_email = "x"; }, false},
        {"m_phones", [](Contact& c) { c.m_phones.emplace_back(); }, false},
        {"m_emails", [](Contact& c) { c.m_emails.emplace_back(); }, false},
        {"m_note", [](Contact& c) { c.m_note = "x"; }, false},
        {"m_uid", [](Contact& c) { c.m_uid = "x"; }, false},
        {"m_kept", [](Contact& c) { c.m_kept.emplace_back(); }, false},
        {"m_email_kind", [](Contact& c) { c.m_email_kind = "x"; }, false},
        {"m_formatted_name", [](Contact& c) { c.change_card().m_formatted_name = "x"; }, true},
        {"m_prefixes", [](Contact& c) { c.change_card().m_prefixes.emplace_back(); }, true},
        {"m_additional_names", [](Contact& c) { c.change_card().m_additional_names.emplace_back(); }, true},
        {"m_suffixes", [](Contact& c) { c.change_card().m_suffixes.emplace_back(); }, true},
        {"m_nicknames", [](Contact& c) { c.change_card().m_nicknames.emplace_back(); }, true},
        {"m_org", [](Contact& c) { c.change_card().m_org = "x"; }, true},
        {"m_org_units", [](Contact& c) { c.change_card().m_org_units.emplace_back(); }, true},
        {"m_title", [](Contact& c) { c.change_card().m_title = "x"; }, true},
        {"m_role", [](Contact& c) { c.change_card().m_role = "x"; }, true},
        {"m_urls", [](Contact& c) { c.change_card().m_urls.emplace_back(); }, true},
        {"m_categories", [](Contact& c) { c.change_card().m_categories.emplace_back(); }, true},
        {"m_photo.m_media_type", [](Contact& c) { c.change_card().m_photo.m_media_type = "x"; }, true},
        {"m_photo.m_data", [](Contact& c) { c.change_card().m_photo.m_data = "x"; }, true},
        {"m_photo.m_uri", [](Contact& c) { c.change_card().m_photo.m_uri = "x"; }, true},
        {"m_photo.m_kind", [](Contact& c) { c.change_card().m_photo.m_kind = "x"; }, true},
        {"m_impps", [](Contact& c) { c.change_card().m_impps.emplace_back(); }, true},
    };
    const Contact plain("Ann", "Lee", "");
    EXPECT_FALSE(plain.has_card_fields());
    for (const Change& c : changes) {
        SCOPED_TRACE(c.member);
        // A fresh copy for each row keeps the changes from adding up.
        Contact changed = plain;
        c.change(changed);
        EXPECT_FALSE(changed == plain);
        Contact copy;
        copy.assign(changed);
        // The check above showed that equality notices this member, so equality here proves that
        // assign copied it.
        EXPECT_TRUE(copy == changed);
        EXPECT_EQ(changed.has_card_fields(), c.card_field);
    }
}

// The event classes through the registry, the way loading and the
// view's Add Event make them.
class EventTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { register_model_classes(); }
    std::unique_ptr<IEvent> make() const { return root_registry<IEvent>().create(GetParam()); }
};

// Without a call to set the kind text stays empty; the class name is known only through
// class_name().
TEST_P(EventTest, DefaultEventIsEmptyAtTheEpoch) {
    const auto event = make();
    EXPECT_STREQ(event->class_name(), GetParam());
    const auto& members = dynamic_cast<const Event&>(*event);
    EXPECT_EQ(members.m_date, DateTime{});
    EXPECT_EQ(members.m_event, "");
    EXPECT_EQ(members.m_details, "");
}

TEST_P(EventTest, SetWritesTheClassNameAsKindAndDescribeShowsTheRow) {
    const auto event = make();
    // A foreign kind text, so that set has to replace it and not just fill an empty one.
    dynamic_cast<Event&>(*event).m_event = "Party";
    event->set(at(2009, 3, 14, 8, 30), "cake");
    std::vector<Bytes> texts{"before"};
    // describe appends behind the text already there and returns the new size of the vector, 1 + 3
    // = 4, not the number it added.
    EXPECT_EQ(event->describe(texts), 4u);
    EXPECT_EQ(texts, (std::vector<Bytes>{"before", GetParam(), "08:30 Saturday, March 14, 2009", "cake"}));
}

TEST_P(EventTest, InvalidDateShowsInvalidDateTime) {
    const auto event = make();
    DateTime invalid;
    // Hour 24 is out of range and makes the date invalid, though the day is a real one.
    invalid.set_date_time(2009, 3, 14, 24, 0, 0);
    event->set(invalid, "late");
    std::vector<Bytes> texts;
    event->describe(texts);
    EXPECT_EQ(texts, (std::vector<Bytes>{GetParam(), "Invalid DateTime", "late"}));
}

TEST_P(EventTest, CloneIsAnIndependentEqualEventOfTheSameClass) {
    auto event = make();
    event->set(at(2010, 1, 1, 0, 5), "details");
    dynamic_cast<Event&>(*event).m_event = "Party";  // the kind text travels as it is
    const auto copy = event->clone();
    EXPECT_EQ(typeid(*copy), typeid(*event));
    EXPECT_STREQ(copy->class_name(), GetParam());
    EXPECT_TRUE(*copy == *event);
    // The original goes first, so the texts below can come only from what the clone holds itself.
    event.reset();
    std::vector<Bytes> texts;
    copy->describe(texts);
    EXPECT_EQ(texts, (std::vector<Bytes>{"Party", "00:05 Friday, January 01, 2010", "details"}));
}

TEST_P(EventTest, EqualityNeedsTheSameClassAndMembers) {
    const auto event = make();
    event->set(at(2009, 3, 14, 8, 30), "cake");
    for (const char* other : {"Birthday", "Meeting", "Gig", "Anniversary"}) {
        const auto different = root_registry<IEvent>().create(other);
        different->set(at(2009, 3, 14, 8, 30), "cake");
        // Gives both events the same kind text, so that the class is all that can differ. With
        // Birthday as the parameter, the Birthday compares equal and the other three do not.
        dynamic_cast<Event&>(*different).m_event = dynamic_cast<const Event&>(*event).m_event;
        EXPECT_EQ(*different == *event, std::string(other) == GetParam()) << other;
    }
    const auto later = event->clone();
    // One minute later with the same details; the next pair keeps the date and changes the
    // details, so each member is tested alone.
    later->set(at(2009, 3, 14, 8, 31), "cake");
    EXPECT_FALSE(*later == *event);
    const auto other_details = event->clone();
    other_details->set(at(2009, 3, 14, 8, 30), "pie");
    EXPECT_FALSE(*other_details == *event);
}

// The string is both the registry name and the test's name. The loop in the equality test lists
// the same four classes, so a new one belongs in both places.
INSTANTIATE_TEST_SUITE_P(Kinds, EventTest, testing::Values("Birthday", "Meeting", "Gig", "Anniversary"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace orv::test
