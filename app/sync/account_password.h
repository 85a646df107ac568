// SPDX-License-Identifier: MIT
#pragma once
// Where vdirsyncer gets the password of a CardDAV account, so that no file
// we write holds it: the Secret Service (GNOME Keyring, KeePassXC, KWallet)
// through secret-tool where a keyring answers, else the password file or
// command the user keeps it in, named in the configuration and run by
// vdirsyncer (password.fetch) whenever it needs the password.

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace orv::sync {

struct PasswordSource {
    enum Kind {
        Typed,    // the user typed it; only a keyring can keep it
        File,     // a file that holds it
        Command,  // a command that prints it
    };
    Kind kind = Typed;
    QString password;     // Typed
    QString file;         // File: an absolute path
    QStringList command;  // Command: the program and its arguments, or one text for a shell

    // The program and arguments that print the password, as vdirsyncer runs
    // them for Fetch() (`~` expanded and each word cleaned as its paths are);
    // empty for Typed.
    QStringList Program(const QString& home) const;
    // The value of password.fetch that reads it the same way: ["command",
    // "cat", FILE], ["command", PROGRAM, ARGUMENT...], or ["shell", TEXT]
    // for one text with blanks in it.
    QJsonArray Fetch() const;
    // How vdirsyncer gets it, for messages: "cat FILE", "pass show dav".
    QString Describe() const;
};

// The password in what the file or command gave, as vdirsyncer takes it:
// leading and trailing line ends removed.
QString PasswordFromOutput(const QByteArray& output);

// ---- the keyring, through secret-tool ------------------------------------------

// The item of an account is found by its attributes: application "orv" and
// account NAME.
QStringList KeyringStoreArguments(const QString& account, const QString& label);
QStringList KeyringLookupArguments(const QString& account);
QStringList KeyringClearArguments(const QString& account);
// ["command", "secret-tool", "lookup", "application", "orv", "account", NAME]
QJsonArray KeyringFetch(const QString& account);
// The account whose keyring item `fetch` looks up, or empty when it is no
// lookup of ours.
QString KeyringAccountOf(const QJsonValue& fetch);

}  // namespace orv::sync
