// SPDX-License-Identifier: MIT
// What an address list prints of a contact: the title when names are
// missing, the name from its parts beside a display name of its own, and
// addresses and events with parts left out.

#include "app/document/contact_block.h"

#include "interchange/kind.h"
#include "interchange/names.h"
#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

// A block as one text: the title, then "label: text" a line, line breaks as " / ".
std::string Shown(const ContactBlock& block) {
    std::string text = block.title.toStdString();
    for (const BlockLine& line : block.lines) {
        QString body = line.text;
        // Breaks inside a text must look different from the break between two lines, or a two-line
        // address would read like two entries.
        body.replace(QLatin1Char('\n'), QLatin1String(" / "));
        text += "\n" + line.label.toStdString() + ": " + body.toStdString();
    }
    return text;
}

TEST(ContactBlockTest, TitleLinesAndTheirParts) {
    orv::register_model_classes();
    struct Case {
        const char* what;
        std::function<void(orv::Contact&)> fill;
        const char* shown;
    };
    const Case cases[] = {
        {"nothing at all", [](orv::Contact&) {}, "(no name)"},
        {"no name but an e-mail address", [](orv::Contact& c) { c.m_email = "who@example.org"; },
         "who@example.org\nE-mail: who@example.org"},
        {"an organisation",
         [](orv::Contact& c) {
             // Only the part of ORG before the semicolon becomes the title; Sales is not printed.
             c.m_kept = {"KIND:org", "ORG:Acme Ltd;Sales"};
             c.m_phones.push_back({"work", "0113 496 0000"});
         },
         "Acme Ltd\nPhone (work): 0113 496 0000"},
        {"a display name of its own",
         [](orv::Contact& c) {
             c.m_first = "Ann";
             c.m_last = "Lee";
             // The last part is the display name. It differs from the name made of the other
             // parts, so those get a Name line of their own.
             interchange::set_name_parts(c, {"", "Ann", "", "Lee", "", "Annie"});
         },
         "Annie\nName: Ann Lee"},
        {"parts the title shows already",
         [](orv::Contact& c) {
             // Without a display name the title is built from the parts, prefix included, and a
             // Name line would only repeat it.
             interchange::set_name_parts(c, {"Dr.", "Ann", "", "Lee", "", ""});
         },
         "Dr. Ann Lee"},
        {"addresses with fields left out",
         [](orv::Contact& c) {
             c.m_first = "Ann";
             c.m_addresses.push_back({"", "", "Oxford", "", "", ""});
             // Empty fields take their line with them: number, postcode and country remain, one to
             // a line.
             c.m_addresses.push_back({"12", "", "", "", "OX1 2AB", "UK"});
             // All the plain fields are empty here, so the text comes from the label held in the
             // kind, while "work" goes in the brackets.
             c.m_addresses.push_back({"", "", "", "", "", "", interchange::kind_with_label("work", "Unit 4\nDocks")});
         },
         "Ann\nAddress: Oxford\nAddress: 12 / OX1 2AB / UK\nAddress (work): Unit 4 / Docks"},
        {"events without details or a year",
         [](orv::Contact& c) {
             c.m_first = "Ann";
             c.m_events.push_back(event<orv::Meeting>(at(2024, 3, 5, 14, 15), ""));
             // The year 1604 and the midnight time are both left out, which leaves "April 13"; the
             // details follow on lines of their own.
             c.m_events.push_back(event<orv::Birthday>(at(1604, 4, 13, 0, 0), "Cake\nand candles"));
         },
         "Ann\nMeeting: 14:15 Tuesday, March 05, 2024\nBirthday: April 13 / Cake / and candles"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new contact for each case, so no field filled by one shows up in the next.
        orv::Contact contact;
        test.fill(contact);
        EXPECT_EQ(Shown(ContactBlockOf(contact)), test.shown);
    }
}

}  // namespace
}  // namespace orv::test
