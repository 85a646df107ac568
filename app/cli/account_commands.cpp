#include "app/cli/account_commands.h"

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

namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

int Add(CAppDoc& doc, const std::vector<std::string>& args) {
    AccountRequest request;
    bool havePassword = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) break;
        if (arg == "--password-command") {
            // Its words run up to URL and DIR, the last two arguments.
            if (havePassword) return UsageError("account add takes one of --password-file and --password-command");
            if (args.size() < i + 4) return UsageError("--password-command wants a command, then URL and DIR");
            request.password.kind = PasswordSource::Command;
            for (++i; i + 2 < args.size(); ++i) request.password.command << QString::fromStdString(args[i]);
            havePassword = true;
            break;
        }
        if (i + 1 >= args.size()) return UsageError(arg + " wants a value");
        const std::optional<std::string> given = args[++i];
        if (arg == "--name") {
            request.name = QString::fromStdString(*given);
        } else if (arg == "--collection") {
            request.collection = QString::fromStdString(*given);
        } else if (arg == "--user") {
            request.user = QString::fromStdString(*given);
        } else if (arg == "--password-file") {
            if (havePassword) return UsageError("account add takes one of --password-file and --password-command");
            request.password.kind = PasswordSource::File;
            request.password.file = AbsolutePath(PathArgument(*given));
            havePassword = true;
        } else {
            return UsageError("account add has no option " + Quoted(arg));
        }
    }
    if (args.size() - i != 2) return UsageError("account add takes URL and DIR after its options");
    if (request.user.isEmpty()) return UsageError("account add wants --user USER");
    if (!havePassword)
        return UsageError(
            "account add wants --password-file FILE or --password-command COMMAND...; orv never takes a password "
            "on its command line");
    request.url = QString::fromStdString(args[i]);
    request.folder = PathArgument(args[i + 1]);

    AccountSetup setup;
    QObject::connect(&setup, &AccountSetup::progress, [](const QString& text) { WriteOut(Utf8(text) + "\n"); });
    const AccountResult result = setup.Run(request);
    if (result.status == AccountResult::ChooseBook) {
        doc.ShowMessage(result.message + QStringLiteral("\nNothing was written. Give one with --collection NAME."));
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

int List(CAppDoc& doc, const std::vector<std::string>& args) {
    if (!args.empty()) return UsageError("account list takes no arguments");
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
        for (const QString& field :
             {account.name, account.url, account.user,
              account.folderPath.isEmpty() ? account.folder : account.folderPath,
              account.lastSync.isValid() ? account.lastSync.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                         : QStringLiteral("never")}) {
            if (!line.empty()) line += '\t';
            AppendEscaped(line, Utf8(field));
        }
        text += line + '\n';
    }
    WriteOut(text);
    return ExitOk;
}

// The cards and orv's index go; anything else stays, with the folder.
QStringList DeleteBookFolder(const QString& folder) {
    QDir dir(folder);
    QStringList left;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        const bool ours = name == QLatin1String(".orv-ids") || name == QLatin1String(".orv-ids.lock") ||
                          (entry.isFile() && name.endsWith(QLatin1String(".vcf")));
        if (!ours || !QFile::remove(entry.filePath())) left << name;
    }
    if (left.isEmpty()) dir.rmdir(folder);
    return left;
}

int Remove(CAppDoc& doc, const std::vector<std::string>& args) {
    bool deleteFolder = false;
    std::string name;
    for (const std::string& arg : args) {
        if (arg == "--delete-folder")
            deleteFolder = true;
        else if (arg.rfind("--", 0) == 0)
            return UsageError("account remove has no option " + Quoted(arg));
        else if (name.empty())
            name = arg;
        else
            return UsageError("account remove takes one NAME");
    }
    if (name.empty()) return UsageError("account remove wants the NAME that account list shows");

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = HomeOf(environment);
    const ConfigLocation location = FindVdirsyncerConfig(environment);
    if (location.file.isEmpty()) {
        doc.ShowMessage(QStringLiteral("No vdirsyncer configuration, so no account %1. Looked for:\n  %2")
                            .arg(QString::fromStdString(name), location.searched.join(QLatin1String("\n  "))));
        return ExitFailed;
    }
    BookLock lock;
    QString error;
    if (!lock.Acquire(location.file, FollowSymlinks(location.file), 5000, error)) {
        doc.ShowMessage(error);
        return ExitFailed;
    }
    ConfigFile config;
    if (!LoadConfigFileAt(location.file, config, error)) {
        doc.ShowMessage(
            QStringLiteral("The vdirsyncer configuration cannot be used, so nothing was changed:\n%1").arg(error));
        return ExitFailed;
    }
    const QString account = QString::fromStdString(name);
    const QList<SyncAccount> accounts = ListAccounts(config.config, home);
    const SyncAccount* found = nullptr;
    for (const SyncAccount& candidate : accounts)
        if (candidate.name == account) found = &candidate;
    if (!found) {
        QStringList names;
        for (const SyncAccount& candidate : accounts) names << candidate.name;
        doc.ShowMessage(QStringLiteral("%1 has no account %2%3")
                            .arg(location.file, account,
                                 names.isEmpty() ? QStringLiteral(".")
                                                 : QStringLiteral("; it has: ") + names.join(QLatin1String(", "))));
        return ExitFailed;
    }
    QByteArray without;
    if (!WithoutAccount(config.bytes, config.config, account, without, error) ||
        !WriteConfigFile(location.file, without, error)) {
        doc.ShowMessage(error);
        return ExitFailed;
    }
    lock.Release();
    int status = ExitOk;
    if (!RemovePairStatus(StatusFolder(config.config, home), account, error)) {
        doc.ShowMessage(error);
        status = ExitFailed;
    }
    if (!found->keyringAccount.isEmpty()) {
        QProcess clear;
        clear.start(QStringLiteral("secret-tool"), KeyringClearArguments(found->keyringAccount));
        clear.closeWriteChannel();
        if (!clear.waitForFinished(30000) || clear.exitStatus() != QProcess::NormalExit || clear.exitCode() != 0) {
            clear.kill();
            doc.ShowMessage(QStringLiteral("The password of %1 could not be taken out of the keyring: %2")
                                .arg(account, QString::fromUtf8(clear.readAllStandardError()).trimmed()));
            status = ExitFailed;
        }
    }
    QString said = QStringLiteral("Removed the account %1 from %2.").arg(account, location.file);
    if (deleteFolder && !found->folderPath.isEmpty()) {
        const QStringList left = DeleteBookFolder(found->folderPath);
        if (!left.isEmpty()) {
            doc.ShowMessage(QStringLiteral("%1 holds other files than contacts, so it stays: %2")
                                .arg(DisplayPath(found->folderPath), left.mid(0, 5).join(QLatin1String(", "))));
            status = ExitFailed;
        } else {
            said += QStringLiteral(" Deleted the folder %1.").arg(DisplayPath(found->folderPath));
        }
    } else if (!found->folderPath.isEmpty()) {
        said += QStringLiteral(" The folder %1 stays as it is.").arg(DisplayPath(found->folderPath));
    }
    WriteOut(Utf8(said) + "\n");
    return status;
}

}  // namespace

int AccountCommand(CAppDoc& doc, const std::vector<std::string>& args) {
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "add") return Add(doc, rest);
    if (args[0] == "list") return List(doc, rest);
    if (args[0] == "remove") return Remove(doc, rest);
    return UsageError("account takes add, list or remove, not " + Quoted(args[0]));
}

}  // namespace orv::cli
