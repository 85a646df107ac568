// SPDX-License-Identifier: MIT
#include "app/sync/account_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "app/files/book_lock.h"
#include "app/files/file_path.h"

namespace orv::sync {

using namespace orv::files;

namespace {

// How long WriteConfiguration and Rollback each wait for the lock of the configuration file.
constexpr int config_lock_wait_ms = 5000;

// Gives the last `count` lines that are not empty: of 8 lines with count 6, mid(2) drops the two
// oldest.
QString FirstLines(const QByteArray& text, int count = 6) {
    QStringList lines = QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > count) lines = lines.mid(lines.size() - count);
    return lines.join(u'\n').trimmed();
}

// What a folder holds besides cards and orv's index, which make it a book.
QStringList ForeignEntries(const QString& folder) {
    // Hidden and system entries are listed too, so a dot file or a socket also keeps a folder from
    // passing as a book.
    QStringList foreign;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        const bool ours = name == QLatin1String(".orv-ids") || name == QLatin1String(".orv-ids.lock");
        // A directory named x.vcf is foreign, since a card has to be a file. The ending is
        // compared with its case, so x.VCF is foreign as well.
        if (!ours && !(entry.isFile() && name.endsWith(QLatin1String(".vcf")))) foreign << name;
    }
    return foreign;
}

int CardFiles(const QString& folder) {
    return static_cast<int>(QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files).size());
}

// User info inside an address is left out, as these texts end up in messages.
QString ShownUrl(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString ContactCount(int count) {
    if (count == 0) return QCoreApplication::translate("SyncSetup", "no contacts");
    return count == 1 ? QCoreApplication::translate("SyncSetup", "1 contact")
                      : QCoreApplication::translate("SyncSetup", "%1 contacts").arg(count);
}

AccountSetup::AccountSetup(AccountOptions options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
    m_discovery.SetTimeout(m_options.networkTimeoutMs);
    connect(&m_discovery, &CardDavDiscovery::progress, this, &AccountSetup::progress);
    // Discovery ends in one of three ways: a refusal, one book that goes straight to TakeBook, or
    // several books that wait for Choose. A collection named in the request has to match, even
    // when the server has a single book.
    connect(&m_discovery, &CardDavDiscovery::finished, this, [this](const DiscoveryResult& found) {
        if (!m_running) return;
        if (found.status == DiscoveryResult::Cancelled) return;  // Cancel has ended the run
        if (found.status != DiscoveryResult::Found) {
            Refuse(found.message + QCoreApplication::translate("SyncSetup", " Nothing was written."));
            return;
        }
        // Kept beyond this call: Choose picks from m_books by index, and WriteConfiguration puts
        // m_auth into the account.
        m_books = found.books;
        m_auth = found.auth;
        if (!m_request.collection.isEmpty()) {
            // A request may give the name, the display name or the full address. The first book in
            // the server's order that matches by one of them is taken.
            for (const FoundAddressBook& book : m_books)
                if (book.Name() == m_request.collection || book.displayName == m_request.collection ||
                    book.url.toString() == m_request.collection) {
                    TakeBook(book);
                    return;
                }
            QStringList names;
            for (const FoundAddressBook& book : m_books) names << book.Name();
            Refuse(QCoreApplication::translate("SyncSetup",
                                               "%1 has no address book named %2; it has: %3. Nothing was written.")
                       .arg(ShownUrl(m_url), m_request.collection, names.join(QLatin1String(", "))));
            return;
        }
        if (m_books.size() == 1) {
            TakeBook(m_books.first());
            return;
        }
        // The run waits for Choose; nothing has been written.
        m_running = false;
        // This pause does not go through End, which would clear m_password; StoreInKeyring still
        // needs it after Choose.
        m_result.status = AccountResult::ChooseBook;
        m_result.books = m_books;
        QStringList lines;
        for (const FoundAddressBook& book : m_books)
            lines << QStringLiteral("  %1%2  %3")
                         .arg(book.Name(),
                              book.displayName.isEmpty() || book.displayName == book.Name()
                                  ? QString()
                                  : QStringLiteral(" (%1)").arg(book.displayName),
                              ShownUrl(book.url));
        m_result.message = QCoreApplication::translate("SyncSetup", "%1 has %2 address books; choose one:\n%3")
                               .arg(ShownUrl(m_url))
                               .arg(m_books.size())
                               .arg(lines.join(u'\n'));
        emit finished(m_result);
    });

    m_processTimer.setSingleShot(true);
    // Killing the child brings on its finished signal, which leads to OnChildFinished. The flag
    // tells it there that the time ran out, since a killed child looks like a crashed one.
    connect(&m_processTimer, &QTimer::timeout, this, [this] {
        m_processTimedOut = true;
        m_process.kill();
    });
    connect(&m_process, &QProcess::finished, this, &AccountSetup::OnChildFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess sends no finished signal for a program that did not start, so the step is ended
        // from here. The other errors are left to the finished signal or the timer.
        if (error != QProcess::FailedToStart) return;
        m_startFailed = true;
        OnChildFinished();
    });
}

