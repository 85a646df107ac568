// SPDX-License-Identifier: MIT
// orv account add, list and remove as a user runs them, against a real
// Radicale with htpasswd users: from the server's root, the principal or
// the address book itself, with one address book or a choice of two; the
// refusals in words (wrong password, no server, no CardDAV, no address
// book, an untrusted certificate) that write nothing; a configuration of the
// user's own kept byte for byte; the password in no file that was written,
// whether a keyring of the test's own keeps it or the user's file does.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include "app/sync/vdir_sync_config.h"
#include "tests/sync/private_keyring.h"
#include "tests/sync/processes.h"
#include "tests/sync/radicale_server.h"
#include "tests/sync/vcard_peek.h"

namespace orv::test {

namespace {

// Holds an apostrophe, a comma and spaces, so a step that splits or quotes the password wrongly
// would change it and the login would fail. SetUp writes it to the password file with a line end
// after it, which is not part of the password.
const QString kAnnPassword = QStringLiteral("Ann's pass, 7 words long");

// A snapshot to compare before and after a command: relative path to the first 32 bytes as 64 hex
// digits, or "(folder)". A new, missing or renamed entry shows up, and so does a change near the
// start of a file. Where the whole content matters, tests compare Read() as well. A root that does
// not exist gives an empty map.
QMap<QString, QString> Files(const QString& root) {
    QMap<QString, QString> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator starts in front of the first entry, so next() has to come before filePath()
        // and fileInfo().
        it.next();
        QFile file(it.filePath());
        // isFile() is asked first, so a folder is not opened. A file that cannot be opened also
        // gets "(folder)". A file holding just "pw" would give "7077".
        files.insert(QDir(root).relativeFilePath(it.filePath()),
                     it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)
                         ? QString::fromLatin1(file.readAll().toHex().left(64))
                         : QStringLiteral("(folder)"));
    }
    return files;
}

// Makes the parent folders, then replaces the file. The result of mkpath is not looked at, because
// open() fails if the folder is missing; a short write counts as failure too.
bool Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// "(none)" keeps a file that is missing or unreadable apart from an empty one, so a comparison
// with expected bytes fails visibly.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Gives each test a temporary folder of its own with a running server, a home and a password file
// side by side in it. Tests change the server or the configuration first, take a snapshot with
// Files() if they need one, and then run orv through Orv() or Add(). The members are public
// because the address functions in RefusalCase reach the server and Root() through a reference.
class AccountTest : public testing::Test {
public:
    // The order matters: the users are set before the server starts, and the books and cards can
    // be made only once it runs. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Home()));
        // The server, orv and vdirsyncer are all started with this environment, built around the
        // temporary home. The keyring tests replace or change it afterwards.
        environment = WithoutKeyring(PeerEnvironment(Home()));
        server.SetUsers({{QStringLiteral("ann"), kAnnPassword}, {QStringLiteral("bob"), QStringLiteral("bobs")}});
        QString error;
        ASSERT_TRUE(server.Start(Root() + QStringLiteral("/server"), environment, error)) << error.toStdString();
        // The last argument is the display name, which orv shows in brackets beside the
        // collection's name when there are several books to choose from.
        ASSERT_TRUE(server.MakeAddressBook(QStringLiteral("ann/contacts/"), error, QStringLiteral("ann"),
                                           QStringLiteral("Ann's contacts")))
            << error.toStdString();
        // cy-1 and di-2 are the UIDs that the tests later look up with NamesByUid().
        ASSERT_TRUE(server.PutCard(QStringLiteral("ann/contacts/"), QStringLiteral("cy-1"), QStringLiteral("Cy Dee"),
                                   QStringLiteral("ann"), error))
            << error.toStdString();
        ASSERT_TRUE(server.PutCard(QStringLiteral("ann/contacts/"), QStringLiteral("di-2"), QStringLiteral("Di Ez"),
                                   QStringLiteral("ann"), error))
            << error.toStdString();
        // The user's own file, outside every folder orv or vdirsyncer writes.
        ASSERT_TRUE(Write(PasswordFile(), kAnnPassword.toUtf8() + "\n"));
    }

    QString Root() const { return m_dir.path(); }
    QString Home() const { return Root() + QStringLiteral("/home"); }
    // The last part of the folder also becomes the account's name when no --name is given:
    // Book("first") leads to an account called first.
    QString Book(const char* name = "ann") const {
        return Home() + QStringLiteral("/.contacts/") + QLatin1String(name);
    }
    QString ConfigFile() const { return Home() + QStringLiteral("/.config/vdirsyncer/config"); }
    QString PasswordFile() const { return Root() + QStringLiteral("/secrets/dav-password"); }

    // Reads the environment at the time of the call, so a test that changes the member affects the
    // runs that follow.
    ProcessResult Orv(const QStringList& arguments) const {
        return RunProcess(QStringLiteral(ORV_BINARY), arguments, environment);
    }
    // The extra options go before the address and the folder, which close the command line. With
    // {"--collection", "work"} the call ends in: --password-file FILE --collection work URL DIR.
    ProcessResult Add(const QString& url, const QString& folder, const QStringList& options = {},
                      const QString& user = QStringLiteral("ann")) const {
        return Orv(QStringList{QStringLiteral("account"), QStringLiteral("add"), QStringLiteral("--user"), user,
                               QStringLiteral("--password-file"), PasswordFile()} +
                   options + QStringList{url, folder});
    }

    // Every file below `root` that holds the password, as text.
    QStringList FilesWithPassword(const QString& root) const {
        // Searches for the plain UTF-8 bytes of the password. Called with Root(), it covers the
        // server's own folder and the keyring's as well as the home.
        QStringList found;
        // Hidden is needed because the configuration and the address books lie in dot folders such
        // as .config and .contacts, which would otherwise be passed over.
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The user's own file is meant to hold the password, so it alone is left out. The
            // paths match as strings because both are built from Root().
            if (path == PasswordFile()) continue;
            if (Read(path).contains(kAnnPassword.toUtf8())) found << path;
        }
        return found;
    }

    // Declared before the server, so it is destroyed after it: the server object is gone before
    // its folder is removed.
    QTemporaryDir m_dir;
    QProcessEnvironment environment;
    RadicaleServer server;
};

