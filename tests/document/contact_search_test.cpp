// SPDX-License-Identifier: MIT
// Finding contacts by a text: which fields count, case and accents, texts
// stored as Windows-1252, and the index that keeps every contact's text.

#include "app/document/contact_search.h"

#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

orv::Contact Everything() {
    orv::Contact c("Zo\xc3\xab",
                   "\xc3\x85"
                   "berg",
                   "zoe@example.org");  // Zoë Åberg, UTF-8
    c.m_emails.push_back({"work", "z.aberg@firm.example"});
    c.m_phones.push_back({"cell", "+44 (20) 7946-0000"});
    c.m_note = "Met at the\nStockholm fair";
    c.m_addresses.push_back({"12", "High Road", "Oxford", "Oxon", "OX1 2AB", "UK"});
    c.m_addresses.back().po_box = "PO 77";
    c.m_events.push_back(event<orv::Birthday>(at(1990, 4, 12, 8, 30), "Cake & candles"));
    c.m_kept.push_back("X-SECRET:hidden");
    c.m_uid = "urn:uuid:0000";
    orv::CardFields& card = c.change_card();
    card.m_prefixes = {"Dr."};
    card.m_nicknames = {"Zed"};
    card.m_org = "Acme";
    card.m_org_units = {"Research"};
    card.m_title = "Chemist";
    card.m_role = "Lead";
    card.m_urls.push_back({"work", "https://zoe.example/"});
    card.m_impps.push_back({"", "xmpp:zoe@chat.example"});
    card.m_categories = {"Chess club"};
    return c;
}

