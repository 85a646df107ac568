// SPDX-License-Identifier: MIT
// An account's sections in the user's vdirsyncer configuration: added at the
// end of whatever the user wrote, found again by list, and taken out by
// remove with every other byte left as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "app/sync/account_password.h"
#include "app/sync/sync_accounts.h"
#include "tests/support/print_qt.h"

using namespace orv::sync;

namespace orv::test {

namespace {

// Handed to the calls that shorten or expand paths, so the expected "~/" and /home/ann forms do
// not depend on the machine the test runs on.
const char* const kHome = "/home/ann";

// The folder is given in full, so that the tests can see it come out as "~/.contacts/NAME" in the
// file. The fetch is KeyringFetch's for the same name, which is what ListAccounts has to read back
// as keyringAccount.
NewAccount Account(const QString& name) {
    NewAccount account;
    account.name = name;
    account.url = QStringLiteral("https://dav.example.org/ann/contacts/");
    account.user = QStringLiteral("ann");
    account.passwordFetch = KeyringFetch(name);
    account.folder = QStringLiteral("/home/ann/.contacts/") + name;
    return account;
}

// A text that does not parse fails the test and is printed whole, but the caller goes on with
// whatever config then holds. A test may call this for that check alone and drop the result.
VdirsyncerConfig Parsed(const QByteArray& text) {
    VdirsyncerConfig config;
    QString error;
    EXPECT_TRUE(ParseVdirsyncerConfig(QString::fromUtf8(text), QStringLiteral("/home/ann/.config/vdirsyncer/config"),
                                      config, error))
        << error.toStdString() << "\n"
        << text.toStdString();
    return config;
}

// Holds what a careless rewrite would lose: both comment signs, a list over two lines and a pair
// that is not CardDAV. It ends in exactly one line end, which the case made with chopped(1) relies
// on.
const char* const kUsersPairs =
    "# My own sync setup; do not touch.\n"
    "[general]\n"
    "status_path = \"~/.vdirsyncer/status/\"\n"
    "\n"
    "[pair cal]\n"
    "a = \"cal_remote\"\n"
    "b = \"cal_local\"\n"
    "collections = [\"from a\",\n"
    "    \"from b\"]\n"
    "\n"
    "; the server\n"
    "[storage cal_remote]\n"
    "type = \"caldav\"\n"
    "url = \"https://cal.example.org/\"\n"
    "username = \"ann\"\n"
    "password.fetch = [\"command\", \"pass\", \"cal\"]\n"
    "\n"
    "[storage cal_local]\n"
    "type = \"filesystem\"\n"
    "path = \"~/.calendars/\"\n"
    "fileext = \".ics\"\n";

struct TextCase {
    const char* name;
    QByteArray original;
    QByteArray restored;  // what removing the account gives back
};

// googletest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Expects plain LF text: a "\r\n" already in it would become "\r\r\n". The argument is a copy
// because replace works in place.
QByteArray Crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

const TextCase text_cases[] = {
    {"EndsWithALineEnd", kUsersPairs, kUsersPairs},
    {"EndsInBlankLines", QByteArray(kUsersPairs) + "\n\n", QByteArray(kUsersPairs) + "\n\n"},
    // The account's lines begin on a line of their own; that line end stays.
    {"NoLineEndAtTheEnd", QByteArray(kUsersPairs).chopped(1), kUsersPairs},
    {"CrLfLineEnds", Crlf(kUsersPairs), Crlf(kUsersPairs)},
};

class AccountTextTest : public testing::TestWithParam<TextCase> {};

// A round trip: add the account, parse the result, find the account in it, then remove it and
// compare bytes with `restored`.
TEST_P(AccountTextTest, AddedAtTheEndAndTakenOutAgain) {
    const TextCase& c = GetParam();
    const QByteArray added = WithSectionsAdded(c.original, AccountSectionsText(Account(QStringLiteral("ann")), kHome));
    EXPECT_TRUE(added.startsWith(c.original));
    // The added lines take the line ends of the user's file. For a CRLF file, no LF may be left
    // once each CRLF is taken out, so a mixture fails as well.
    EXPECT_EQ(added.contains("\r\n"), c.original.contains("\r\n"));
    if (c.original.contains("\r\n")) EXPECT_FALSE(QByteArray(added).replace("\r\n", "").contains('\n'));

    // Parsed from `added`, not from the original, because WithoutAccount below gets this
    // configuration together with that same text.
    const VdirsyncerConfig config = Parsed(added);
    const QList<SyncAccount> accounts = ListAccounts(config, kHome);
    ASSERT_EQ(accounts.size(), 1);  // the caldav pair is no CardDAV account
    EXPECT_EQ(accounts[0].name, QStringLiteral("ann"));
    EXPECT_EQ(accounts[0].url, QStringLiteral("https://dav.example.org/ann/contacts/"));
    EXPECT_EQ(accounts[0].user, QStringLiteral("ann"));
    // The folder went in as /home/ann/.contacts/ann: `folder` is the form written in the file,
    // `folderPath` the one with the home filled in again.
    EXPECT_EQ(accounts[0].folder, QStringLiteral("~/.contacts/ann"));
    EXPECT_EQ(accounts[0].folderPath, QStringLiteral("/home/ann/.contacts/ann"));
    EXPECT_EQ(accounts[0].keyringAccount, QStringLiteral("ann"));
    // Asked by the full path, although the file says "~/". value(0) gives an empty target when
    // none is found, so the comparison fails instead of reading past the end.
    EXPECT_EQ(FindSyncTargets(config, QStringLiteral("/home/ann/.contacts/ann"), kHome).targets.value(0).pair,
              QStringLiteral("ann"));

    QByteArray without;
    QString error;
    ASSERT_TRUE(WithoutAccount(added, config, QStringLiteral("ann"), without, error)) << error.toStdString();
    EXPECT_EQ(without, c.restored);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores. These instances run as Texts/AccountTextTest, apart from the plain tests below.
INSTANTIATE_TEST_SUITE_P(Texts, AccountTextTest, testing::ValuesIn(text_cases),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// An account between the user's sections: its lines go, theirs stay, the
// comment above the section after it included.
TEST(AccountTextTest, AnAccountAmidTheUsersSectionsTakesOnlyItsOwnLines) {
    // The pair work borrows ann_folder, a section that AccountSectionsText wrote, but has a server
    // of its own. Removing ann must therefore leave one of ann's storages behind.
    const QByteArray later =
        "\n"
        "# Added by hand after orv's account.\n"
        "[pair work]\n"
        "a = \"work_remote\"\n"
        "b = \"ann_folder\"\n"
        "collections = null\n"
        "\n"
        "[storage work_remote]\n"
        "type = \"carddav\"\n"
        "url = \"https://work.example.org/\"\n";
    const QByteArray added =
        WithSectionsAdded(kUsersPairs, AccountSectionsText(Account(QStringLiteral("ann")), kHome)) + later;
    const VdirsyncerConfig config = Parsed(added);
    QByteArray without;
    QString error;
    ASSERT_TRUE(WithoutAccount(added, config, QStringLiteral("ann"), without, error)) << error.toStdString();
    // ann_folder is used by the pair work too, so it stays.
    const QByteArray folderSection =
        "[storage ann_folder]\ntype = \"filesystem\"\npath = \"~/.contacts/ann\"\n"
        "fileext = \".vcf\"\n";
    // The pair ann and its server are gone, the kept folder section stands where it stood, and
    // `later` follows byte for byte. The section is spelt out above, so a change in what
    // AccountSectionsText writes has to be made there too.
    EXPECT_EQ(without, QByteArray(kUsersPairs) + "\n" + folderSection + later);
    Parsed(without);

    // A name without a pair is refused, with the name in the message.
    EXPECT_FALSE(WithoutAccount(added, config, QStringLiteral("nobody"), without, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no account (pair) named nobody"))) << error.toStdString();
}

// Quotes, backslashes, an apostrophe and a letter outside ASCII are written out and must come back
// unchanged through the parser.
TEST(AccountTextTest, SectionsQuoteWhatTheyHold) {
    NewAccount account = Account(QStringLiteral("odd"));
    account.user = QStringLiteral("ann \"the\" \\ user");
    account.folder = QStringLiteral("/srv/books/Zoë's");
    account.auth = QStringLiteral("digest");
    PasswordSource source;
    source.kind = PasswordSource::Command;
    // A command of a single string is meant for a shell, so the fetch expected below begins with
    // "shell" and keeps the inner quotes.
    source.command = QStringList{QStringLiteral("pass show dav/\"ann\"")};
    account.passwordFetch = source.Fetch();
    const QByteArray text = NewConfigText(AccountSectionsText(account, kHome));
    const VdirsyncerConfig config = Parsed(text);
    const VdirsyncerStorage* server = config.Storage(QStringLiteral("odd_server"));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->username, account.user);
    EXPECT_EQ(server->passwordFetch.toArray(),
              (QJsonArray{QStringLiteral("shell"), QStringLiteral("pass show dav/\"ann\"")}));
    EXPECT_TRUE(text.contains("auth = \"digest\"\n"));
    EXPECT_EQ(config.Storage(QStringLiteral("odd_folder"))->path, QStringLiteral("/srv/books/Zoë's"));
    // Nothing here sets a status path: it comes from the general section that NewConfigText puts
    // before the account.
    EXPECT_EQ(config.statusPath, QStringLiteral("~/.local/share/vdirsyncer/status/"));
}

TEST(AccountStatusTest, LastSyncIsTheNewestItemsStatusAndRemoveTakesThemAll) {
    QTemporaryDir dir;
    const QString status = dir.filePath(QStringLiteral("status"));
    ASSERT_TRUE(QDir().mkpath(status + QStringLiteral("/books")));
    EXPECT_FALSE(LastSync(status, QStringLiteral("ann")).isValid());
    // Only the time of the file matters, so it stays empty. The ASSERTs leave just this lambda;
    // the test itself goes on after a failure.
    const auto touch = [](const QString& path, const QDateTime& when) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QDateTime early = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00"), Qt::ISODate);
    const QDateTime late = early.addDays(2);
    // The files that must not count get the later time, so if either were taken, LastSync would
    // give `late` instead of `early`.
    touch(status + QStringLiteral("/ann.items"), early);
    touch(status + QStringLiteral("/ann.collections"), late);  // discover, not a sync
    touch(status + QStringLiteral("/annex.items"), late);      // another pair
    EXPECT_EQ(LastSync(status, QStringLiteral("ann")), early);
    touch(status + QStringLiteral("/books/work.items"), early);
    // A pair with collections has a folder of its own with one items file for each; the newest of
    // them decides.
    touch(status + QStringLiteral("/books/home.items"), late);
    EXPECT_EQ(LastSync(status, QStringLiteral("books")), late);

    QString error;
    ASSERT_TRUE(RemovePairStatus(status, QStringLiteral("ann"), error)) << error.toStdString();
    ASSERT_TRUE(RemovePairStatus(status, QStringLiteral("books"), error)) << error.toStdString();
    // Both files of ann and the whole folder books are gone, while annex.items stays although its
    // name begins with "ann".
    EXPECT_EQ(QDir(status).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"annex.items"});
}

// "~/" is filled in from the home, an absolute path stays, and others count from the
// configuration's folder: "../state/./s" beside /etc/sync/config becomes /etc/state/s. A slash at
// the end is dropped.
TEST(AccountStatusTest, StatusFolderIsFoundAsVdirsyncerFindsIt) {
    VdirsyncerConfig config;
    config.file = QStringLiteral("/etc/sync/config");
    for (const auto& [written, expanded] :
         {std::pair{"~/.status/", "/home/ann/.status"}, std::pair{"/var/lib/status", "/var/lib/status"},
          std::pair{"status", "/etc/sync/status"}, std::pair{"../state/./s", "/etc/state/s"}}) {
        config.statusPath = QString::fromLatin1(written);
        EXPECT_EQ(StatusFolder(config, kHome), QString::fromLatin1(expanded)) << written;
    }
}

// One source seen three ways: `program` is what Program() gives to run, `fetch` the compact JSON
// for the configuration, and `described` the text of Describe().
struct SourceCase {
    PasswordSource::Kind kind;
    QStringList command;
    const char* program;  // joined with |
    const char* fetch;
    const char* described;
};

// Program() fills in the home and tidies paths, so "dav//ann/" becomes "dav/ann", while Fetch()
// and Describe() keep what was typed. Several words are run directly, a single string through
// /bin/sh -c.
TEST(PasswordSourceTest, VdirsyncerRunsWhatTheDiscoveryRan) {
    const SourceCase cases[] = {
        {PasswordSource::File, {}, "cat|/home/ann/.pw", "[\"command\",\"cat\",\"/home/ann/.pw\"]", "cat /home/ann/.pw"},
        {PasswordSource::Command,
         {"pass", "show", "dav//ann/"},
         "pass|show|dav/ann",
         "[\"command\",\"pass\",\"show\",\"dav//ann/\"]",
         "pass show dav//ann/"},
        {PasswordSource::Command,
         {"~/bin/pw", "ann"},
         "/home/ann/bin/pw|ann",
         "[\"command\",\"~/bin/pw\",\"ann\"]",
         "~/bin/pw ann"},
        {PasswordSource::Command,
         {"pass show dav | head -1"},
         "/bin/sh|-c|pass show dav | head -1",
         "[\"shell\",\"pass show dav | head -1\"]",
         "pass show dav | head -1"},
    };
    for (const SourceCase& c : cases) {
        PasswordSource source;
        source.kind = c.kind;
        source.file = QStringLiteral("/home/ann/.pw");
        source.command = c.command;
        EXPECT_EQ(source.Program(kHome).join(u'|'), QString::fromUtf8(c.program));
        EXPECT_EQ(QJsonDocument(source.Fetch()).toJson(QJsonDocument::Compact), QByteArray(c.fetch));
        EXPECT_EQ(source.Describe(), QString::fromUtf8(c.described));
    }
    // Empty lines around the password go, but spaces on its own line stay, since they may belong
    // to it.
    EXPECT_EQ(PasswordFromOutput("\n  s3cret \n\n"), QStringLiteral("  s3cret "));
    EXPECT_EQ(KeyringAccountOf(KeyringFetch(QStringLiteral("ann"))), QStringLiteral("ann"));
    // A lookup under another service is not taken for one that KeyringFetch wrote, even though it
    // names the account ann.
    EXPECT_EQ(KeyringAccountOf(QJsonArray{"command", "secret-tool", "lookup", "service", "dav", "account", "ann"}),
              QString());
}

}  // namespace

}  // namespace orv::test
