// SPDX-License-Identifier: MIT
#include "app/cli/account_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

#include <optional>

#include "app/cli/cli_support.h"
#include "app/document/app_doc.h"
#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/sync/account_setup.h"
#include "app/sync/sync_accounts.h"

using namespace orv::doc;
using namespace orv::files;
using namespace orv::sync;

namespace orv::cli {

// These functions add, list and remove accounts in the user's vdirsyncer configuration and return
// the command's exit status. AccountAdd turns the options into one AccountRequest, refuses bad
// usage before AccountSetup runs, and prints its progress as it comes. AccountList only reads the
// configuration. AccountRemove takes the configuration's lock, rewrites the file without the
// account, and then clears what belonged to it: sync status, keyring password and, if asked, the
// folder through DeleteBookFolder. Problems found while running go through doc.ShowMessage, and
// results go to standard output.
int AccountAdd(CAppDoc& doc, const CommandCall& call) {
    AccountRequest request;
    bool havePassword = false;
    for (const GivenOption& option : call.options) {
        const QString given = QString::fromStdString(option.Value());
        if (option.name == "--name") {
            request.name = given;
        } else if (option.name == "--collection") {
            request.collection = given;
        } else if (option.name == "--user") {
            request.user = given;
        } else {
            // The two password options share this branch, so either one given twice is refused
            // just as both together are.
            if (havePassword)
                return UsageError(QCoreApplication::translate(
                    "Usage", "account add takes one of --password-file and --password-command"));
            havePassword = true;
            if (option.name == "--password-file") {
                request.password.kind = PasswordSource::File;
                request.password.file = AbsolutePath(PathArgument(option.Value()));
            } else {
                // Its words run up to URL and DIR, the last two arguments.
                request.password.kind = PasswordSource::Command;
                for (const std::string& word : option.values) request.password.command << QString::fromStdString(word);
            }
        }
    }
    // The order of these checks decides which message shows when several things are missing: first
    // the two arguments, then the user, then the password source.
    const std::vector<std::string>& args = call.args;
    if (args.size() != 2)
        return UsageError(QCoreApplication::translate("Usage", "account add takes URL and DIR after its options"));
    if (request.user.isEmpty())
        return UsageError(QCoreApplication::translate("Usage", "account add wants --user USER"));
    if (!havePassword)
        return UsageError(QCoreApplication::translate(
            "Usage",
            "account add wants --password-file FILE or --password-command COMMAND...; orv never takes a password "
            "on its command line"));
    request.url = QString::fromStdString(args[0]);
    request.folder = PathArgument(args[1]);

    AccountSetup setup;
    QObject::connect(&setup, &AccountSetup::progress, [](const QString& text) { WriteOut(Utf8(text) + "\n"); });
    const AccountResult result = setup.Run(request);
    // ChooseBook is kept apart from the other failures because the user can settle it with
    // --collection, so the message gains that hint. It still ends as a failure, since no account
    // was added.
    if (result.status == AccountResult::ChooseBook) {
        doc.ShowMessage(result.message + QCoreApplication::translate(
                                             "Account", "\nNothing was written. Give one with --collection NAME."));
        return ExitFailed;
    }
    if (result.status != AccountResult::Added) {
        doc.ShowMessage(result.message);
        return ExitFailed;
    }
    // The cards that arrived get their ids now, in the order they came.
    if (result.contacts > 0 && !doc.DoOpen(result.folder)) return ExitFailed;
    WriteOut(Utf8(result.message) + "\n");
    return ExitOk;
}

// Prints one line for each account: name, URL, user, folder and time of the last sync, with tabs
// between them. It takes no lock, as it changes nothing in the configuration.
int AccountList(CAppDoc& doc, const CommandCall& call) {
    if (!call.args.empty()) return UsageError(QCoreApplication::translate("Usage", "account list takes no arguments"));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    ConfigFile config;
    QString error;
    if (!LoadConfigFile(environment, config, error)) {
        doc.ShowMessage(error);
        return ExitFailed;
    }
    std::string text;
    for (const SyncAccount& account : ListAccounts(config.config, HomeOf(environment))) {
        std::string line;
        // An account without a folderPath shows its folder text instead, and an invalid lastSync
        // reads as "never", so both columns still have something to show.
        for (const QString& field :
             {account.name, account.url, account.user,
              account.folderPath.isEmpty() ? account.folder : account.folderPath,
              account.lastSync.isValid() ? account.lastSync.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                         : QStringLiteral("never")}) {
            if (!line.empty()) line += '\t';
            // Each field is escaped by itself and the tab is added outside that, so the separators
            // go out as plain tabs.
            AppendEscaped(line, Utf8(field));
        }
        text += line + '\n';
    }
    WriteOut(text);
    return ExitOk;
}

namespace {

// The cards and orv's index go; anything else stays, with the folder.
QStringList DeleteBookFolder(const QString& folder) {
    // Returns the names that are still there, either because they are not orv's or because
    // removing them failed. An empty list tells AccountRemove that nothing was left behind.
    QDir dir(folder);
    QStringList left;
    // Hidden is needed to see the index files, whose names begin with a dot. System brings in
    // entries such as broken links, which would otherwise go unreported. The listing does not go
    // into subfolders.
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        // The test for .vcf heeds case and wants a file, so "a.vcf" goes while "A.VCF" and a
        // folder named "old.vcf" are kept and reported.
        const bool ours = name == QLatin1String(".orv-ids") || name == QLatin1String(".orv-ids.lock") ||
                          (entry.isFile() && name.endsWith(QLatin1String(".vcf")));
        if (!ours || !QFile::remove(entry.filePath())) left << name;
    }
    // rmdir takes away an empty folder only, so an entry that arrived after the listing keeps the
    // folder in place.
    if (left.isEmpty()) dir.rmdir(folder);
    return left;
}

}  // namespace