// A run still under way is cancelled and taken back. The child's signals are cut first, so that
// its end calls nothing in an object being destroyed.
AccountSetup::~AccountSetup() {
    if (m_running) {
        m_process.disconnect(this);
        Cancel();
    }
}

// The steps run in the order Check, ReadPassword, Discover, TakeBook, StoreInKeyring,
// WriteConfiguration, RunDiscover, FirstSync, Succeed. Each starts the next, either directly or
// when a child process or the discovery reports its end, so Start can return long before the run
// is over. It can also be over already on return, when Check refuses. A call during a run is
// ignored.
void AccountSetup::Start(const AccountRequest& request) {
    if (m_running) return;
    m_request = request;
    m_result = AccountResult{};
    m_books.clear();
    // These flags and lists are Rollback's record of what there is to undo. Anything left from an
    // earlier run would make it take away things that run had kept.
    m_keyringStored = false;
    m_configWritten = false;
    m_madeFolders.clear();
    m_madeConfigFolders.clear();
    m_namesBefore.clear();
    m_folderListed = false;
    m_statusFolder.clear();
    m_keyringNote.clear();
    m_running = true;
    if (!Check()) return;
    ReadPassword();
}

// Goes on with a run that paused for a choice. The index refers to the books of the result, which
// have the same order as m_books.
void AccountSetup::Choose(int index) {
    if (m_running || m_result.status != AccountResult::ChooseBook || index < 0 || index >= m_books.size()) return;
    m_running = true;
    m_result.books.clear();
    TakeBook(m_books[index]);
}

// Stops whatever step is under way, takes back what was made, and then reports.
void AccountSetup::Cancel() {
    if (!m_running) {
        // A setup that waits for a choice has written nothing.
        if (m_result.status == AccountResult::ChooseBook) {
            // End is not reached on this path, so the password is cleared here. No second finished
            // signal is sent; the one with ChooseBook was the last.
            m_password.clear();
            m_result.status = AccountResult::Cancelled;
            m_result.message = QCoreApplication::translate("SyncSetup", "Cancelled; nothing was written.");
        }
        return;
    }
    // Has to come before the kill: waitForFinished can deliver the finished signal, and
    // OnChildFinished would then carry on with the next step.
    m_then = nullptr;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // The child should be gone before Rollback removes files, or it could write new ones
        // behind it.
        m_process.waitForFinished(3000);
    }
    m_discovery.Cancel();
    if (m_sync) {
        // Without this, an end reported while it stops could reach Succeed and present a cancelled
        // run as set up.
        m_sync->disconnect(this);
        m_sync.reset();  // stops vdirsyncer
    }
    // Undone before End, so whoever hears finished sees the state after the rollback.
    Rollback();
    End(AccountResult::Cancelled, QCoreApplication::translate("SyncSetup", "Cancelled; nothing was kept."));
}

// The blocking form of Start. It also returns when the run pauses with ChooseBook; the caller then
// goes on with Choose.
AccountResult AccountSetup::Run(const AccountRequest& request) {
    QEventLoop loop;
    connect(this, &AccountSetup::finished, &loop, &QEventLoop::quit);
    Start(request);
    // Start may have finished already, for example on a refused address. A quit sent before exec
    // has no effect, so the loop would then wait for ever.
    if (m_running) loop.exec();
    return m_result;
}

// ---- the steps ----------------------------------------------------------------------

