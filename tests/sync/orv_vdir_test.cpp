// orv's own vdir books against the real peers: contacts made with orv travel
// from A through Radicale to B and back with `orv sync`, a contact changed on
// both sides ends as vdirsyncer's conflict rule says, and khard and orv read
// each other's cards.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "app/document/app_doc.h"
#include "model/address.h"
#include "model/contact.h"
#include "model/events.h"
#include "model/registrations.h"
#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

namespace orv::test {

namespace {

DateTime At(int year, int month, int day, int hour, int minute) {
    DateTime date;
    date.set_date_time(year, month, day, hour, minute, 0);
    return date;
}

template <class Kind>
void AddEvent(Contact& contact, DateTime date, const Bytes& details) {
    auto event = std::make_unique<Kind>();
    event->set(date, details);
    contact.m_events.push_back(std::move(event));
}

// A book with what people keep about people: names, e-mail addresses,
// phones, addresses, notes, birthdays (with and without a year), meetings
// and gigs, written through the document as the desktop program saves it.
bool WriteRichBook(const QString& file, QString& error) {
    register_model_classes();
    CAppDoc doc([&error](const QString& text) { error += text; });
    Contact& ann = doc.m_contacts[1];
    ann.m_first = "Ann";
    ann.m_last = "Lee";
    ann.m_email = "ann@example.org";
    ann.m_email_kind = "home";
    ann.m_emails.push_back({"work", "a.lee@work.example"});
    ann.m_phones.push_back({"cell", "+44 7700 900123"});
    ann.m_phones.push_back({"home", "01865 123456"});
    ann.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    ann.m_note = "Met at the conference;\nlikes jazz, and tea";
    AddEvent<Birthday>(ann, At(1990, 4, 12, 0, 0), "");
    AddEvent<Meeting>(ann, At(2024, 3, 5, 14, 15), "Budget review");
    Contact& zoe = doc.m_contacts[2];
    zoe.m_first = "Zo\xc3\xab";
    zoe.m_last = "\xc3\x85ngstr\xc3\xb6m";
    zoe.m_addresses.push_back({"Flat 3", "Mill Lane", "Cambridge", "Cambs", "CB2 1RT", "UK"});
    AddEvent<Birthday>(zoe, At(1604, 2, 29, 0, 0), "");  // no year known
    AddEvent<Gig>(zoe, At(2023, 11, 30, 20, 0), "Jazz at the Blue Note");
    doc.SetModifiedFlag();
    return doc.DoSave(file) && error.isEmpty();
}

class OrvVdirTest : public testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(harness.SetUp(error)) << error.toStdString();
    }

    // orv as the user runs it, with the harness's HOME and its vdirsyncer configuration.
    ProcessResult Orv(const QStringList& arguments) const {
        return RunProcess(QStringLiteral(ORV_BINARY), arguments, harness.Environment());
    }
    // `orv show`, as text a failure can print.
    std::string Show(const QString& folder) const {
        const ProcessResult shown = Orv({QStringLiteral("show"), folder});
        EXPECT_TRUE(shown.Ok()) << shown.Describe();
        return shown.output.toStdString();
    }
    void Sync(const QString& folder) {
        const ProcessResult synced = Orv({QStringLiteral("sync"), folder});
        ASSERT_TRUE(synced.Ok()) << synced.Describe() << "\nserver log:\n" << harness.Server().Log().toStdString();
        EXPECT_TRUE(synced.errors.isEmpty()) << synced.Describe();
    }
    void Run(const QStringList& arguments) const {
        const ProcessResult result = Orv(arguments);
        ASSERT_TRUE(result.Ok()) << result.Describe();
    }
    // A deletion as the desktop program makes one (orv has no command for it
    // yet): the book without that contact, saved.
    void Delete(const QString& folder, UnsignedLong id) const {
        CAppDoc doc;
        ASSERT_TRUE(doc.DoOpen(folder));
        ContactBook rest;
        for (const auto& [key, contact] : doc.m_contacts)
            if (key != id) rest[key].assign(contact);
        ASSERT_EQ(rest.size() + 1, doc.m_contacts.size());
        doc.m_contacts = std::move(rest);
        doc.SetModifiedFlag();
        ASSERT_TRUE(doc.DoSave(folder));
    }

    SyncHarness harness;
};

TEST_F(OrvVdirTest, ContactsMadeWithOrvTravelFromAToBAndChangesComeBack) {
    const QString A = harness.VdirA(), B = harness.VdirB();
    QString error;
    const QString book = harness.Root() + QStringLiteral("/book.xml");
    ASSERT_TRUE(WriteRichBook(book, error)) << error.toStdString();
    Run({QStringLiteral("init-vdir"), A, book});
    Run({"add-contact", A, "Bob", "O'Neil", "bob@example.org"});  // id 3
    Run({"add-event", A, "3", "Birthday", "1985-07-01", "0000", "00", ""});
    Run({"add-event", A, "3", "Gig", "2025-06-21", "2130", "00", "Summer festival"});
    const std::string shown = Show(A);
    ASSERT_EQ(QString::fromStdString(shown).count(QStringLiteral("Contact\t")), 3) << shown;

    Sync(A);
    Sync(B);
    EXPECT_EQ(Show(B), shown);
    // Only the cards travelled: vdirsyncer passes the index by.
    EXPECT_EQ(PeekCards(B).size(), 3);
    EXPECT_FALSE(QFile::exists(B + QStringLiteral("/.orv-ids.vcf")));
    // The cards keep what orv wrote that the rows do not show.
    CAppDoc inA, inB;
    ASSERT_TRUE(inA.DoOpen(A));
    ASSERT_TRUE(inB.DoOpen(B));
    EXPECT_EQ(inB.m_contacts, inA.m_contacts);

    // In B: a change, a new contact and a deletion; then B to the server, the server to A.
    Run({"add-event", B, "1", "Meeting", "2025-02-03", "1000", "30", "Planning"});
    Run({"add-contact", B, "Cy", "Dee", "cy@example.org"});
    Delete(B, 2);
    const std::string changed = Show(B);
    ASSERT_NE(changed, shown);
    Sync(B);
    Sync(A);
    EXPECT_EQ(Show(A), changed);
    EXPECT_EQ(Show(A).find("Zo\xc3\xab"), std::string::npos);
}

