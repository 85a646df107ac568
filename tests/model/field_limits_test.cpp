// SPDX-License-Identifier: MIT
#include "model/field_limits.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "model/book_file.h"
#include "model/registrations.h"
#include "serialization/error.h"
#include "serialization/output.h"

namespace orv::test {
namespace {

// A book whose only contact holds `value` in `field`, the field's list
// element being the second of its list so that its depth is the real one.
ContactBook book_with(Field field, const Bytes& value) {
    ContactBook book;
    // c refers to the contact stored in the book, so what is set through it below ends up in the
    // file. The third argument is the e-mail address, which stays empty unless the field under
    // test is that one.
    Contact& c = book[1] = Contact("Ann", "Lee", "");
    c.m_addresses.resize(2);
    c.m_events.push_back(std::make_unique<Birthday>());
    // The Gig comes second because it is the element that the event fields are written to below.
    c.m_events.push_back(std::make_unique<Gig>());
    c.m_phones.resize(2);
    c.m_emails.resize(2);
    c.change_card().m_urls.resize(2);
    c.change_card().m_impps.resize(2);
    // Gives the six lists of plain texts two elements as well, so that index 1 exists in whichever
    // list the switch picks.
    for (std::vector<Bytes>* list :
         {&c.change_card().m_prefixes, &c.change_card().m_additional_names, &c.change_card().m_suffixes,
          &c.change_card().m_nicknames, &c.change_card().m_org_units, &c.change_card().m_categories})
        list->resize(2);
    Address& a = c.m_addresses[1];
    // A cast to a reference throws std::bad_cast if the object is not an Event, so a wrong type
    // stops the test instead of giving a null pointer.
    Event& e = dynamic_cast<Event&>(*c.m_events[1]);
    // There is no default branch, which lets a compiler warn about an enumerator that is not
    // handled. A field without a case would leave the book without the value, and saving would
    // then succeed at whatever size was asked for.
    switch (field) {
        case Field::first: c.m_first = value; break;
        case Field::last: c.m_last = value; break;
        case Field::email: c.m_email = value; break;
        case Field::uid: c.m_uid = value; break;
        case Field::address_name_or_number: a.name_or_number = value; break;
        case Field::address_street: a.street = value; break;
        case Field::address_town: a.town = value; break;
        case Field::address_state: a.state = value; break;
        case Field::address_code: a.code = value; break;
        case Field::address_country: a.country = value; break;
        case Field::address_kind: a.kind = value; break;
        case Field::address_po_box: a.po_box = value; break;
        case Field::event_kind: e.m_event = value; break;
        case Field::event_details: e.m_details = value; break;
        // For members of list elements, index 1 picks the second one, as a and e do above.
        case Field::phone_kind: c.m_phones[1].m_kind = value; break;
        case Field::phone_number: c.m_phones[1].m_number = value; break;
        case Field::email_kind: c.m_emails[1].m_kind = value; break;
        case Field::email_address: c.m_emails[1].m_address = value; break;
        case Field::formatted_name: c.change_card().m_formatted_name = value; break;
        case Field::name_prefix: c.change_card().m_prefixes[1] = value; break;
        case Field::additional_name: c.change_card().m_additional_names[1] = value; break;
        case Field::name_suffix: c.change_card().m_suffixes[1] = value; break;
        case Field::nickname: c.change_card().m_nicknames[1] = value; break;
        case Field::org: c.change_card().m_org = value; break;
        case Field::org_unit: c.change_card().m_org_units[1] = value; break;
        case Field::title: c.change_card().m_title = value; break;
        case Field::role: c.change_card().m_role = value; break;
        case Field::url_kind: c.change_card().m_urls[1].m_kind = value; break;
        case Field::url: c.change_card().m_urls[1].m_url = value; break;
        case Field::impp_kind: c.change_card().m_impps[1].m_kind = value; break;
        case Field::impp: c.change_card().m_impps[1].m_uri = value; break;
        case Field::category: c.change_card().m_categories[1] = value; break;
        case Field::photo_media_type: c.change_card().m_photo.m_media_type = value; break;
        case Field::photo_kind: c.change_card().m_photo.m_kind = value; break;
    }
    return book;
}

// Asks the real writer, which makes it the yardstick for check_field(). The output is kept in
// memory and thrown away. Any Error counts as a refusal, whatever its cause, so a false answer
// means something only beside a true one for a slightly smaller value.
bool saves(Field field, const Bytes& value) {
    StringOutput output;
    try {
        save_book(book_with(field, value), output);
        return true;
    } catch (const Error&) {
        return false;
    }
}

struct LimitCase {
    Field field;
    // The name under which the field is written. Its length is part of the element, so a longer
    // name leaves less room for the value.
    const char* member;
    std::size_t limit;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.member; }

class FieldLimitTest : public testing::TestWithParam<LimitCase> {
protected:
    // The book holds events through base pointers, and the classes are registered before one is
    // saved. This runs before each test of the fixture, so registering again has to do no harm.
    void SetUp() override { register_model_classes(); }
};

// Compares three sources with each other: the number in the table, the answer of check_field() and
// what the writer does. The value is made of plain letters, so its size and its written size are
// the same.
TEST_P(FieldLimitTest, AValueAtTheLimitSavesAndOneByteMoreDoesNot) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(field_member(c.field), c.member);
    EXPECT_EQ(field_limit(c.field), c.limit);
    const Bytes at_limit(c.limit, 'a');
    const FieldFit fit = check_field(c.field, at_limit);
    EXPECT_TRUE(fit.fits);
    EXPECT_EQ(fit.limit, c.limit);
    EXPECT_EQ(fit.written, c.limit);
    EXPECT_TRUE(saves(c.field, at_limit));
    EXPECT_FALSE(check_field(c.field, at_limit + "a").fits);
    // The step from limit to limit + 1 is tested on the writer too, which shows that the limit is
    // exact and not merely cautious.
    EXPECT_FALSE(saves(c.field, at_limit + "a"));
}

// Escaped values near the limit: the check and the writer agree on every
// size, including values whose length has fewer digits than their
// written size.
TEST_P(FieldLimitTest, TheCheckAgreesWithTheWriterForEscapedValues) {
    const LimitCase& c = GetParam();
    const std::size_t limit = c.limit;
    struct Shape {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        Bytes (*make)(std::size_t written);  // a value of about that written size
    };
    // The shapes count five bytes for a quote, and five for < and for each & that stands beside
    // it. For a written size of 16144, the first shape has 3228 quotes and 4 letters, since 3228 *
    // 5 + 4 = 16144. The last has 1600 quotes (8000 bytes) and 8144 letters: 9744 bytes in length,
    // four digits, against five digits for the written size.
    const Shape shapes[] = {
        {"quotes", [](std::size_t w) { return Bytes(w / 5, '"') + Bytes(w % 5, 'a'); }},
        {"plain ampersands", [](std::size_t w) { return Bytes(w, '&'); }},  // no reference text: not escaped
        {"ampersands and one lt",
         [](std::size_t w) { return "<" + Bytes((w - 5) / 5, '&') + Bytes((w - 5) % 5, 'a'); }},
        {"short length, long text", [](std::size_t w) { return Bytes(1600, '"') + Bytes(w - 8000, 'a'); }},
    };
    for (const Shape& shape : shapes) {
        // Thirteen sizes around the limit. The limits in the table are all above 16000, so neither
        // limit - 6 nor the subtractions in the shapes can wrap below zero.
        for (std::size_t written = limit - 6; written <= limit + 6; ++written) {
            const Bytes value = shape.make(written);
            const FieldFit fit = check_field(c.field, value);
            SCOPED_TRACE(std::string(shape.what) + ", " + std::to_string(value.size()) + " bytes, written " +
                         std::to_string(fit.written));
            EXPECT_EQ(fit.fits, saves(c.field, value));
            // A value whose written size is within the limit must fit. The reverse is not
            // demanded: a length of four digits instead of five leaves one more byte for the text,
            // so a value just above the limit may still fit, and the line before checks that
            // against the writer.
            EXPECT_TRUE(fit.written > fit.limit || fit.fits);
        }
    }
}

// The limit follows from the member's name: 16192 bytes less the element's
// 36 fixed bytes, the name and the digits of the length.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldLimitTest,
    testing::Values(LimitCase{Field::first, "m_first", 16144}, LimitCase{Field::last, "m_last", 16145},
                    LimitCase{Field::email, "m_email", 16144}, LimitCase{Field::uid, "m_uid", 16146},
                    LimitCase{Field::address_name_or_number, "name_or_number", 16137},
                    LimitCase{Field::address_street, "street", 16145}, LimitCase{Field::address_town, "town", 16147},
                    LimitCase{Field::address_state, "state", 16146}, LimitCase{Field::address_code, "code", 16147},
                    LimitCase{Field::address_country, "country", 16144}, LimitCase{Field::address_kind, "kind", 16147},
                    LimitCase{Field::address_po_box, "po_box", 16145}, LimitCase{Field::event_kind, "m_event", 16144},
                    LimitCase{Field::event_details, "m_details", 16142}, LimitCase{Field::phone_kind, "m_kind", 16145},
                    LimitCase{Field::phone_number, "m_number", 16143}, LimitCase{Field::email_kind, "m_kind", 16145},
                    LimitCase{Field::email_address, "m_address", 16142},
                    LimitCase{Field::formatted_name, "m_formatted_name", 16135}, LimitCase{Field::org, "m_org", 16146},
                    LimitCase{Field::title, "m_title", 16144}, LimitCase{Field::role, "m_role", 16145},
                    LimitCase{Field::url_kind, "m_kind", 16145}, LimitCase{Field::url, "m_url", 16146},
                    LimitCase{Field::impp_kind, "m_kind", 16145}, LimitCase{Field::impp, "m_uri", 16146},
                    LimitCase{Field::photo_media_type, "m_media_type", 16139},
                    LimitCase{Field::photo_kind, "m_kind", 16145}),
    [](const testing::TestParamInfo<LimitCase>& p) {
        // The index is needed because several fields share the member name m_kind, and the names
        // of the cases must be unique.
        return std::string(p.param.member) + "_" + std::to_string(p.index);
    });