// Everything up to WriteConfigFile is all or nothing: a failure there returns at once and leaves
// the account configured. After that the account is gone, so later failures are shown and
// remembered in status while the remaining steps still run.
int AccountRemove(CAppDoc& doc, const CommandCall& call) {
    const bool deleteFolder = call.Has("--delete-folder");
    if (call.args.size() > 1) return UsageError(QCoreApplication::translate("Usage", "account remove takes one NAME"));
    if (call.args.empty())
        return UsageError(
            QCoreApplication::translate("Usage", "account remove wants the NAME that account list shows"));
    const std::string& name = call.args[0];

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = HomeOf(environment);
    const ConfigLocation location = FindVdirsyncerConfig(environment);
    if (location.file.isEmpty()) {
        doc.ShowMessage(
            QCoreApplication::translate("Account", "No vdirsyncer configuration, so no account %1. Looked for:\n  %2")
                .arg(QString::fromStdString(name), location.searched.join(QLatin1String("\n  "))));
        return ExitFailed;
    }
    // The lock is taken before the file is read and held until it is written, so that the bytes
    // WithoutAccount works on are not outdated by another holder of the same lock. It waits up to
    // 5000 ms.
    BookLock lock;
    QString error;
    if (!lock.Acquire(location.file, FollowSymlinks(location.file), 5000, error)) {
        doc.ShowMessage(error);
        return ExitFailed;
    }
    ConfigFile config;
    // This loads the very file that was locked rather than searching for the configuration again,
    // which might settle on another one.
    if (!LoadConfigFileAt(location.file, config, error)) {
        doc.ShowMessage(QCoreApplication::translate(
                            "Account", "The vdirsyncer configuration cannot be used, so nothing was changed:\n%1")
                            .arg(error));
        return ExitFailed;
    }
    const QString account = QString::fromStdString(name);
    const QList<SyncAccount> accounts = ListAccounts(config.config, home);
    // Points into accounts, which must stay unchanged and in scope for as long as found is used,
    // down to the end of the function.
    const SyncAccount* found = nullptr;
    for (const SyncAccount& candidate : accounts)
        if (candidate.name == account) found = &candidate;
    if (!found) {
        QStringList names;
        for (const SyncAccount& candidate : accounts) names << candidate.name;
        doc.ShowMessage(
            names.isEmpty()
                ? QCoreApplication::translate("Account", "%1 has no account %2.").arg(location.file, account)
                : QCoreApplication::translate("Account", "%1 has no account %2; it has: %3")
                      .arg(location.file, account, names.join(QLatin1String(", "))));
        return ExitFailed;
    }
    QByteArray without;
    // The second call runs only if the first succeeded, so a failed edit never reaches the file.
    // Either one leaves its reason in error.
    if (!WithoutAccount(config.bytes, config.config, account, without, error) ||
        !WriteConfigFile(location.file, without, error)) {
        doc.ShowMessage(error);
        return ExitFailed;
    }
    // The configuration is finished here. Releasing now keeps other writers from waiting through
    // the keyring call, which can take half a minute.
    lock.Release();
    int status = ExitOk;
    // The status folder is worked out from the configuration as it was loaded, before the account
    // was taken out.
    if (!RemovePairStatus(StatusFolder(config.config, home), account, error)) {
        doc.ShowMessage(error);
        status = ExitFailed;
    }
    // Only an account with a keyring entry has a password to clear; for the others secret-tool is
    // not started.
    if (!found->keyringAccount.isEmpty()) {
        QProcess clear;
        clear.start(QStringLiteral("secret-tool"), KeyringClearArguments(found->keyringAccount));
        // Nothing is sent to the tool, so its input is closed and it sees the end at once instead
        // of waiting for more.
        clear.closeWriteChannel();
        // waitForFinished is false both when the tool could not be started and when 30 seconds
        // have passed. Only a normal exit with code 0 counts as cleared, and kill() ends a tool
        // that is still running.
        if (!clear.waitForFinished(30000) || clear.exitStatus() != QProcess::NormalExit || clear.exitCode() != 0) {
            clear.kill();
            doc.ShowMessage(
                QCoreApplication::translate("Account", "The password of %1 could not be taken out of the keyring: %2")
                    .arg(account, QString::fromUtf8(clear.readAllStandardError()).trimmed()));
            status = ExitFailed;
        }
    }
    QString said =
        QCoreApplication::translate("Account", "Removed the account %1 from %2.").arg(account, location.file);
    // Without a folderPath there is nothing to delete or to mention, so neither branch adds to the
    // text, even with --delete-folder.
    if (deleteFolder && !found->folderPath.isEmpty()) {
        const QStringList left = DeleteBookFolder(found->folderPath);
        if (!left.isEmpty()) {
            // At most five names are shown, so a folder with many other files does not flood the
            // message.
            doc.ShowMessage(
                QCoreApplication::translate("Account", "%1 holds other files than contacts, so it stays: %2")
                    .arg(DisplayPath(found->folderPath), left.mid(0, 5).join(QLatin1String(", "))));
            status = ExitFailed;
        } else {
            said +=
                QCoreApplication::translate("Account", " Deleted the folder %1.").arg(DisplayPath(found->folderPath));
        }
    } else if (!found->folderPath.isEmpty()) {
        said += QCoreApplication::translate("Account", " The folder %1 stays as it is.")
                    .arg(DisplayPath(found->folderPath));
    }
    WriteOut(Utf8(said) + "\n");
    return status;
}

}  // namespace orv::cli
