// SPDX-License-Identifier: MIT
// A contact's name as its parts: read from the first and last name and the
// kept FN and N, and put back keeping what did not change, with FN made
// again from the parts unless FN itself was changed.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/names.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

Contact with_kept(std::string first, std::string last, std::vector<Bytes> kept) {
    Contact c = named_contact(std::move(first), std::move(last));
    c.m_kept = std::move(kept);
    return c;
}

TEST(Names, PartsOfAContact) {
    struct Case {
        const char* name;
        Contact contact;
        NameParts parts;
    };
    const std::vector<Case> cases = {
        {"first and last only", named_contact("Ann", "Lee"), {"", "Ann", "", "Lee", "", "Ann Lee"}},
        {"kept N and FN",
         with_kept("John", "Public", {"FN:Dr. John Q. Public\\, III", "N:Public;John;Quinlan;Dr.;III"}),
         {"Dr.", "John", "Quinlan", "Public", "III", "Dr. John Q. Public, III"}},
        {"a part of several names",
         with_kept("Simon", "Perreault", {"N:Perreault;Simon;;;ing. jr,M.Sc."}),
         {"", "Simon", "", "Perreault", "ing. jr, M.Sc.", "Simon Perreault ing. jr, M.Sc."}},
        {"FN alone",
         with_kept("", "", {"FN:Blue Bottle Coffee", "N:;;;;"}),
         {"", "", "", "", "", "Blue Bottle Coffee"}},
        // A first name changed by a program that knows no more: the kept
        // lines are out of date and say nothing.
        {"stale N",
         with_kept("Jon", "Public", {"FN:Dr. John Q. Public", "N:Public;John;Quinlan;Dr.;"}),
         {"", "Jon", "", "Public", "", "Jon Public"}},
        {"no names at all", Contact(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(name_parts(c.contact), c.parts) << c.name;
}

TEST(Names, FormattedFromTheParts) {
    EXPECT_EQ(formatted_name({"Dr.", "John", "Quinlan, Q.", "Public", "III", ""}), "Dr. John Quinlan Q. Public III");
    EXPECT_EQ(formatted_name({"Dr.", "John", "", "Public", "III", ""}, true), "Dr. John Public, III");
    EXPECT_EQ(formatted_name({"", "", "", "", "Jr.", ""}, true), "Jr.");
    EXPECT_EQ(formatted_name({}), "");
}

// Each edit as the editor and orv edit make it: the parts after, FN as the
// user left it (unchanged, changed, or emptied), and what the contact holds
// then.
TEST(Names, AnEditKeepsWhatItDoesNotChange) {
    const Contact public_ =
        with_kept("John", "Public",
                  {"FN:Dr. John Q. Public\\, III", "X-A:b", "N;LANGUAGE=en:Public;John;Quinlan,Q.;Dr.;III;extra"});
    struct Case {
        const char* name;
        Contact contact;
        std::function<void(NameParts&)> edit;
        std::string first, last;
        std::vector<Bytes> kept;
        // The fields of layout 4 after the edit, when it gave any.
        std::function<void(const Contact&)> fields = [](const Contact& c) { EXPECT_FALSE(c.has_card_fields()); };
    };
    const std::vector<Case> cases = {
        {"a first name: FN again from the parts, the comma before the suffix kept",
         public_,
         [](NameParts& p) { p.given = "Jon"; },
         "Jon",
         "Public",
         {"FN:Dr. Jon Quinlan Q. Public\\, III", "X-A:b", "N;LANGUAGE=en:Public;Jon;Quinlan,Q.;Dr.;III;extra"}},
        {"FN changed with a part: FN as typed",
         public_,
         [](NameParts& p) {
             p.given = "Jon";
             p.formatted = "Jon Public";
         },
         "Jon",
         "Public",
         {"FN:Jon Public", "X-A:b", "N;LANGUAGE=en:Public;Jon;Quinlan,Q.;Dr.;III;extra"}},
        {"FN alone",
         public_,
         [](NameParts& p) { p.formatted = "The Doctor"; },
         "John",
         "Public",
         {"FN:The Doctor", "X-A:b", "N;LANGUAGE=en:Public;John;Quinlan,Q.;Dr.;III;extra"}},
        {"the suffix gone, the prefix new",
         public_,
         [](NameParts& p) {
             p.suffixes.clear();
             p.prefixes = "Prof., Dr.";
         },
         "John",
         "Public",
         {"FN:Prof. Dr. John Quinlan Q. Public", "X-A:b", "N;LANGUAGE=en:Public;John;Quinlan,Q.;Prof.,Dr.;;extra"}},
        {"FN emptied: made from the parts",
         public_,
         [](NameParts& p) { p.formatted.clear(); },
         "John",
         "Public",
         {"FN:Dr. John Quinlan Q. Public\\, III", "X-A:b", "N;LANGUAGE=en:Public;John;Quinlan,Q.;Dr.;III;extra"}},
        {"nothing changed",
         public_,
         [](NameParts&) {},
         "John",
         "Public",
         {"FN:Dr. John Q. Public\\, III", "X-A:b", "N;LANGUAGE=en:Public;John;Quinlan,Q.;Dr.;III;extra"}},
        // A contact of the Windows program's layout gets nothing for a
        // rename, and a field for a part its layout cannot hold; FN is
        // stored only where the parts do not make it.
        {"a rename without kept lines",
         named_contact("Ann", "Lee"),
         [](NameParts& p) { p.family = "Grey"; },
         "Ann",
         "Grey",
         {}},
        {"a middle name",
         named_contact("Ann", "Lee"),
         [](NameParts& p) { p.additional = "Marie"; },
         "Ann",
         "Lee",
         {},
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_additional_names, std::vector<Bytes>{"Marie"});
             EXPECT_EQ(c.card().m_formatted_name, "");
         }},
        {"a display name",
         named_contact("Ann", "Lee"),
         [](NameParts& p) { p.formatted = "Annie"; },
         "Ann",
         "Lee",
         {},
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_formatted_name, "Annie");
             EXPECT_TRUE(c.card().m_additional_names.empty());
         }},
        {"parts of several names, one left as it reads",
         [] {
             Contact c = named_contact("John", "Public");
             c.change_card().m_prefixes = {"Dr.", "Prof."};
             c.change_card().m_suffixes = {"III"};
             c.change_card().m_formatted_name = "Dr. John Public, III";
             return c;
         }(),
         [](NameParts& p) {
             EXPECT_EQ(p.prefixes, "Dr., Prof.");
             p.suffixes = "III , Esq.";
         },
         "John",
         "Public",
         {},
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_prefixes, (std::vector<Bytes>{"Dr.", "Prof."}));
             EXPECT_EQ(c.card().m_suffixes, (std::vector<Bytes>{"III", "Esq."}));
             EXPECT_EQ(c.card().m_formatted_name, "Dr. Prof. John Public, III, Esq.");
         }},
        {"the display name back to the one the parts make",
         [] {
             Contact c = named_contact("Ann", "Lee");
             c.change_card().m_formatted_name = "Annie";
             return c;
         }(),
         [](NameParts& p) { p.formatted = "Ann Lee"; },
         "Ann",
         "Lee",
         {}},
        // Kept lines that come to say no more than the names go.
        {"the middle name gone again",
         with_kept("Ann", "Lee", {"FN:Ann Marie Lee", "N:Lee;Ann;Marie;;", "X-A:b"}),
         [](NameParts& p) { p.additional.clear(); },
         "Ann",
         "Lee",
         {"X-A:b"}},
        {"FN alone given names",
         with_kept("", "", {"FN:Blue Bottle Coffee", "N:;;;;"}),
         [](NameParts& p) {
             p.given = "Blue";
             p.family = "Bottle";
         },
         "Blue",
         "Bottle",
         {}},
        {"stale lines replaced",
         with_kept("Jon", "Public", {"FN:Dr. John Public", "N:Public;John;;Dr.;", "X-A:b"}),
         [](NameParts& p) { p.suffixes = "Jr."; },
         "Jon",
         "Public",
         {"X-A:b"},
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_suffixes, std::vector<Bytes>{"Jr."});
             EXPECT_TRUE(c.card().m_prefixes.empty());
             EXPECT_EQ(c.card().m_formatted_name, "");
         }},
        {"separators typed",
         named_contact("Ann", "Lee"),
         [](NameParts& p) { p.additional = "M; A\\B"; },
         "Ann",
         "Lee",
         {},
         [](const Contact& c) { EXPECT_EQ(c.card().m_additional_names, std::vector<Bytes>{"M; A\\B"}); }},
    };
    for (const Case& c : cases) {
        Contact contact = c.contact;
        NameParts parts = name_parts(contact);
        c.edit(parts);
        set_name_parts(contact, parts);
        EXPECT_EQ(contact.m_first, c.first) << c.name;
        EXPECT_EQ(contact.m_last, c.last) << c.name;
        EXPECT_EQ(contact.m_kept, c.kept) << c.name;
        {
            SCOPED_TRACE(c.name);
            c.fields(contact);
        }
        // What was put in is what comes out.
        NameParts wanted = parts;
        wanted.formatted = full_name(contact);
        EXPECT_EQ(name_parts(contact).formatted, wanted.formatted) << c.name;
        EXPECT_EQ(name_parts(contact).additional, parts.additional) << c.name;
    }
}

TEST(Names, WhatAContactIsCalled) {
    EXPECT_EQ(shown_name(named_contact("Ann", "Lee")), "Ann Lee");
    EXPECT_EQ(shown_name(with_kept("", "", {"FN:Dee Fox", "N:;;;;"})), "Dee Fox");
    EXPECT_EQ(shown_name(with_kept("", "", {"FN:ABC Marketing", "N:;;;;", "KIND:org", "ORG:ABC\\, Inc.;Marketing"})),
              "ABC, Inc.");
    EXPECT_EQ(shown_name(with_kept("", "", {"X-ABShowAs:COMPANY", "ORG:Blue Bottle Coffee;"})), "Blue Bottle Coffee");
    // An organisation's card that names a person is called by the person.
    EXPECT_EQ(shown_name(with_kept("Ann", "Lee", {"KIND:org", "ORG:Acme"})), "Ann Lee");
    EXPECT_EQ(shown_name(with_kept("", "", {"ORG:Acme"})), "");
}

}  // namespace
}  // namespace orv::test