bool AccountSetup::Check() {
    // Check writes nothing to disk. It fills the members the later steps rely on: home, address,
    // folder, configuration, name and the two programs.
    m_home = HomeOf(m_options.environment);
    QString error;
    if (!ParseServerAddress(m_request.url, m_url, error)) {
        Refuse(error);
        return false;
    }
    if (m_request.user.isEmpty()) {
        Refuse(QCoreApplication::translate("SyncSetup", "No user name given: the server's account to log in with."));
        return false;
    }
    // Refuses codes 0 to 31: a line feed (10) or a tab (9) stops the run, a space (32) passes.
    for (const QChar c : m_request.user)
        if (c.unicode() < 0x20) {
            Refuse(QCoreApplication::translate("SyncSetup", "The user name holds a control character."));
            return false;
        }
    if (m_request.password.kind == PasswordSource::Typed && m_request.password.password.isEmpty()) {
        Refuse(QCoreApplication::translate("SyncSetup", "No password given."));
        return false;
    }

    if (m_request.folder.trimmed().isEmpty()) {
        Refuse(QCoreApplication::translate("SyncSetup", "No folder given for the book."));
        return false;
    }
    m_folder = AbsolutePath(m_request.folder);
    const QFileInfo folderInfo(m_folder);
    if (folderInfo.exists() && !folderInfo.isDir()) {
        Refuse(QCoreApplication::translate("SyncSetup",
                                           "%1 is not a folder. Give a new folder, or an empty one, for the book.")
                   .arg(DisplayPath(m_folder)));
        return false;
    }
    // A folder that holds cards already is accepted, and WriteConfiguration lists them so that
    // Rollback spares them. A folder that does not exist yet passes too and is made there.
    if (folderInfo.isDir()) {
        const QStringList foreign = ForeignEntries(m_folder);
        if (!foreign.isEmpty()) {
            Refuse(QCoreApplication::translate(
                       "SyncSetup",
                       "%1 holds other files than contacts (%2). Give a new folder, or an empty one, "
                       "for the book.")
                       .arg(DisplayPath(m_folder), foreign.mid(0, 3).join(QLatin1String(", "))));
            return false;
        }
    }

    // The bytes read here are compared with the file again under the lock in WriteConfiguration,
    // since the user may take long over the steps between.
    const bool loaded = m_options.configFile.isEmpty()
                            ? LoadConfigFile(m_options.environment, m_config, error)
                            : LoadConfigFileAt(QFileInfo(m_options.configFile).absoluteFilePath(), m_config, error);
    if (!loaded) {
        Refuse(QCoreApplication::translate("SyncSetup",
                                           "The vdirsyncer configuration cannot be used, so nothing was written:\n%1")
                   .arg(error));
        return false;
    }
    m_result.configFile = m_config.path;
    const QStringList taken = m_config.config.Names();
    if (m_request.name.isEmpty()) {
        // The names in use are passed along for the sample name to be chosen against; the checks
        // in the other branch are for a name the user gave.
        m_name = SamplePairName(m_folder, taken);
    } else {
        m_name = m_request.name;
        if (!IsVdirsyncerName(m_name)) {
            Refuse(QCoreApplication::translate("SyncSetup",
                                               "%1 cannot name an account: letters A-Z and a-z, digits and _ only.")
                       .arg(m_name));
            return false;
        }
        // A name needs three free section names: for "work" these are work, work_server and
        // work_folder. One of them in use by a pair or a storage is enough to refuse.
        for (const QString& used : {m_name, m_name + QStringLiteral("_server"), m_name + QStringLiteral("_folder")})
            if (taken.contains(used)) {
                Refuse(QCoreApplication::translate("SyncSetup",
                                                   "%1 already has a pair or storage named %2: choose another name.")
                           .arg(m_config.path, used));
                return false;
            }
    }
    m_result.name = m_name;
    m_result.folder = m_folder;
    // The same search serves the opposite purpose in WriteConfiguration, where it has to find the
    // folder through the new sections.
    const PairSearch paired = FindSyncTargets(m_config.config, m_folder, m_home);
    if (!paired.targets.isEmpty()) {
        Refuse(QCoreApplication::translate("SyncSetup", "%1 is kept in step already, by pair %2 of %3.")
                   .arg(DisplayPath(m_folder), paired.targets.first().pair, m_config.path));
        return false;
    }

    m_vdirsyncer = FindProgram(m_options.vdirsyncer, m_options.environment);
    if (m_vdirsyncer.isEmpty()) {
        Refuse(QCoreApplication::translate(
            "SyncSetup",
            "vdirsyncer is not installed; it keeps the folder in step with the server. Install it "
            "with: apt-get install vdirsyncer"));
        return false;
    }
    // An empty result is no refusal here. StoreInKeyring decides, because a file or command can do
    // without the keyring.
    m_secretTool = FindProgram(m_options.secretTool, m_options.environment);
    return true;
}

