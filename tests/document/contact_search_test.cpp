// Finding contacts by a text: which fields count, case and accents, texts
// stored as Windows-1252, and which matches lie in the child rows.

#include "app/document/contact_search.h"

#include "tests/document/support.h"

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
    return c;
}

TEST(ContactSearchTest, LooksAtTheTextsAUserKnows) {
    orv::register_model_classes();
    const SearchText text = MakeSearchText(Everything());
    struct Case {
        QString needle;
        bool any;
        bool inChildRows;
    };
    const Case cases[] = {
        {QString(), true, false},  // an empty text finds everyone
        {QStringLiteral("zo\u00eb"), true, false},
        {QStringLiteral("ZO\u00cb \u00c5BERG"), true, false},  // first and last name together, case folded
        {QStringLiteral("zoe@"), true, false},
        {QStringLiteral("FIRM.example"), true, false},
        {QStringLiteral("7946-0000"), true, false},   // the number as typed
        {QStringLiteral("2079460000"), true, false},  // and as digits only
        {QStringLiteral("stockholm"), true, false},   // the note
        {QStringLiteral("high road"), true, true},    // an address row
        {QStringLiteral("ox1 2ab"), true, true},      // a field the row does not show
        {QStringLiteral("po 77"), true, true},
        {QStringLiteral("candles"), true, true},      // an event's details
        {QStringLiteral("zoe aberg"), false, false},  // accents count as typed
        {QStringLiteral("\u00e0berg"), false, false},
        {QStringLiteral("oxon\nox1"), false, false},  // no match across two texts
        {QStringLiteral("uk+44"), false, false},
        {QStringLiteral("secret"), false, false},  // kept vCard properties, UID and kinds are not searched
        {QStringLiteral("uuid"), false, false},
        {QStringLiteral("cell"), false, false},
        {QStringLiteral("birthday"), false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.needle.toStdString());
        const SearchHit hit = ContactFinder(test.needle).Look(text);
        EXPECT_EQ(hit.any, test.any);
        EXPECT_EQ(hit.inChildRows, test.inChildRows);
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
        {"Ecole", QStringLiteral("\u00e9cole"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        EXPECT_EQ(ContactFinder(test.needle).Look(orv::Contact(test.stored, "", "")).any, test.any);
    }
}

TEST(ContactSearchTest, TheIndexKeepsTextsUntilTold) {
    orv::Contact ann("Ann", "Lee", "");
    ContactSearchIndex index;
    const ContactFinder finder(QStringLiteral("ann"));
    EXPECT_TRUE(finder.Look(index.Get(1, ann)).any);
    ann.m_first = "Eve";
    EXPECT_TRUE(finder.Look(index.Get(1, ann)).any);  // not told yet
    index.Forget(1);
    EXPECT_FALSE(finder.Look(index.Get(1, ann)).any);
    EXPECT_EQ(index.size(), 1u);
    index.Clear();
    EXPECT_EQ(index.size(), 0u);
}

}  // namespace
}  // namespace orv::test