// The pairs are set to "a wins": the server's version wins, so of two
// devices that changed one contact, the change that reached the server first
// stays and the other device receives it.
TEST_F(OrvVdirTest, AContactChangedOnBothSidesEndsAsTheConflictRuleSaysAndNothingElseIsLost) {
    const QString A = harness.VdirA(), B = harness.VdirB();
    Run({"add-contact", A, "Kim", "Park", "kim@example.org"});
    Run({"add-contact", A, "Lou", "Reed", "lou@example.org"});
    Sync(A);
    Sync(B);
    ASSERT_EQ(Show(B), Show(A));

    Run({"add-event", A, "1", "Meeting", "2025-03-01", "0900", "00", "from A"});
    Run({"add-event", B, "1", "Meeting", "2025-03-01", "0900", "00", "from B"});
    Run({"add-event", B, "2", "Gig", "2025-04-01", "2000", "00", "only in B"});
    Run({"add-contact", A, "Max", "Only-A", ""});
    Sync(A);
    Sync(B);
    Sync(A);
    const std::string endA = Show(A);
    EXPECT_EQ(Show(B), endA);
    EXPECT_NE(endA.find("from A"), std::string::npos) << endA;
    EXPECT_EQ(endA.find("from B"), std::string::npos) << endA;
    EXPECT_NE(endA.find("only in B"), std::string::npos) << endA;
    EXPECT_NE(endA.find("Max.Only-A"), std::string::npos) << endA;
}

class KhardWithOrvTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Vdir()));
        environment = PeerEnvironment(dir.path() + QStringLiteral("/home"));
        QString error;
        ASSERT_TRUE(khard.SetUp(dir.path(), Vdir(), environment, error)) << error.toStdString();
    }
    QString Vdir() const { return dir.path() + QStringLiteral("/book"); }
    ProcessResult Orv(const QStringList& arguments) const {
        return RunProcess(QStringLiteral(ORV_BINARY), arguments, environment);
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
    KhardPeer khard;
};

TEST_F(KhardWithOrvTest, OrvOpensWhatKhardWritesAndKhardListsWhatOrvWrites) {
    const ProcessResult made =
        khard.NewFromTemplate(QStringLiteral("First name : Klara\n"
                                             "Last name : Hardt\n"
                                             "Email :\n"
                                             "    work : klara@example.org\n"
                                             "Phone :\n"
                                             "    cell : +49 30 1234567\n"
                                             "Birthday : 1980-02-29\n"
                                             "Note : made by khard\n"));
    ASSERT_TRUE(made.Ok()) << made.Describe();
    ProcessResult shown = Orv({QStringLiteral("show"), Vdir()});
    ASSERT_TRUE(shown.Ok()) << shown.Describe();
    EXPECT_TRUE(shown.errors.isEmpty()) << shown.Describe();
    EXPECT_TRUE(shown.output.startsWith(QStringLiteral("Contact\tKlara.Hardt\tklara@example.org\t\n")))
        << shown.Describe();
    EXPECT_TRUE(shown.output.contains(QStringLiteral("\tBirthday\t")) && shown.output.contains(QStringLiteral("1980")))
        << shown.Describe();

    // orv's cards beside khard's: a book written into the folder, and a change to khard's card.
    QString error;
    const QString book = dir.path() + QStringLiteral("/book.xml");
    ASSERT_TRUE(WriteRichBook(book, error)) << error.toStdString();
    const ProcessResult added = Orv({"add-contact", Vdir(), "Otto", "Orv", "otto@example.org"});
    ASSERT_TRUE(added.Ok()) << added.Describe();
    const ProcessResult event = Orv({"add-event", Vdir(), "1", "Meeting", "2025-05-05", "1000", "00", "Lunch"});
    ASSERT_TRUE(event.Ok()) << event.Describe();
    ProcessResult exported = Orv({QStringLiteral("init-vdir"), dir.path() + QStringLiteral("/rich"), book});
    ASSERT_TRUE(exported.Ok()) << exported.Describe();
    for (const QString& name : QDir(dir.path() + QStringLiteral("/rich")).entryList({QStringLiteral("*.vcf")}))
        ASSERT_TRUE(QFile::copy(dir.path() + QStringLiteral("/rich/") + name, Vdir() + u'/' + name));

    QMap<QString, QString> listed;
    ASSERT_TRUE(khard.List(listed, error)) << error.toStdString();
    EXPECT_EQ(listed, NamesByUid(Vdir()));
    EXPECT_EQ(listed.size(), 4);
    EXPECT_TRUE(listed.values().contains(QStringLiteral("Klara Hardt")));
    EXPECT_TRUE(listed.values().contains(QStringLiteral("Otto Orv")));
    EXPECT_TRUE(listed.values().contains(QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m")));
    // khard reads the fields too, not only the names.
    const ProcessResult details = khard.Run({QStringLiteral("show"), QStringLiteral("Ann")});
    ASSERT_TRUE(details.Ok()) << details.Describe();
    for (const char* text : {"ann@example.org", "+44 7700 900123", "High Road", "likes jazz"})
        EXPECT_TRUE(details.output.contains(QLatin1String(text))) << text << "\n" << details.Describe();
}

}  // namespace

}  // namespace orv::test