// The password is read now, although vdirsyncer will fetch it itself later: discovery has to log
// in, and the keyring needs the text to store.
void AccountSetup::ReadPassword() {
    const PasswordSource& source = m_request.password;
    if (source.kind == PasswordSource::Typed) {
        m_password = source.password;
        Discover();
        return;
    }
    emit progress(QCoreApplication::translate("SyncSetup", "Reading the password with %1 ...").arg(source.Describe()));
    // Not empty, as Typed has returned above; first() below depends on that.
    const QStringList program = source.Program(m_home);
    const QString found = FindProgram(program.first(), m_options.environment);
    if (found.isEmpty()) {
        Refuse(
            QCoreApplication::translate("SyncSetup", "The password could not be read with %1: there is no program %2.")
                .arg(source.Describe(), program.first()));
        return;
    }
    // The first word is replaced by the program found, and the rest are its arguments. The lambda
    // holds its own copy of the source, because it runs after this function has returned.
    RunChild(found, program.mid(1), {}, [this, source](const Outcome& outcome) {
        const QString how = source.Describe();
        // Not ran covers a failed start, a timeout and a crash. The exit code means something only
        // when the child ran to its end.
        if (!outcome.ran) {
            Refuse(QCoreApplication::translate("SyncSetup", "The password could not be read with %1: %2.")
                       .arg(how, outcome.failure));
            return;
        }
        if (outcome.exitCode != 0) {
            Refuse(QCoreApplication::translate("SyncSetup", "The password could not be read with %1 (exit status %2)%3")
                       .arg(how)
                       .arg(outcome.exitCode)
                       .arg(outcome.errors.trimmed().isEmpty() ? QStringLiteral(".")
                                                               : QStringLiteral(":\n") + FirstLines(outcome.errors)));
            return;
        }
        // Line ends are removed before the test, so output of nothing but line ends counts as
        // empty.
        m_password = PasswordFromOutput(outcome.output);
        if (m_password.isEmpty()) {
            Refuse(QCoreApplication::translate("SyncSetup", "%1 gave an empty password.").arg(how));
            return;
        }
        Discover();
    });
}

void AccountSetup::Discover() { m_discovery.Start(m_url, m_request.user, m_password); }

// Reached from discovery with a single or a matching book, and from Choose. The book is copied, so
// m_book does not depend on the list it came from.
void AccountSetup::TakeBook(const FoundAddressBook& book) {
    m_book = book;
    m_result.url = book.url;
    StoreInKeyring();
}

