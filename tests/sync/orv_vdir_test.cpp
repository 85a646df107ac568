// SPDX-License-Identifier: MIT
// orv's own vdir books against the real peers: contacts made with orv travel
// from A through Radicale to B and back with `orv sync`, a contact changed on
// both sides ends as vdirsyncer's conflict rule says, and khard and orv read
// each other's cards.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include <functional>
#include <string>

#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

namespace orv::test {

namespace {

using OrvRun = std::function<ProcessResult(const QStringList&)>;

// What people keep about people, made with orv in `folder`: names, e-mail
// addresses, phones, addresses, notes, birthdays (with and without a year),
// meetings and gigs. False, with the failed command, when one fails.
bool MakeContacts(const OrvRun& orv, const QString& folder, std::string& failed) {
    const QList<QStringList> commands{
        {"add-contact", folder, "Ann", "Lee", "ann@example.org"},
        {"edit",
         folder,
         "1",
         "--add-email",
         "work:a.lee@work.example",
         "--add-phone",
         "cell:+44 7700 900123",
         "--add-phone",
         "home:01865 123456",
         "--add-address",
         "--number",
         "12",
         "--street",
         "High Road",
         "--town",
         "Oxford",
         "--code",
         "OX1 2AB",
         "--country",
         "UK",
         "--note",
         "Met at the conference;\nlikes jazz, and tea"},
        {"add-event", folder, "1", "Birthday", "1990-04-12", "0000", "00", ""},
        {"add-event", folder, "1", "Meeting", "2024-03-05", "1415", "00", "Budget review"},
        {"add-contact", folder, "Zo\u00eb", "\u00c5ngstr\u00f6m", ""},
        {"edit", folder, "2", "--add-address", "--number", "Flat 3", "--street", "Mill Lane", "--town", "Cambridge",
         "--state", "Cambs", "--code", "CB2 1RT"},
        {"add-event", folder, "2", "Birthday", "1604-02-29", "0000", "00", ""},  // no year known
        {"add-event", folder, "2", "Gig", "2023-11-30", "2000", "00", "Jazz at the Blue Note"},
        {"add-contact", folder, "Bob", "O'Neil", "bob@example.org"},
        {"add-event", folder, "3", "Birthday", "1985-07-01", "0830", "00", "Cake"},
        {"add-event", folder, "3", "Gig", "2025-06-21", "2130", "00", "Summer festival"},
    };
    for (const QStringList& command : commands) {
        const ProcessResult result = orv(command);
        if (!result.Ok()) {
            failed = result.Describe();
            return false;
        }
    }
    return true;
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
    // Everything orv knows of a contact, as `orv edit FOLDER ID` prints it.
    std::string Contact(const QString& folder, int id) const {
        const ProcessResult shown = Orv({QStringLiteral("edit"), folder, QString::number(id)});
        EXPECT_TRUE(shown.Ok()) << shown.Describe();
        return shown.output.toStdString();
    }

    SyncHarness harness;
};

TEST_F(OrvVdirTest, ContactsMadeWithOrvTravelFromAToBAndChangesComeBack) {
    const QString A = harness.VdirA(), B = harness.VdirB();
    std::string failed;
    ASSERT_TRUE(MakeContacts([this](const QStringList& arguments) { return Orv(arguments); }, A, failed)) << failed;
    const std::string shown = Show(A);
    ASSERT_EQ(QString::fromStdString(shown).count(QStringLiteral("Contact\t")), 3) << shown;

    Sync(A);
    Sync(B);
    EXPECT_EQ(Show(B), shown);
    // Only the cards travelled: vdirsyncer passes the index by.
    EXPECT_EQ(PeekCards(B).size(), 3);
    // Every field came, under the same ids.
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Contact(B, id), Contact(A, id)) << id;

