// SPDX-License-Identifier: MIT
#pragma once
// Sets up a CardDAV account in one go: reads the password where the user
// keeps it, finds the address books below the address given, keeps the
// password in the keyring where one answers, adds the account's sections
// to the user's vdirsyncer configuration, runs `vdirsyncer discover` and the
// first sync, and says what arrived. Nothing is written before the server
// has answered with an address book; what was written is taken back when a
// later step fails or the user cancels. The steps run on the caller's event
// loop (child processes and network requests), so a window stays live.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include "app/sync/account_password.h"
#include "app/sync/carddav_discovery.h"
#include "app/sync/sync_accounts.h"
#include "app/sync/vdir_sync.h"

namespace orv::sync {

struct AccountRequest {
    QString url;  // as typed: the server, a principal or an address book
    QString user;
    PasswordSource password;
    QString folder;      // the book; made when missing
    QString name;        // of the account; empty: from the folder's name
    QString collection;  // of several address books the one to take (name, display name or address)
    // The keyring keeps a password from a file or command too, where one
    // answers; false: vdirsyncer reads that file or runs that command. A
    // typed password goes to the keyring or nowhere.
    bool preferKeyring = true;
};

struct AccountOptions {
    // Of the configuration search (HOME, XDG_CONFIG_HOME, VDIRSYNCER_CONFIG),
    // the program search (PATH) and every child process (the keyring's bus).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString configFile;  // empty: where vdirsyncer looks
    QString vdirsyncer = QStringLiteral("vdirsyncer");
    QString secretTool = QStringLiteral("secret-tool");
    int networkTimeoutMs = 30000;
    // A keyring may wait for the user to unlock it, a password command for a passphrase.
    int processTimeoutMs = 120000;
};

struct AccountResult {
    enum Status {
        Added,       // set up and synchronised
        SyncFailed,  // set up, but the first sync failed; `orv sync` tries again
        ChooseBook,  // several address books: Choose one of `books`
        Refused,     // nothing written; `message` says why
        Cancelled,   // nothing kept
    };
    Status status = Refused;
    QString message;
    QList<FoundAddressBook> books;  // ChooseBook: the address books found
    QString name;                   // the account (pair) name
    QString folder;                 // absolute
    QString configFile;
    QUrl url;          // the address book
    int contacts = 0;  // cards in the folder after the first sync
    bool inKeyring = false;

    bool Ok() const { return status == Added; }
};

class AccountSetup : public QObject {
    Q_OBJECT

public:
    explicit AccountSetup(AccountOptions options = {}, QObject* parent = nullptr);
    // Cancels a setup still going.
    ~AccountSetup() override;

    // Starts; `finished` is emitted once the setup ends or waits for a
    // choice, also when the request is refused at once (inside Start).
    void Start(const AccountRequest& request);
    // After ChooseBook: goes on with books[index].
    void Choose(int index);
    // Stops and takes back whatever was written; the result is Cancelled.
    void Cancel();
    bool IsRunning() const { return m_running; }
    const AccountResult& Result() const { return m_result; }

    // Start, then wait in a local event loop until `finished`.
    AccountResult Run(const AccountRequest& request);

signals:
    void progress(const QString& text);
    void finished(const AccountResult& result);

private:
    struct Outcome {
        bool ran = false;  // started and ended by itself in time
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
        QString failure;  // why it did not run
    };

    bool Check();
    void ReadPassword();
    void Discover();
    void TakeBook(const FoundAddressBook& book);
    void StoreInKeyring();
    void WriteConfiguration();
    void RunDiscover();
    void FirstSync();
    void Succeed(const SyncResult& sync);

    void RunChild(const QString& program, const QStringList& arguments, const QByteArray& input,
                  std::function<void(const Outcome&)> then, bool merged = false);
    void OnChildFinished();
    void Refuse(const QString& message);
    void End(AccountResult::Status status, const QString& message);
    // Takes back what was written, newest first.
    void Rollback();

    AccountOptions m_options;
    AccountRequest m_request;
    AccountResult m_result;
    bool m_running = false;
    QString m_home;
    QString m_folder;
    QString m_name;
    QUrl m_url;
    ConfigFile m_config;
    QString m_vdirsyncer;
    QString m_secretTool;
    QString m_password;
    QList<FoundAddressBook> m_books;
    FoundAddressBook m_book;
    QString m_auth;
    QJsonArray m_fetch;
    QString m_keyringNote;  // why the keyring was not used

    // What was written, to take it back.
    bool m_keyringStored = false;
    bool m_configWritten = false;
    QByteArray m_configBefore;  // empty with !m_configExisted
    bool m_configExisted = false;
    QByteArray m_configAfter;
    QStringList m_madeFolders;        // of the book, deepest last
    QStringList m_madeConfigFolders;  // of the configuration
    QSet<QString> m_namesBefore;      // in the book's folder before vdirsyncer came
    bool m_folderListed = false;
    QString m_statusFolder;

    CardDavDiscovery m_discovery;
    std::unique_ptr<VdirSync> m_sync;
    QProcess m_process;
    QTimer m_processTimer;
    bool m_processTimedOut = false;
    bool m_startFailed = false;
    int m_runs = 0;
    std::function<void(const Outcome&)> m_then;
};

// "12 contacts", "1 contact", "no contacts".
QString ContactCount(int count);

}  // namespace orv::sync