// Settles m_fetch, the value the configuration will carry, before the configuration is written. It
// is either the keyring lookup or the user's own file or command.
void AccountSetup::StoreInKeyring() {
    // What happens without a keyring depends on the source. A typed password has nowhere else to
    // stay, so the run ends; a file or command goes into the configuration instead, and Succeed
    // shows the reason kept in m_keyringNote.
    const auto fallBack = [this](const QString& why) {
        m_keyringNote = why;
        if (m_request.password.kind == PasswordSource::Typed) {
            Refuse(QCoreApplication::translate(
                       "SyncSetup",
                       "No keyring answers here (%1), and orv writes the password into no file. Keep the "
                       "password in a file, or give a command that prints it, and choose that instead. "
                       "Nothing was written.")
                       .arg(why));
            return;
        }
        m_fetch = m_request.password.Fetch();
        WriteConfiguration();
    };
    // The wish to avoid the keyring counts for a file or a command. A typed password goes on to
    // the keyring whatever preferKeyring says.
    if (!m_request.preferKeyring && m_request.password.kind != PasswordSource::Typed) {
        m_fetch = m_request.password.Fetch();
        WriteConfiguration();
        return;
    }
    if (m_secretTool.isEmpty()) {
        fallBack(
            QCoreApplication::translate("SyncSetup", "secret-tool is not installed; apt-get install libsecret-tools"));
        return;
    }
    emit progress(QCoreApplication::translate("SyncSetup", "Keeping the password in the keyring ..."));
    const QString label = QStringLiteral("CardDAV %1 at %2 (orv account %3)").arg(m_request.user, m_url.host(), m_name);
    // The password goes through standard input, where secret-tool store reads it. As an argument
    // it would show in the list of processes.
    RunChild(
        m_secretTool, KeyringStoreArguments(m_name, label), m_password.toUtf8(),
        [this, fallBack](const Outcome& stored) {
            if (!stored.ran || stored.exitCode != 0) {
                fallBack(!stored.ran ? stored.failure
                         : stored.errors.trimmed().isEmpty()
                             ? QCoreApplication::translate("SyncSetup", "secret-tool store ended with exit status %1")
                                   .arg(stored.exitCode)
                             : FirstLines(stored.errors, 1));
                return;
            }
            // Set before the lookup starts, so that a Cancel during the lookup also clears the
            // stored item.
            m_keyringStored = true;
            // What vdirsyncer will be given: the store may have gone to a keyring
            // that does not give it back.
            RunChild(m_secretTool, KeyringLookupArguments(m_name), {}, [this, fallBack](const Outcome& found) {
                if (!found.ran || found.exitCode != 0 || PasswordFromOutput(found.output) != m_password) {
                    // The item is the one thing made so far, so this clears it and nothing more.
                    // The run itself may go on through fallBack.
                    Rollback();
                    m_keyringStored = false;
                    fallBack(
                        QCoreApplication::translate("SyncSetup", "secret-tool lookup does not give the password back"));
                    return;
                }
                m_result.inKeyring = true;
                m_fetch = KeyringFetch(m_name);
                WriteConfiguration();
            });
        });
}