// ---- what the user may give as the address -----------------------------------

struct AddressCase {
    // Used as the last part of the test's name, so it may hold letters, digits and underscores
    // only.
    const char* name;
    const char* path;  // below the server's root
    // How the password is given: a file, the command `cat FILE`, or one
    // shell line.
    enum { File, Command, Shell } password;
};

// GoogleTest finds this overload by the argument's type and prints the name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class AccountAddressTest : public AccountTest, public testing::WithParamInterface<AddressCase> {};

// Adds the account from one of the four addresses, then checks the result from several sides: the
// cards in the folder, what orv shows, a second sync, the account list and the absence of the
// password from the files.
TEST_P(AccountAddressTest, FindsTheAddressBookAndBringsItsContacts) {
    const AddressCase& c = GetParam();
    // The case File keeps this default; the two others replace the whole option below.
    QStringList password{QStringLiteral("--password-file"), PasswordFile()};
    // The command comes as separate arguments here, cat and the path, while the Shell case passes
    // one argument with a pipe in it. That one works only if a shell runs it, and the quotes keep
    // the path in one piece.
    if (c.password == AddressCase::Command)
        password = QStringList{QStringLiteral("--password-command"), QStringLiteral("cat"), PasswordFile()};
    if (c.password == AddressCase::Shell)
        password = QStringList{QStringLiteral("--password-command"),
                               QStringLiteral("cat '%1' | head -n 1").arg(PasswordFile())};
    // Add() is no use here, since it puts in --password-file itself, and giving that together with
    // --password-command is refused as a wrong call.
    const ProcessResult added = Orv(
        QStringList{QStringLiteral("account"), QStringLiteral("add"), QStringLiteral("--user"), QStringLiteral("ann")} +
        password + QStringList{server.Url(QLatin1String(c.path)), Book()});
    ASSERT_TRUE(added.Ok()) << added.Describe() << server.Log().toStdString();
    // The address reported is the same for all cases: whether the user gave the root, the
    // principal or the book without its slash, it must come out as ann/contacts/.
    EXPECT_TRUE(added.output.contains(QStringLiteral("\n2 contacts from %1\n").arg(server.Url("ann/contacts/"))))
        << added.Describe();
    EXPECT_EQ(NamesByUid(Book()), (QMap<QString, QString>{{"cy-1", "Cy Dee"}, {"di-2", "Di Ez"}}));

    const ProcessResult shown = Orv({QStringLiteral("show"), Book()});
    EXPECT_EQ(shown.output, QStringLiteral("Contact\tCy.Dee\t\t\nContact\tDi.Ez\t\t\n")) << shown.Describe();
    const ProcessResult synced = Orv({QStringLiteral("sync"), Book()});
    EXPECT_TRUE(synced.Ok()) << synced.Describe();
    // Nothing has changed since the account was added, so this sync must find no work. It would
    // find some if adding had left the first sync half done.
    EXPECT_TRUE(synced.output.contains(QStringLiteral("was already in step"))) << synced.Describe();

    const ProcessResult listed = Orv({QStringLiteral("account"), QStringLiteral("list")});
    ASSERT_TRUE(listed.Ok()) << listed.Describe();
    // One line with five fields parted by TABs. If the last field were empty, trimmed() would take
    // its TAB away too, leaving four, and the size check would fail.
    const QStringList fields = listed.output.trimmed().split(u'\t');
    ASSERT_EQ(fields.size(), 5) << listed.Describe();
    // The first "ann" is the account's name, taken from the folder, and the second is the user
    // name at the server.
    EXPECT_EQ(fields.mid(0, 4), (QStringList{"ann", server.Url("ann/contacts/"), "ann", Book()}));
    // The time depends on when the test runs, so only its form is checked.
    EXPECT_TRUE(QDateTime::fromString(fields[4], QStringLiteral("yyyy-MM-dd HH:mm")).isValid())
        << fields[4].toStdString();
    EXPECT_EQ(FilesWithPassword(Root()), QStringList{}) << "with " << c.name;
}

