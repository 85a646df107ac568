// SPDX-License-Identifier: MIT
#include "app/sync/account_password.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "app/sync/vdir_sync.h"
#include "app/sync/vdir_sync_config.h"

namespace orv::sync {

namespace {

const QString kSecretTool = QStringLiteral("secret-tool");

// The two name and value pairs that store, lookup and clear share. If one of the three used other
// pairs, it would miss the item the others mean.
QStringList Attributes(const QString& account) {
    return {QStringLiteral("application"), QStringLiteral("orv"), QStringLiteral("account"), account};
}

// Program, Fetch and Describe all ask this, so they agree on the form: {"pass show dav"} is text
// for a shell, {"pass", "show", "dav"} and {"getpw"} are a program with its arguments.
bool IsShellText(const QStringList& command) {
    return command.size() == 1 && command.first().contains(QRegularExpression(QStringLiteral("\\s")));
}

// vdirsyncer's expand_path, applied to every word of a fetch command:
// expanduser, then normpath.
QString ExpandWord(const QString& word, const QString& home) {
    QString expanded = word;
    // With home /home/a, "~/bin//pw" becomes /home/a/bin/pw. "~bob/x" keeps its tilde, and so does
    // one in the middle of a shell text, which the shell then expands.
    if (word == QLatin1String("~") || word.startsWith(QLatin1String("~/"))) expanded = home + word.mid(1);
    expanded = QDir::cleanPath(expanded);
    return expanded.isEmpty() ? QStringLiteral(".") : expanded;
}

}  // namespace

QStringList PasswordSource::Program(const QString& home) const {
    switch (kind) {
        // ReadPassword takes the first word of this list, so it has to handle Typed before it
        // asks.
        case Typed: return {};
        case File: return {QStringLiteral("cat"), file};
        case Command:
            if (IsShellText(command))
                return {QStringLiteral("/bin/sh"), QStringLiteral("-c"), ExpandWord(command.first(), home)};
            QStringList words;
            for (const QString& word : command) words << ExpandWord(word, home);
            return words;
    }
    return {};
}

// Words go in unexpanded, because vdirsyncer expands them itself. A Typed source would give a bare
// ["command"], so StoreInKeyring refuses or diverts that kind before it gets here.
QJsonArray PasswordSource::Fetch() const {
    QJsonArray fetch;
    if (kind == Command && IsShellText(command)) {
        fetch << QStringLiteral("shell") << command.first();
        return fetch;
    }
    fetch << QStringLiteral("command");
    if (kind == File) fetch << QStringLiteral("cat") << file;
    if (kind == Command)
        for (const QString& word : command) fetch << word;
    return fetch;
}

QString PasswordSource::Describe() const {
    switch (kind) {
        case Typed: return QCoreApplication::translate("SyncSetup", "the password typed");
        case File: return QStringLiteral("cat ") + ShellQuoted(file);
        case Command: {
            if (IsShellText(command)) return command.first();
            QStringList words;
            for (const QString& word : command) words << ShellQuoted(word);
            return words.join(u' ');
        }
    }
    return {};
}

// Spaces and carriage returns stay: "\n a b\r\n\n" gives " a b\r".
QString PasswordFromOutput(const QByteArray& output) {
    QString text = QString::fromUtf8(output);
    while (text.startsWith(u'\n')) text.remove(0, 1);
    while (text.endsWith(u'\n')) text.chop(1);
    return text;
}

QStringList KeyringStoreArguments(const QString& account, const QString& label) {
    return QStringList{QStringLiteral("store"), QStringLiteral("--label=") + label} + Attributes(account);
}

QStringList KeyringLookupArguments(const QString& account) {
    return QStringList{QStringLiteral("lookup")} + Attributes(account);
}

QStringList KeyringClearArguments(const QString& account) {
    return QStringList{QStringLiteral("clear")} + Attributes(account);
}

QJsonArray KeyringFetch(const QString& account) {
    QJsonArray fetch{QStringLiteral("command"), kSecretTool};
    for (const QString& word : KeyringLookupArguments(account)) fetch << word;
    return fetch;
}

QString KeyringAccountOf(const QJsonValue& fetch) {
    const QJsonArray words = fetch.toArray();
    // "command" and the tool, then "lookup", then four attribute words make 7, with the account at
    // index 6. A value that is no array counts as empty and stops here.
    if (words.size() != 7) return {};
    const QString account = words.at(6).toString();
    // Building the whole array again from the account and comparing checks the other six words at
    // once.
    return account.isEmpty() || words != KeyringFetch(account) ? QString() : account;
}

}  // namespace orv::sync