    // In B: changes, a deletion of a contact and of an event, a new
    // contact; then B to the server, the server to A.
    Run({"edit", B, "1", "--last", "Lee-Smith", "--add-phone", "work:+44 20 7946 0000", "--note", "Moved to London"});
    Run({"delete", B, "2"});
    Run({"delete", B, "3", "--event", "1"});
    Run({"add-contact", B, "Cy", "Dee", "cy@example.org"});
    const std::string changed = Show(B);
    ASSERT_NE(changed, shown);
    Sync(B);
    Sync(A);
    EXPECT_EQ(Show(A), changed);
    EXPECT_EQ(Show(A).find("Zo\xc3\xab"), std::string::npos);
    for (int id : {1, 3, 4}) EXPECT_EQ(Contact(A, id), Contact(B, id)) << id;
    EXPECT_NE(Contact(A, 1).find("Lee-Smith"), std::string::npos);
    EXPECT_NE(Contact(A, 1).find("+44 20 7946 0000"), std::string::npos);
    EXPECT_FALSE(Orv({"edit", A, "2"}).Ok());  // deleted
}

// A card from the server that suggests the highest id (X-ORV-ID:4294967295)
// cannot use up the ids: it gets an ordinary one, every card after it comes
// into the book, and once it is deleted on the server its entry leaves the
// index.
TEST_F(OrvVdirTest, ACardSuggestingTheHighestIdUsesUpNoIds) {
    const QString A = harness.VdirA(), B = harness.VdirB();
    ASSERT_TRUE(
        WriteCard(A, QStringLiteral("greedy"), QStringLiteral("Greedy"), QStringLiteral("X-ORV-ID:4294967295")));
    const ProcessResult uploaded = harness.SyncA();  // another device puts it on the server
    ASSERT_TRUE(uploaded.Ok()) << uploaded.Describe();
    Sync(B);
    EXPECT_NE(Contact(B, 1).find("last\tGreedy\n"), std::string::npos) << Contact(B, 1);
    const ProcessResult added = Orv({"add-contact", B, "Eve", "Stone", ""});
    ASSERT_TRUE(added.Ok()) << added.Describe();
    EXPECT_EQ(added.output, QStringLiteral("2\n"));

    for (const char* uid : {"later-1", "later-2", "later-3"})
        ASSERT_TRUE(WriteCard(A, QLatin1String(uid), QStringLiteral("Later")));
    ASSERT_TRUE(harness.SyncA().Ok());
    Sync(B);
    const ProcessResult checked = Orv({"check", B});
    EXPECT_TRUE(checked.Ok()) << checked.Describe();
    EXPECT_EQ(checked.output, QStringLiteral("5\n"));
    for (int id = 3; id <= 5; ++id) EXPECT_NE(Contact(B, id).find("last\tLater\n"), std::string::npos) << id;

    ASSERT_TRUE(QFile::remove(A + QStringLiteral("/greedy.vcf")));
    ASSERT_TRUE(harness.SyncA().Ok());  // deleted on the server
    Sync(B);
    EXPECT_FALSE(Orv({"edit", B, "1"}).Ok());
    Run({"add-contact", B, "Fay", "Lowe", ""});
    QFile index(B + QStringLiteral("/.orv-ids"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray ids = index.readAll();
    EXPECT_FALSE(ids.contains("greedy")) << ids.toStdString();
    EXPECT_TRUE(ids.startsWith("orv contact ids 1\nnext 7\n")) << ids.toStdString();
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

    Run({"edit", A, "1", "--note", "from A"});
    Run({"edit", B, "1", "--note", "from B"});
    Run({"edit", B, "2", "--add-phone", "cell:only in B"});
    Run({"add-contact", A, "Max", "Only-A", ""});
    Sync(A);
    Sync(B);
    Sync(A);
    EXPECT_EQ(Show(B), Show(A));
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Contact(B, id), Contact(A, id)) << id;
    EXPECT_NE(Contact(A, 1).find("note\tfrom A\n"), std::string::npos) << Contact(A, 1);
    EXPECT_NE(Contact(A, 2).find("only in B"), std::string::npos) << Contact(A, 2);
    EXPECT_NE(Show(A).find("Max.Only-A"), std::string::npos) << Show(A);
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

    // orv's cards beside khard's: contacts made with orv in another folder
    // and copied over, one added here, and a change to khard's card.
    std::string failed;
    const QString rich = dir.path() + QStringLiteral("/rich");
    ASSERT_TRUE(QDir().mkpath(rich));
    ASSERT_TRUE(MakeContacts([this](const QStringList& arguments) { return Orv(arguments); }, rich, failed)) << failed;
    const ProcessResult added = Orv({"add-contact", Vdir(), "Otto", "Orv", "otto@example.org"});
    ASSERT_TRUE(added.Ok()) << added.Describe();
    const ProcessResult event = Orv({"add-event", Vdir(), "1", "Meeting", "2025-05-05", "1000", "00", "Lunch"});
    ASSERT_TRUE(event.Ok()) << event.Describe();
    for (const QString& name : QDir(rich).entryList({QStringLiteral("*.vcf")}))
        ASSERT_TRUE(QFile::copy(rich + u'/' + name, Vdir() + u'/' + name));

    QMap<QString, QString> listed;
    QString error;
    ASSERT_TRUE(khard.List(listed, error)) << error.toStdString();
    EXPECT_EQ(listed, NamesByUid(Vdir()));
    EXPECT_EQ(listed.size(), 5);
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