// The addresses differ in how much orv has to find out for itself. The three ways of giving the
// password are spread over them rather than combined with each one.
const AddressCase address_cases[] = {
    {"ServerRoot", "", AddressCase::File},
    {"Principal", "ann/", AddressCase::Command},
    {"AddressBookItself", "ann/contacts/", AddressCase::Shell},
    {"AddressBookWithoutItsSlash", "ann/contacts", AddressCase::File},
};

// The function names the tests after their case, so one can be picked by a filter ending in
// /Principal, say, instead of by its index.
INSTANTIATE_TEST_SUITE_P(Addresses, AccountAddressTest, testing::ValuesIn(address_cases),
                         [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

TEST_F(AccountTest, SeveralAddressBooksAreNamedAndOneIsChosen) {
    QString error;
    ASSERT_TRUE(
        server.MakeAddressBook(QStringLiteral("ann/work/"), error, QStringLiteral("ann"), QStringLiteral("Work")))
        << error.toStdString();
    ASSERT_TRUE(server.PutCard(QStringLiteral("ann/work/"), QStringLiteral("boss-1"), QStringLiteral("Ed Boss"),
                               QStringLiteral("ann"), error))
        << error.toStdString();
    // Taken after the server is set up and before the first call, so both a refusal and any file
    // it left behind would be seen against it.
    const auto before = Files(Home());

    ProcessResult added = Add(server.Url(QString()), Book());
    EXPECT_EQ(added.exitCode, 1) << added.Describe();
    EXPECT_TRUE(
        added.errors.contains(QStringLiteral("has 2 address books; choose one:\n  contacts (Ann's contacts)  %1\n"
                                             "  work (Work)  %2\n")
                                  .arg(server.Url("ann/contacts/"), server.Url("ann/work/"))))
        << added.Describe();
    EXPECT_TRUE(added.errors.contains(QStringLiteral("Give one with --collection NAME."))) << added.Describe();
    EXPECT_EQ(Files(Home()), before);

    // For an unknown name the message lists the bare collection names, which are what --collection
    // accepts, without display names or addresses.
    added = Add(server.Url(QString()), Book(), {QStringLiteral("--collection"), QStringLiteral("nope")});
    EXPECT_EQ(added.exitCode, 1) << added.Describe();
    EXPECT_TRUE(added.errors.contains(QStringLiteral("has no address book named nope; it has: contacts, work")))
        << added.Describe();

    added = Add(server.Url(QString()), Book("work"), {QStringLiteral("--collection"), QStringLiteral("work")});
    ASSERT_TRUE(added.Ok()) << added.Describe();
    EXPECT_TRUE(added.output.contains(QStringLiteral("\n1 contact from %1\n").arg(server.Url("ann/work/"))))
        << added.Describe();
    // The whole map is compared, so a card of the other book, such as cy-1, would make this fail.
    EXPECT_EQ(NamesByUid(Book("work")), (QMap<QString, QString>{{"boss-1", "Ed Boss"}}));
}

// ---- refusals -----------------------------------------------------------------

// A web server in Python on 127.0.0.1:port: the arguments after python3.
class PythonServer {
public:
    // Covers a process that never started or has already ended. Otherwise it is asked to stop and
    // given five seconds; QProcess kills what still runs when it is destroyed.
    ~PythonServer() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    // Returns true once the port accepts connections. The folder becomes the working directory,
    // which is what http.server serves, and -B keeps Python from writing bytecode files next to a
    // script.
    bool Start(const QString& folder, quint16 port, const QStringList& arguments) {
        m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral("python3"), QStringList{QStringLiteral("-B")} + arguments);
        // waitForFinished(25) is both the pause between two tries and the check for an early exit,
        // so a script that fails at once ends the wait. 200 tries of 25 ms make about five
        // seconds.
        for (int i = 0; i < 200 && !AcceptsConnections(port); ++i)
            if (m_process.waitForFinished(25)) return false;
        return AcceptsConnections(port);
    }

private:
    QProcess m_process;
};

struct RefusalCase {
    const char* name;
    // A function and not a string, because the table is built before any server runs and the port
    // is known only after SetUp. An empty result means the preparation failed, with the reason in
    // `error`.
    std::function<QString(AccountTest&, QString& error)> address;  // prepares the server, gives the address
    // Only part of the message, looked for with contains(). A text may do without %1.
    const char* said;                                              // %1: the address's host and port
    // Null leaves the file that SetUp wrote. The text is written as it stands, with or without a
    // line end.
    const char* password = nullptr;                                // instead of Ann's
    const char* user = "ann";
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AccountRefusalTest : public AccountTest, public testing::WithParamInterface<RefusalCase> {};

// Order counts here: configuration and password first, then the case's own preparation, then the
// snapshot, so that only what orv does can make a difference to it.
TEST_P(AccountRefusalTest, SaysWhyInWordsAndWritesNothing) {
    const RefusalCase& c = GetParam();
    // The user's own configuration, which must stay as it is.
    const QByteArray theirs = "[general]\nstatus_path = \"~/.vdirsyncer/status/\"\n";
    ASSERT_TRUE(Write(ConfigFile(), theirs));
    if (c.password) ASSERT_TRUE(Write(PasswordFile(), c.password));
    QString error;
    // This may stop the fixture's server or start another one, so it runs after SetUp and before
    // the snapshot.
    const QString address = c.address(*this, error);
    ASSERT_FALSE(address.isEmpty()) << error.toStdString();
    const auto before = Files(Home());

    const ProcessResult added = Add(address, Book(), {}, QString::fromLatin1(c.user));
    EXPECT_EQ(added.exitCode, 1) << added.Describe();
    const QUrl url(address);
    const QString said =
        QString::fromUtf8(c.said).replace(QLatin1String("%1"), QStringLiteral("%1:%2").arg(url.host()).arg(url.port()));
    EXPECT_TRUE(added.errors.contains(said)) << "wanted: " << said.toStdString() << "\n" << added.Describe();
    EXPECT_TRUE(added.errors.contains(QStringLiteral("Nothing was written."))) << added.Describe();
    EXPECT_EQ(Files(Home()), before);
    // The configuration is 48 bytes long and the snapshot sees the first 32, so the rest is
    // compared here.
    EXPECT_EQ(Read(ConfigFile()), theirs);
}

const RefusalCase refusal_cases[] = {
    {"WrongPassword", [](AccountTest& t, QString&) { return t.server.Url(QString()); },
     "The server %1 refused the user name ann with this password (401 Unauthorized).", "not Ann's password\n"},
    {"ServerNotRunning",
     [](AccountTest& t, QString&) {
         // Url() still gives the address after the stop, and with nothing listening on that port
         // the connection is refused.
         t.server.Stop();
         return t.server.Url(QString());
     },
     "Cannot reach the server %1: Connection refused."},
    {"NotACardDavServer",
     [](AccountTest& t, QString& error) {
         // A plain web server answers PROPFIND with 501.
         static PythonServer web;  // lives on to the end of the test program
         // The server must outlive this function, as orv is run only after it has returned; a
         // local object would stop the process on the way out.
         const quint16 port = FreeLocalPort();
         if (!web.Start(t.Root(), port,
                        {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                         QStringLiteral("127.0.0.1"), QString::number(port)})) {
             // The empty string makes the test stop at its ASSERT with this text instead of
             // running orv against nothing.
             error = QStringLiteral("python3 -m http.server did not start");
             return QString();
         }
         return QStringLiteral("http://127.0.0.1:%1/").arg(port);
     },
     "it does not answer as a CardDAV server does (501 Unsupported method ('PROPFIND'))"},
    {"NothingAtThatAddress", [](AccountTest& t, QString&) { return t.server.Url(QStringLiteral("ann/nothing/")); },
     "there is nothing at this address (404 Not Found)."},
    {"SomeoneElsesPrincipal", [](AccountTest& t, QString&) { return t.server.Url(QStringLiteral("bob/")); },
     "The server does not let ann look at http://%1/bob/ (403 Forbidden)."},
    // Bob has a principal, but no address book in it.
    {"UserWithoutAddressBook", [](AccountTest& t, QString&) { return t.server.Url(QString()); },
     "The server has no address book for bob yet (looked in /bob/).", "bobs", "bob"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, AccountRefusalTest, testing::ValuesIn(refusal_cases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Stands outside the fixture because TLS has to be switched on before the server starts, and the
// fixture's SetUp has already started one without it.
TEST(AccountTlsTest, UntrustedCertificateIsSaidInWordsAndNothingIsWritten) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QProcessEnvironment environment = WithoutKeyring(PeerEnvironment(home));
    RadicaleServer server;
    server.SetUsers({{QStringLiteral("ann"), QStringLiteral("pw")}});
    server.SetTls(true);
    QString error;
    ASSERT_TRUE(server.Start(dir.filePath(QStringLiteral("server")), environment, error)) << error.toStdString();
    ASSERT_TRUE(server.MakeAddressBook(QStringLiteral("ann/contacts/"), error, QStringLiteral("ann")))
        << error.toStdString();
    // Beside the home and not in it, so the password file is no part of the snapshot.
    ASSERT_TRUE(Write(dir.filePath(QStringLiteral("pw")), "pw"));
    const auto before = Files(home);
    const ProcessResult added =
        RunProcess(QStringLiteral(ORV_BINARY),
                   {QStringLiteral("account"), QStringLiteral("add"), QStringLiteral("--user"), QStringLiteral("ann"),
                    QStringLiteral("--password-file"), dir.filePath(QStringLiteral("pw")), server.Url(QString()),
                    home + QStringLiteral("/.contacts/ann")},
                   environment);
    EXPECT_EQ(added.exitCode, 1) << added.Describe();
    // Ends at the colon because the reason after it is checked separately below.
    EXPECT_TRUE(added.errors.contains(
        QStringLiteral("The secure connection to 127.0.0.1:%1 could not be made: ").arg(server.Port())))
        << added.Describe();
    EXPECT_TRUE(added.errors.contains(QStringLiteral("The certificate is self-signed, and untrusted")))
        << added.Describe();
    EXPECT_TRUE(added.errors.contains(QStringLiteral("Nothing was written."))) << added.Describe();
    EXPECT_EQ(Files(home), before);
}

// A provider's site that only names its CardDAV server at
// /.well-known/carddav: the redirect is followed with PROPFIND, then the
// principal and the home.
TEST_F(AccountTest, WellKnownAddressOfASiteLeadsToItsServer) {
    const quint16 port = FreeLocalPort();
    PythonServer site;
    // The script gets its own port and the address to redirect to. Start() returns only once it
    // accepts connections, so orv cannot come too early.
    ASSERT_TRUE(site.Start(Root(), port,
                           {QStringLiteral(ORV_SOURCE_DIR "/tests/sync/well_known_server.py"), QString::number(port),
                            server.Url(QString())}));
    const ProcessResult added = Add(QStringLiteral("http://127.0.0.1:%1").arg(port), Book());
    ASSERT_TRUE(added.Ok()) << added.Describe();
    EXPECT_TRUE(added.output.contains(
        QStringLiteral("Asking http://127.0.0.1:%1/.well-known/carddav for its address books").arg(port)))
        << added.Describe();
    EXPECT_TRUE(added.output.contains(QStringLiteral("\n2 contacts from %1\n").arg(server.Url("ann/contacts/"))))
        << added.Describe();
    // The configuration must name the address that was found, not the site's, so later syncs go to
    // the server without the redirect.
    EXPECT_TRUE(Read(ConfigFile()).contains(QStringLiteral("url = \"%1\"").arg(server.Url("ann/contacts/")).toUtf8()));
}

// ---- the user's own configuration ------------------------------------------------------

TEST_F(AccountTest, UsersConfigurationKeepsEveryByteAndStillWorks) {
    // Checks that an account can be added to a handwritten file and taken out again without
    // disturbing what was there, and that vdirsyncer can use the file in between.
    QString error;
    ASSERT_TRUE(server.MakeAddressBook(QStringLiteral("bob/book/"), error, QStringLiteral("bob")))
        << error.toStdString();
    ASSERT_TRUE(server.PutCard(QStringLiteral("bob/book/"), QStringLiteral("bob-1"), QStringLiteral("Bob Ray"),
                               QStringLiteral("bob"), error))
        << error.toStdString();
    // Written by hand: comments, a list over two lines, CR LF, a password in
    // the file (theirs to keep), no line end at the very end.
    const QString bobs = Root() + QStringLiteral("/bobs");
    // The status folder is set to one below Root(), which is why the status files are looked for
    // there at the end and not in the home.
    const QByteArray theirs = QStringLiteral(
                                  "# Bob's address book, on this machine too\r\n"
                                  "[general]\r\n"
                                  "status_path = \"%1/status/\"\r\n"
                                  "\r\n"
                                  "[pair bob]\r\n"
                                  "a = \"bob_remote\"\r\n"
                                  "b = \"bob_local\"\r\n"
                                  "collections = null\r\n"
                                  "\r\n"
                                  "; the server\r\n"
                                  "[storage bob_remote]\r\n"
                                  "type = \"carddav\"\r\n"
                                  "url = \"%2\"\r\n"
                                  "username = \"bob\"\r\n"
                                  "password = \"bobs\"\r\n"
                                  "\r\n"
                                  "[storage bob_local]\r\n"
                                  "type = \"filesystem\"\r\n"
                                  "path = \"%3\"\r\n"
                                  "fileext = \".vcf\"")
                                  .arg(Root(), server.Url("bob/book/"), bobs)
                                  .toUtf8();
    ASSERT_TRUE(Write(ConfigFile(), theirs));
    // vdirsyncer is run directly for this pair, so the folder of its filesystem storage has to be
    // there beforehand.
    ASSERT_TRUE(QDir().mkpath(bobs));

    const ProcessResult added = Add(server.Url(QStringLiteral("ann/")), Book());
    ASSERT_TRUE(added.Ok()) << added.Describe();
    const QByteArray now = Read(ConfigFile());
    // The first CR LF ends the user's last line, which had no line end, the second makes a blank
    // line, and then the new part begins with its comment.
    EXPECT_TRUE(now.startsWith(theirs + "\r\n\r\n# Account ann,")) << now.toStdString();
    // With every CR LF taken out, a line feed that remains must have stood alone. So the added
    // part has to follow the line ends of the user's file.
    EXPECT_FALSE(now.mid(theirs.size()).replace("\r\n", "").contains('\n')) << now.toStdString();

    // vdirsyncer reads both pairs from it.
    for (const QString& pair : {QStringLiteral("bob"), QStringLiteral("ann")}) {
        // vdirsyncer wants discover before the first sync of a pair.
        const ProcessResult run =
            RunProcess(QStringLiteral("vdirsyncer"), {QStringLiteral("discover"), pair}, environment);
        EXPECT_TRUE(run.Ok()) << run.Describe();
        const ProcessResult synced =
            RunProcess(QStringLiteral("vdirsyncer"), {QStringLiteral("sync"), pair}, environment);
        EXPECT_TRUE(synced.Ok()) << synced.Describe();
    }
    EXPECT_EQ(NamesByUid(bobs), (QMap<QString, QString>{{"bob-1", "Bob Ray"}}));

    const ProcessResult listed = Orv({QStringLiteral("account"), QStringLiteral("list")});
    QStringList names;
    for (const QString& line : listed.output.split(u'\n', Qt::SkipEmptyParts)) names << line.section(u'\t', 0, 0);
    // The order is that of the file, the user's pair first and the added one after it, not the
    // alphabet's.
    EXPECT_EQ(names, (QStringList{"bob", "ann"})) << listed.Describe();

    const ProcessResult removed = Orv({QStringLiteral("account"), QStringLiteral("remove"), QStringLiteral("ann")});
    ASSERT_TRUE(removed.Ok()) << removed.Describe();
    EXPECT_EQ(
        removed.output,
        QStringLiteral("Removed the account ann from %1. The folder %2 stays as it is.\n").arg(ConfigFile(), Book()));
    // Every byte as they wrote it, but for the line end their last line needed.
    EXPECT_EQ(Read(ConfigFile()), theirs + "\r\n");
    // Both pairs were synced above, so both had status files. Removing ann must clear hers and
    // leave bob's, or his next sync would have lost its record.
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/status/ann.items")));
    EXPECT_TRUE(QFileInfo::exists(Root() + QStringLiteral("/status/bob.items")));
    EXPECT_EQ(NamesByUid(Book()).size(), 2);  // the folder stays
}

// The sixth line is b = x_b: without quotes it is no JSON value. The message must give that line,
// counted from 1 with the blank line included.
TEST_F(AccountTest, ConfigurationThatCannotBeReadIsNamedWithItsLine) {
    const QByteArray broken = "[general]\nstatus_path = \"~/s/\"\n\n[pair x]\na = \"x_a\"\nb = x_b\n";
    ASSERT_TRUE(Write(ConfigFile(), broken));
    const auto before = Files(Home());
    const ProcessResult added = Add(server.Url(QString()), Book());
    EXPECT_EQ(added.exitCode, 1) << added.Describe();
    EXPECT_TRUE(added.errors.contains(
        QStringLiteral("%1, line 6: the value of \"b\" in [pair x] is not one JSON value").arg(ConfigFile())))
        << added.Describe();
    EXPECT_EQ(Files(Home()), before);
    EXPECT_EQ(Read(ConfigFile()), broken);
}

// Two accounts for the same server book but different folders are allowed; a name or a folder used
// twice is not. The refusals depend on the two accounts added first.
TEST_F(AccountTest, ListAndRemoveWithTheFolder) {
    ASSERT_TRUE(Add(server.Url(QString()), Book("first")).Ok());
    ASSERT_TRUE(Add(server.Url(QString()), Book("second"), {QStringLiteral("--name"), QStringLiteral("other")}).Ok());
    ProcessResult taken =
        Add(server.Url(QString()), Book("third"), {QStringLiteral("--name"), QStringLiteral("other")});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_TRUE(taken.errors.contains(QStringLiteral("already has a pair or storage named other"))) << taken.Describe();
    taken = Add(server.Url(QString()), Book("first"));
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_TRUE(taken.errors.contains(QStringLiteral("%1 is kept in step already, by pair first").arg(Book("first"))))
        << taken.Describe();

    ProcessResult listed = Orv({QStringLiteral("account"), QStringLiteral("list")});
    // Two lines and no more: the two refused calls have left no account behind.
    EXPECT_EQ(listed.output.count(u'\n'), 2) << listed.Describe();
    EXPECT_TRUE(listed.output.startsWith(QStringLiteral("first\t"))) << listed.Describe();
    // The line feed in front ties the name to the start of a line, and the text ends before the
    // time, which varies.
    EXPECT_TRUE(listed.output.contains(
        QStringLiteral("\nother\t%1\tann\t%2\t").arg(server.Url("ann/contacts/"), Book("second"))))
        << listed.Describe();

    const ProcessResult removed = Orv({QStringLiteral("account"), QStringLiteral("remove"),
                                       QStringLiteral("--delete-folder"), QStringLiteral("other")});
    ASSERT_TRUE(removed.Ok()) << removed.Describe();
    EXPECT_FALSE(QFileInfo::exists(Book("second")));
    EXPECT_TRUE(QFileInfo::exists(Book("first")));
    // The exact list shows that the status files of other went with it and those of first stayed.
    // entryList() sorts by name, so the order is fixed.
    EXPECT_EQ(QDir(Home() + QStringLiteral("/.local/share/vdirsyncer/status")).entryList(QDir::Files),
              (QStringList{"first.collections", "first.items"}));
    listed = Orv({QStringLiteral("account"), QStringLiteral("list")});
    EXPECT_TRUE(listed.output.startsWith(QStringLiteral("first\t")) && listed.output.count(u'\n') == 1)
        << listed.Describe();

    const ProcessResult unknown = Orv({QStringLiteral("account"), QStringLiteral("remove"), QStringLiteral("other")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains(QStringLiteral("has no account other; it has: first"))) << unknown.Describe();
}

// A wrong call ends with exit code 2, while a request that was understood but refused ends with 1,
// as in the tests above.
TEST_F(AccountTest, WrongCallsAreRefusedWithTheUsage) {
    // In the sixth call URL and DIR are the last two arguments, so nothing is left for
    // --password-command to run. The words here stand for real values only in number and place.
    const QList<QStringList> calls{
        {"account"},
        {"account", "open"},
        {"account", "add", "--password-file", "pw", "URL", "DIR"},
        {"account", "add", "--user", "ann", "URL", "DIR"},
        {"account", "add", "--user", "ann", "--password-file", "pw", "--password-command", "cat", "pw", "URL", "DIR"},
        {"account", "add", "--user", "ann", "--password-command", "URL", "DIR"},
        {"account", "add", "--user", "ann", "--password-file", "pw", "URL"},
        {"account", "add", "--user", "ann", "--password", "secret", "URL", "DIR"},
        {"account", "list", "extra"},
        {"account", "remove"},
        {"account", "remove", "a", "b"},
    };
    for (const QStringList& call : calls) {
        const ProcessResult result = Orv(call);
        EXPECT_EQ(result.exitCode, 2) << result.Describe();
        EXPECT_TRUE(result.errors.endsWith(QStringLiteral("\nTry 'orv --help' (or 'orv help COMMAND').\n")))
            << result.Describe();
        // Two line ends together with the ending checked above mean one line for the message and
        // one for the hint.
        EXPECT_EQ(result.errors.count(u'\n'), 2) << result.Describe();
    }
}

// ---- the keyring --------------------------------------------------------------------

TEST_F(AccountTest, KeyringKeepsThePasswordWhereOneAnswers) {
    PrivateKeyring keyring;
    QString error;
    // The fixture's own environment is handed over, so the orv and vdirsyncer runs that follow can
    // reach this keyring.
    ASSERT_TRUE(keyring.Start(Root() + QStringLiteral("/runtime"), environment, error)) << error.toStdString();

    const ProcessResult added = Add(server.Url(QString()), Book());
    ASSERT_TRUE(added.Ok()) << added.Describe();
    EXPECT_TRUE(added.output.contains(QStringLiteral("vdirsyncer takes the password from the keyring")))
        << added.Describe();
    // The same attributes, in the same order, stand in the secret-tool command of the
    // configuration. If the two differed, the lookup at sync time would not find the item.
    const QStringList item{QStringLiteral("application"), QStringLiteral("orv"), QStringLiteral("account"),
                           QStringLiteral("ann")};
    // An exact match: the line end in the password file must not have been stored with the
    // password.
    EXPECT_EQ(keyring.Lookup(item), kAnnPassword);
    EXPECT_TRUE(Read(ConfigFile())
                    .contains("password.fetch = [\"command\", \"secret-tool\", \"lookup\", \"application\", \"orv\", "
                              "\"account\", \"ann\"]\n"));

    // vdirsyncer asks the keyring itself at each sync.
    ASSERT_TRUE(server.PutCard(QStringLiteral("ann/contacts/"), QStringLiteral("ed-3"), QStringLiteral("Ed Fox"),
                               QStringLiteral("ann"), error))
        << error.toStdString();
    const ProcessResult synced = Orv({QStringLiteral("sync"), Book()});
    EXPECT_TRUE(synced.Ok()) << synced.Describe();
    // This card was put on the server after the account was added, so it can get here only through
    // a sync that logged in with the keyring's password.
    EXPECT_EQ(NamesByUid(Book()).value(QStringLiteral("ed-3")), QStringLiteral("Ed Fox"));
    // The password file is the user's; nothing orv or vdirsyncer wrote holds
    // the password, the keyring's own file included.
    EXPECT_EQ(FilesWithPassword(Root()), QStringList{});

    const ProcessResult removed = Orv({QStringLiteral("account"), QStringLiteral("remove"), QStringLiteral("ann")});
    EXPECT_TRUE(removed.Ok()) << removed.Describe();
    // Removing the account must take the password out of the keyring too; the lookup then gives an
    // empty text.
    EXPECT_EQ(keyring.Lookup(item), QString());
}

// A keyring that is there but locked, with no one to unlock it: the
// password file is named in the configuration instead.
TEST_F(AccountTest, LockedKeyringGivesWayToThePasswordFile) {
    PrivateKeyring keyring;
    QString error;
    // A copy, so that the fixture's environment changes only once the keyring is known to be
    // locked.
    QProcessEnvironment withBus = environment;
    ASSERT_TRUE(keyring.Start(Root() + QStringLiteral("/runtime"), withBus, error)) << error.toStdString();
    // Locks the login collection over D-Bus. With --print-reply dbus-send waits for the answer, so
    // the lock is in place before orv is run.
    const ProcessResult locked = RunProcess(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.secrets"),
         QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service.Lock"),
         QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")},
        withBus);
    ASSERT_TRUE(locked.Ok()) << locked.Describe();
    // Orv() and Add() use the member, so without this they would not see the locked keyring at
    // all.
    environment = withBus;

    const ProcessResult added = Add(server.Url(QString()), Book());
    ASSERT_TRUE(added.Ok()) << added.Describe();
    // The text stops where the reason begins, as its wording comes from outside the test.
    EXPECT_TRUE(added.output.contains(
        QStringLiteral("vdirsyncer reads the password with cat %1 (no keyring answered: ").arg(PasswordFile())))
        << added.Describe();
    // The configuration holds the path and the command to read it, not the password, which the
    // search below confirms for all files under Root().
    EXPECT_TRUE(
        Read(ConfigFile())
            .contains(
                QStringLiteral("password.fetch = [\"command\", \"cat\", \"%1\"]\n").arg(PasswordFile()).toUtf8()));
    EXPECT_EQ(FilesWithPassword(Root()), QStringList{});
}

}  // namespace

}  // namespace orv::test