// An element of a list of texts is named after its place (V0, V1, ...):
// its limit is that of the longest name, never more than the writer takes
// and a few bytes less than it takes for the second element.
TEST(FieldLimitsOfListElements, NeverLetThroughWhatTheWriterRefuses) {
    // This test does not use the fixture, so it has to register the classes itself.
    register_model_classes();
    for (const Field field : {Field::name_prefix, Field::additional_name, Field::name_suffix, Field::nickname,
                              Field::org_unit, Field::category}) {
        SCOPED_TRACE(field_description(field, 2));
        // The place is taken as the largest 32-bit number, which gives a name of 11 characters. A
        // limit based on it also holds for an element with a shorter name.
        EXPECT_EQ(field_member(field), "V4294967295");
        const std::size_t limit = field_limit(field);
        // 16192 - 36 fixed bytes - 11 for the name - 5 digits = 16140.
        EXPECT_EQ(limit, 16140u);
        EXPECT_TRUE(saves(field, Bytes(limit, 'a')));
        EXPECT_FALSE(check_field(field, Bytes(limit + 1, 'a')).fits);
        // The second element is written as V1, so the writer takes 16192 - 36 - 2 - 5 = 16149
        // bytes. 16150 is the first size it refuses. The sizes between 16141 and 16149 are refused
        // by the check although the writer would take them here.
        EXPECT_FALSE(saves(field, Bytes(limit + 10, 'a')));
        // 16140 / 5 + 5 = 3233 signs of 5 bytes are 16165 bytes written. That is too long even
        // though the value itself has just 3233 bytes.
        EXPECT_FALSE(saves(field, Bytes(limit / 5 + 5, '<')));
    }
}