TEST(ContactSearchTest, LooksAtTheTextsAUserKnows) {
    orv::register_model_classes();
    const orv::Bytes text = MakeSearchText(Everything());
    struct Case {
        QString needle;
        bool found;
    };
    const Case cases[] = {
        {QString(), true},  // an empty text finds everyone
        {QStringLiteral("zo\u00eb"), true},
        {QStringLiteral("ZO\u00cb \u00c5BERG"), true},  // first and last name together, case folded
        {QStringLiteral("zoe@"), true},
        {QStringLiteral("FIRM.example"), true},
        {QStringLiteral("7946-0000"), true},   // the number as typed
        {QStringLiteral("2079460000"), true},  // and as digits only
        {QStringLiteral("stockholm"), true},   // the note
        {QStringLiteral("high road"), true},   // an address row
        {QStringLiteral("ox1 2ab"), true},     // a field the row does not show
        {QStringLiteral("po 77"), true},
        {QStringLiteral("candles"), true},     // an event's details
        {QStringLiteral("zoe aberg"), true},   // accents aside
        {QStringLiteral("\u00e0berg"), true},  // à and Å are both a
        {QStringLiteral("dr. zoe"), true},     // the name the card shows
        {QStringLiteral("zed"), true},         // a nickname
        {QStringLiteral("acme"), true},        // the organisation, its unit, title and role
        {QStringLiteral("research"), true},
        {QStringLiteral("chemist"), true},
        {QStringLiteral("lead"), true},
        {QStringLiteral("zoe.example/"), true},  // a web address
        {QStringLiteral("zoe@chat"), true},      // an IM address
        {QStringLiteral("chess club"), true},    // a category
        {QStringLiteral("work"), false},         // nor the kinds of web addresses
        {QStringLiteral("oxon\nox1"), false},    // no match across two texts
        {QStringLiteral("uk+44"), false},
        {QStringLiteral("secret"), false},  // kept vCard properties, UID and kinds are not searched
        {QStringLiteral("uuid"), false},
        {QStringLiteral("cell"), false},
        {QStringLiteral("birthday"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.needle.toStdString());
        EXPECT_EQ(ContactFinder(test.needle).Matches(text), test.found);
    }
}

TEST(ContactSearchTest, FoldsCaseBeyondAscii) {
    struct Case {
        orv::Bytes stored;
        QString needle;
        bool any;
    };
    const Case cases[] = {
        {"M\xfcller", QStringLiteral("m\u00fcller"), true},  // Windows-1252 as the view shows it
        {"M\xc3\x9c"
         "LLER",
         QStringLiteral("m\u00fcller"), true},                                       // UTF-8 capitals
        {"\xce\x9f\xce\x94\xce\x8f\xce\xa3", QStringLiteral("\u03bf\u03b4"), true},  // Greek
        {"Ecole", QStringLiteral("\u00e9cole"), true},                               // accents aside, both ways
        {"\xc3\x89"
         "cole",
         QStringLiteral("ecole"), true},
        {"Ume\xc3\xa5", QStringLiteral("umea"), true},
        {"M\xc3\xbcller", QStringLiteral("Muller"), true},
        {"Stra\xc3\x9f"
         "e",
         QStringLiteral("STRASSE"), true},                          // ß is ss
        {"\xc5\x81\xc3\xb3\xc5\xba", QStringLiteral("loz"), true},  // Łóź
        {"\xef\xac\x81nn", QStringLiteral("finn"), true},           // the ligature fi
        {"Zoe\xcc\x88", QStringLiteral("zo\u00eb"), true},          // a combining diaeresis, as macOS writes it
        {"Ume\xc3\xa5", QStringLiteral("umeb"), false},
        {"\xed\x95\x9c", QStringLiteral("\u1112"), false},  // a Hangul syllable stays whole
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        EXPECT_EQ(ContactFinder(test.needle).Matches(orv::Contact(test.stored, "", "")), test.any);
    }
}

// Every spelling of a name finds every other, at both ends of the alphabet
// and beyond ASCII; the characters just outside A-Z and a-z fold to nothing.
TEST(ContactSearchTest, FoldsEachEndOfTheAlphabet) {
    const std::vector<std::vector<const char*>> spellings = {
        {"Zoe", "zoe", "ZOE"}, {"Ada", "ada", "ADA"}, {"\xc3\x89lodie", "\xc3\xa9lodie", "\xc3\x89LODIE"},  // Élodie
    };
    for (std::size_t group = 0; group < spellings.size(); ++group) {
        for (const char* stored : spellings[group]) {
            const orv::Contact contact(stored, "", "");
            for (std::size_t other = 0; other < spellings.size(); ++other) {
                for (const char* typed : spellings[other]) {
                    SCOPED_TRACE(std::string(stored) + " / " + typed);
                    EXPECT_EQ(ContactFinder(QString::fromUtf8(typed)).Matches(contact), group == other);
                }
            }
        }
    }
    struct Case {
        const char* stored;
        const char* typed;
    };
    const Case neighbours[] = {{"@da", "`da"}, {"[oe", "{oe"}, {"`da", "@da"}, {"{oe", "[oe"}};
    for (const Case& test : neighbours) {
        SCOPED_TRACE(std::string(test.stored) + " / " + test.typed);
        EXPECT_TRUE(ContactFinder(QString::fromUtf8(test.stored)).Matches(orv::Contact(test.stored, "", "")));
        EXPECT_FALSE(ContactFinder(QString::fromUtf8(test.typed)).Matches(orv::Contact(test.stored, "", "")));
    }
}

// The index answers as searching each contact would, before and after
// contacts are added, changed and removed.
TEST(ContactSearchTest, TheIndexFindsWhatEachContactWouldShow) {
    orv::ContactBook book;
    book[3] = orv::Contact("Ann", "Lee", "ann@example.org");
    book[5] = orv::Contact("Bob", "Ray", "");
    book[9] = orv::Contact("Lee", "Ann", "");
    book[9].m_note = "annual";
    ContactSearchIndex index;
    const auto find = [&](const char* text) { return index.Find(ContactFinder(QString::fromUtf8(text)), book); };
    const auto each = [&](const char* text) {
        std::vector<quint32> keys;
        for (const auto& [key, contact] : book)
            if (ContactFinder(QString::fromUtf8(text)).Matches(contact)) keys.push_back(key);
        return keys;
    };
    EXPECT_FALSE(index.IsBuilt());
    EXPECT_EQ(find("ann"), (std::vector<quint32>{3, 9}));  // built on first use
    EXPECT_TRUE(index.IsBuilt());
    EXPECT_EQ(find(""), (std::vector<quint32>{3, 5, 9}));
    EXPECT_EQ(find("zed"), std::vector<quint32>{});

    book[5].m_last = "Annan";                              // changed
    book[1] = orv::Contact("Anna", "", "");                // added
    book.erase(9);                                         // removed
    EXPECT_EQ(find("ann"), (std::vector<quint32>{3, 9}));  // not told yet: the texts as they were
    for (const quint32 key : {5u, 1u, 9u}) index.Forget(key);
    for (const char* text : {"ann", "", "lee", "annan", "nual"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(find(text), each(text));
    }
    // Many changes make it build again, with the same answers.
    for (quint32 key = 100; key < 200; ++key) {
        book[key] = orv::Contact("Zed", std::to_string(key), "");
        index.Forget(key);
    }
    EXPECT_EQ(find("zed"), each("zed"));
    EXPECT_EQ(find("ann"), each("ann"));
    index.Clear();
    EXPECT_FALSE(index.IsBuilt());
}

}  // namespace
}  // namespace orv::test