void AccountSetup::WriteConfiguration() {
    emit progress(QCoreApplication::translate("SyncSetup", "Adding the account to %1 ...").arg(m_config.path));
    QString error;
    // The lock goes beside the file, in a folder that may have to be made.
    QStringList configFolders;
    // Climbs to the first folder that exists and puts each missing one in front. If /home/a
    // exists, /home/a/.config/vdirsyncer gives /home/a/.config first and then the folder inside
    // it, the order mkdir needs.
    for (QString path = QFileInfo(m_config.path).absolutePath(); !QFileInfo::exists(path) && path != QLatin1String("/");
         path = QFileInfo(path).absolutePath())
        configFolders.prepend(path);
    // A folder is noted only when this call made it, so Rollback does not remove one that another
    // program made in the meantime.
    for (const QString& path : configFolders)
        if (QDir().mkdir(path)) m_madeConfigFolders << path;
    // Held from reading the file again until it is written, so that programs using the same lock
    // cannot change it in between. Rollback does not ask for the lock while m_configWritten is
    // false, so the calls to it below do not wait for this one.
    BookLock lock;
    if (!lock.Acquire(m_config.path, FollowSymlinks(m_config.path), config_lock_wait_ms, error)) {
        Rollback();
        Refuse(error + QCoreApplication::translate("SyncSetup", " Nothing was written."));
        return;
    }
    // Another program may have changed it since it was read.
    ConfigFile now;
    if (!LoadConfigFileAt(m_config.path, now, error)) {
        Rollback();
        Refuse(QCoreApplication::translate("SyncSetup",
                                           "The vdirsyncer configuration cannot be used, so nothing was written:\n%1")
                   .arg(error));
        return;
    }
    // Equal bytes mean that the checks made earlier still hold. Otherwise the names are checked
    // again and the newer text becomes the base, which keeps the other program's changes.
    if (now.bytes != m_config.bytes) {
        for (const QString& used : {m_name, m_name + QStringLiteral("_server"), m_name + QStringLiteral("_folder")})
            if (now.config.Names().contains(used)) {
                Rollback();
                Refuse(QCoreApplication::translate("SyncSetup",
                                                   "%1 was given a section named %2 meanwhile. Nothing was written.")
                           .arg(m_config.path, used));
                return;
            }
        m_config = now;
    }

    NewAccount account;
    account.name = m_name;
    account.url = m_book.url.toString(QUrl::FullyEncoded);
    account.user = m_request.user;
    account.passwordFetch = m_fetch;
    account.auth = m_auth;
    account.folder = m_folder;
    const QString sections = AccountSectionsText(account, m_home);
    const QByteArray text = m_config.exists ? WithSectionsAdded(m_config.bytes, sections) : NewConfigText(sections);

    // The file as vdirsyncer and Synchronise will read it must name the folder.
    VdirsyncerConfig check;
    // The new text is parsed in memory before anything reaches the disk, so sections that do not
    // lead back to the folder leave the file as it was.
    if (!ParseVdirsyncerConfig(QString::fromUtf8(text), m_config.path, check, error) ||
        FindSyncTargets(check, m_folder, m_home).targets.isEmpty()) {
        lock.Release();
        Rollback();
        Refuse(QCoreApplication::translate("SyncSetup",
                                           "The account's sections would not read as meant (%1). Nothing was written.")
                   .arg(error.isEmpty()
                            ? QCoreApplication::translate("SyncSetup", "the folder is not found through them")
                            : error));
        return;
    }

    // Made from the top down, taken away from the bottom up.
    QStringList missing;
    // Missing parents count too: if only /home/a exists, /home/a/dav/book gives /home/a/dav and
    // then /home/a/dav/book.
    for (QString path = m_folder; !QFileInfo::exists(path) && path != QLatin1String("/");
         path = QFileInfo(path).absolutePath())
        missing.prepend(path);
    for (const QString& path : missing) {
        // Folders made before the one that failed are in m_madeFolders already, so Rollback takes
        // them away again.
        if (!QDir().mkdir(path)) {
            Rollback();
            Refuse(QCoreApplication::translate("SyncSetup", "Cannot make the folder %1. Nothing was written.")
                       .arg(DisplayPath(path)));
            return;
        }
        m_madeFolders << path;
    }
    // Taken before vdirsyncer first runs. Rollback deletes files whose names are not in this set,
    // so listing later would count downloaded cards as the user's own.
    for (const QString& name : QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        m_namesBefore.insert(name);
    // Until this is set, Rollback leaves the folder's files alone. An empty m_namesBefore would
    // otherwise make it delete cards that were there from the start.
    m_folderListed = true;
    m_statusFolder = StatusFolder(check, m_home);

    // What Rollback needs to put things back: whether there was a file at all, and its exact
    // bytes.
    m_configExisted = m_config.exists;
    m_configBefore = m_config.bytes;
    if (!WriteConfigFile(m_config.path, text, error)) {
        Rollback();
        Refuse(error + QCoreApplication::translate("SyncSetup", " Nothing was written."));
        return;
    }
    // From here on Rollback has the file to restore. The text written is kept so that it can tell
    // whether someone has changed the file since.
    m_configWritten = true;
    m_configAfter = text;
    // Released before the next step, because a failure there leads to Rollback, which takes this
    // lock itself.
    lock.Release();
    RunDiscover();
}

// Has vdirsyncer take up the new pair before the first synchronisation. Any failure takes back all
// that was made, the keyring item included.
void AccountSetup::RunDiscover() {
    emit progress(QStringLiteral("vdirsyncer discover %1 ...").arg(m_name));
    // The last argument merges the two output channels, so vdirsyncer's messages stay in the order
    // they came; outcome.errors is then empty.
    RunChild(
        m_vdirsyncer, {QStringLiteral("-c"), m_config.path, QStringLiteral("discover"), m_name}, {},
        [this](const Outcome& outcome) {
            if (outcome.ran && outcome.exitCode == 0) {
                FirstSync();
                return;
            }
            Rollback();
            Refuse(QCoreApplication::translate(
                       "SyncSetup",
                       "vdirsyncer could not take up the account %1%2; nothing was kept.\nvdirsyncer said:\n%3")
                       .arg(m_name,
                            outcome.ran
                                ? QCoreApplication::translate("SyncSetup", " (exit status %1)").arg(outcome.exitCode)
                                : QStringLiteral(" (%1)").arg(outcome.failure),
                            FirstLines(outcome.output + outcome.errors)));
        },
        true);
}

// Hands over to VdirSync with the same environment, configuration choice and program as this
// setup, so it works on the account just written.
void AccountSetup::FirstSync() {
    emit progress(
        QCoreApplication::translate("SyncSetup", "Synchronising %1 for the first time ...").arg(DisplayPath(m_folder)));
    SyncOptions options;
    options.environment = m_options.environment;
    options.configFile = m_options.configFile;
    options.program = m_vdirsyncer;
    m_sync = std::make_unique<VdirSync>(options);
    connect(m_sync.get(), &VdirSync::progress, this, &AccountSetup::progress);
    connect(m_sync.get(), &VdirSync::finished, this, &AccountSetup::Succeed);
    // When the start is refused, its result is taken directly, so the run still comes to an end.
    if (!m_sync->Start(m_folder)) Succeed(m_sync->Result());
}

// Called for a failed synchronisation as well as a good one. The account is kept in both cases,
// without a Rollback; the status, SyncFailed or Added, tells them apart.
void AccountSetup::Succeed(const SyncResult& sync) {
    // `sync` may refer to data inside that object, so it has to outlive this call. Giving it up
    // also leaves m_sync empty for the next run.
    if (m_sync) m_sync.release()->deleteLater();  // not inside its own signal
    m_password.clear();
    // Counted in the folder itself, so cards that were there before the account are included.
    m_result.contacts = CardFiles(m_folder);
    QString where = m_result.inKeyring
                        ? QCoreApplication::translate("SyncSetup", "vdirsyncer takes the password from the keyring")
                        : QCoreApplication::translate("SyncSetup", "vdirsyncer reads the password with %1")
                              .arg(m_request.password.Describe());
    if (!m_keyringNote.isEmpty())
        where += QCoreApplication::translate("SyncSetup", " (no keyring answered: %1)").arg(m_keyringNote);
    const QString kept =
        QCoreApplication::translate("SyncSetup", "The folder %1 is the book, kept in step by the pair %2 of %3; %4.")
            .arg(DisplayPath(m_folder), m_name, m_config.path, where);
    if (!sync.Ok()) {
        End(AccountResult::SyncFailed,
            QCoreApplication::translate("SyncSetup",
                                        "The account %1 is set up, but its first synchronisation failed:\n%2\n%3\n"
                                        "orv sync %4 tries again.")
                .arg(m_name, sync.message, kept, DisplayPath(m_folder)));
        return;
    }
    End(AccountResult::Added, QCoreApplication::translate("SyncSetup", "%1 from %2\n%3")
                                  .arg(Capitalised(ContactCount(m_result.contacts)), ShownUrl(m_book.url), kept));
}

// ---- child processes, ends and taking back -------------------------------------------

void AccountSetup::RunChild(const QString& program, const QStringList& arguments, const QByteArray& input,
                            std::function<void(const Outcome&)> then, bool merged) {
    // One process object and one continuation serve all steps, so children run one after another.
    // `then` is called once, whether the child ends, fails to start or runs out of time.
    m_then = std::move(then);
    m_processTimedOut = false;
    m_startFailed = false;
    // start() can report a failure before it returns, and the continuation may begin the next
    // child right there. If secret-tool fails to start, fallBack can lead on to vdirsyncer in this
    // way. The number then differs below, which keeps the password in `input` from being written
    // to that other child.
    const int run = ++m_runs;
    QProcessEnvironment environment = m_options.environment;
    // For children written in Python, such as vdirsyncer: output comes without buffering, and in
    // the encoding that the readers here decode.
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(merged ? QProcess::MergedChannels : QProcess::SeparateChannels);
    m_process.start(program, arguments);
    // A start that failed has been reported, and what followed may have begun another run.
    if (run != m_runs || m_process.state() == QProcess::NotRunning) return;
    // The data is buffered; closing the channel takes effect after it has been written out.
    if (!input.isEmpty()) m_process.write(input);
    // Nothing here answers questions: a prompt meets the end of input.
    m_process.closeWriteChannel();
    // The limit holds for each child by itself, not for the whole run.
    m_processTimer.start(m_options.processTimeoutMs);
}

void AccountSetup::OnChildFinished() {
    // Empty after a Cancel, or when this child's end has been dealt with already.
    if (!m_then) return;
    m_processTimer.stop();
    Outcome outcome;
    // The order matters: a child killed by the timer also has the exit status CrashExit, so the
    // timeout is tested before the crash.
    if (m_startFailed) {
        outcome.failure = QCoreApplication::translate("SyncSetup", "%1 could not be started: %2")
                              .arg(m_process.program(), m_process.errorString());
    } else if (m_processTimedOut) {
        outcome.failure = QCoreApplication::translate("SyncSetup", "%1 did not finish within %2 s")
                              .arg(m_process.program())
                              .arg(m_options.processTimeoutMs / 1000);
    } else if (m_process.exitStatus() == QProcess::CrashExit) {
        outcome.failure = QCoreApplication::translate("SyncSetup", "%1 stopped unexpectedly").arg(m_process.program());
    } else {
        outcome.ran = true;
        outcome.exitCode = m_process.exitCode();
    }
    outcome.output = m_process.readAllStandardOutput();
    if (m_process.processChannelMode() != QProcess::MergedChannels) outcome.errors = m_process.readAllStandardError();
    // Moved out before the call, because the continuation may start the next child and set m_then
    // anew; clearing it afterwards would lose that step. The explicit reset is needed because a
    // moved-from std::function need not be empty.
    auto then = std::move(m_then);
    m_then = nullptr;
    then(outcome);
}

// Undoes nothing by itself. A step that has made something calls Rollback first.
void AccountSetup::Refuse(const QString& message) { End(AccountResult::Refused, message); }

void AccountSetup::End(AccountResult::Status status, const QString& message) {
    // Lets a run end once, so a late second end sends no second signal. m_running is cleared
    // before the signal, so a listener may call Start from its handler.
    if (!m_running) return;
    m_running = false;
    m_password.clear();
    m_result.status = status;
    m_result.message = message;
    emit finished(m_result);
}

// Undoes what the flags and lists record and resets them as it goes, so a second call finds
// nothing left to do. It may be called at any stage of a run.
void AccountSetup::Rollback() {
    if (m_configWritten) {
        BookLock lock;
        QString error;
        if (lock.Acquire(m_config.path, FollowSymlinks(m_config.path), config_lock_wait_ms, error)) {
            ConfigFile now;
            const bool read = LoadConfigFileAt(m_config.path, now, error);
            // Exactly our text means nobody has written since, so the old bytes can go back whole,
            // or the file is removed if there was none. With other text in it, putting the old
            // bytes back would lose that program's changes.
            if (read && now.bytes == m_configAfter) {
                if (m_configExisted)
                    WriteConfigFile(m_config.path, m_configBefore, error);
                else
                    QFile::remove(m_config.path);
            } else if (read) {
                // Changed since by another program: only our sections go.
                QByteArray without;
                if (WithoutAccount(now.bytes, now.config, m_name, without, error))
                    WriteConfigFile(m_config.path, without, error);
            }
        }
        if (!m_statusFolder.isEmpty()) RemovePairStatus(m_statusFolder, m_name, error);
        m_configWritten = false;
    }
    // What vdirsyncer put into the folder since it was listed.
    if (m_folderListed) {
        // Goes by name and looks at files: a card that was there before stays, even if its
        // contents have changed, and subfolders are not touched.
        const QDir folder(m_folder);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            if (!m_namesBefore.contains(name)) QFile::remove(folder.filePath(name));
        m_folderListed = false;
    }
    // Deepest first, as rmdir removes only an empty folder. One that holds something else by now
    // therefore stays, and so do its parents.
    for (auto folder = m_madeFolders.crbegin(); folder != m_madeFolders.crend(); ++folder) QDir().rmdir(*folder);
    m_madeFolders.clear();
    for (auto folder = m_madeConfigFolders.crbegin(); folder != m_madeConfigFolders.crend(); ++folder)
        QDir().rmdir(*folder);
    m_madeConfigFolders.clear();
    if (m_keyringStored) {
        // A process of its own, waited for up to 10 seconds, so m_process and m_then stay
        // untouched. The item is then dealt with before the run reports its end.
        QProcess clear;
        clear.setProcessEnvironment(m_options.environment);
        clear.start(m_secretTool, KeyringClearArguments(m_name));
        clear.closeWriteChannel();
        if (!clear.waitForFinished(10000)) clear.kill();
        m_keyringStored = false;
    }
}

}  // namespace orv::sync