TEST(FieldLimitMessages, NameTheFieldAndItsLimit) {
    EXPECT_EQ(field_too_long_message(Field::first),
              "The first name can hold at most 16144 bytes (each \", < or > counts as 5)");
    EXPECT_EQ(field_too_long_message(Field::address_code),
              "The postal code can hold at most 16147 bytes (each \", < or > counts as 5)");
    EXPECT_EQ(field_too_long_message(Field::event_details),
              "The event details can hold at most 16142 bytes (each \", < or > counts as 5)");
    EXPECT_EQ(field_too_long_message(Field::phone_number),
              "The phone number can hold at most 16143 bytes (each \", < or > counts as 5)");
    EXPECT_EQ(field_too_long_message(Field::uid), "The UID can hold at most 16146 bytes (each \", < or > counts as 5)");
    // The second argument is the place in the list, counted from 1, and 0 is used for a field
    // outside a list. A member of a list element names both itself and the element, while a plain
    // text such as a nickname simply gets the number added.
    EXPECT_EQ(field_description(Field::email_kind, 3), "the e-mail kind in e-mail address 3");
    EXPECT_EQ(field_description(Field::email, 0), "the e-mail address");
    EXPECT_EQ(field_description(Field::nickname, 2), "the nickname 2");
    EXPECT_EQ(field_description(Field::url, 1), "the web address in web address 1");
    EXPECT_EQ(field_too_long_message(Field::title),
              "The job title can hold at most 16144 bytes (each \", < or > counts as 5)");
}

// The second argument of first_field_too_long() is the layout to be written. The same contact is
// asked about under several layouts, so the answer changes with the layout and not with the data.
TEST(FieldLimitProblems, OnlyTheLayoutsFieldsCountAndTheFirstInFileOrderIsNamed) {
    Contact contact("Ann", "Lee", Bytes(20000, 'e'));
    // The phone number is too long from here on, yet layouts 1 and 2 do not report it.
    contact.m_phones = {{"", Bytes(20000, '1')}};
    EXPECT_FALSE(first_field_too_long(contact, 1)) << "layout 1 holds no e-mail address";
    // Stops the test if nothing was found, because the next line reads through the result.
    ASSERT_TRUE(first_field_too_long(contact, 2));
    EXPECT_EQ(first_field_too_long(contact, 2)->field, Field::email);
    // With the e-mail address gone, layout 2 finds nothing although the phone number is still too
    // long.
    contact.m_email.clear();
    EXPECT_FALSE(first_field_too_long(contact, 2));
    const auto problem = first_field_too_long(contact, 3);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, Field::phone_number);
    // Positions count from 1, so the first phone number is 1 and not 0.
    EXPECT_EQ(problem->position, 1u);
    // Digits need no escaping, so the written size equals the 20000 bytes of the value.
    EXPECT_EQ(problem->written, 20000u);
    contact.m_phones.clear();
    // The first nickname fits and the second does not, so the position reported below has to be 2:
    // elements that fit are counted too.
    contact.change_card().m_nicknames = {"Annie", Bytes(20000, 'n')};
    EXPECT_FALSE(first_field_too_long(contact, 3)) << "layout 3 holds no nickname";
    const auto nickname = first_field_too_long(contact, 4);
    ASSERT_TRUE(nickname);
    EXPECT_EQ(nickname->field, Field::nickname);
    EXPECT_EQ(nickname->position, 2u);
}

}  // namespace
}  // namespace orv::test
