// SPDX-License-Identifier: MIT
#pragma once
// The CardDAV accounts of the user's vdirsyncer configuration: the sections
// `orv account add` adds to it, the accounts `orv account list` shows, and
// the sections `orv account remove` takes out again. Every other byte of the
// file stays as the user wrote it.

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "app/sync/vdir_sync_config.h"

namespace orv::sync {

// What a new account's sections say.
struct NewAccount {
    QString name;  // of the pair; its storages are NAME_server and NAME_folder
    QString url;   // the address book, ending in a slash
    QString user;
    QJsonArray passwordFetch;
    QString auth = QStringLiteral("basic");  // "digest" when the server asks for that
    QString folder;                          // absolute
};

// The first line of an account's sections, by which remove knows them.
QString AccountCommentLine(const QString& name);
// The [pair] and two [storage] sections of the account, after its comment
// line; `home` makes the folder "~/...". LF line ends.
QString AccountSectionsText(const NewAccount& account, const QString& home);
// A whole new configuration: [general] with vdirsyncer's usual status folder,
// then `sections`.
QByteArray NewConfigText(const QString& sections);
// `original` with `sections` added at its end after a blank line of their
// own, in the file's line ends (CR LF when it has those).
QByteArray WithSectionsAdded(const QByteArray& original, const QString& sections);
// `text` without the sections of pair `name`, of its storages that no other
// pair uses and the comment line orv put above them. False with the reason
// when there is no such pair.
bool WithoutAccount(const QByteArray& text, const VdirsyncerConfig& config, const QString& name, QByteArray& out,
                    QString& error);

// A pair that keeps a folder in step with a CardDAV server.
struct SyncAccount {
    QString name;
    QString url;
    QString user;
    QString folder;          // as the configuration writes it
    QString folderPath;      // expanded
    QDateTime lastSync;      // of vdirsyncer's status; invalid when it never ran
    QString keyringAccount;  // the keyring item of orv that vdirsyncer reads, if any
    QStringList storages;    // the pair's two storages
};

// The pairs of a carddav and a filesystem storage, in file order.
QList<SyncAccount> ListAccounts(const VdirsyncerConfig& config, const QString& home);

// The folder of vdirsyncer's status files, expanded as vdirsyncer expands it
// (a relative one from the configuration's folder).
QString StatusFolder(const VdirsyncerConfig& config, const QString& home);
// The status files vdirsyncer keeps for `pair` that exist now: PAIR.items,
// PAIR.collections and the folder PAIR of a pair of several collections.
QStringList PairStatusFiles(const QString& statusFolder, const QString& pair);
// When vdirsyncer last synchronised `pair` (it writes the items status at
// each sync that reaches its end); invalid when never.
QDateTime LastSync(const QString& statusFolder, const QString& pair);
// Removes those files. False with the reason when one cannot be removed.
bool RemovePairStatus(const QString& statusFolder, const QString& pair, QString& error);

// The configuration file vdirsyncer reads, with its bytes.
struct ConfigFile {
    QString path;  // where it is, or where a new one goes
    bool exists = false;
    QByteArray bytes;
    VdirsyncerConfig config;  // as read from `bytes`
};

// Finds and reads the configuration as vdirsyncer would. A missing file is
// no error (exists is false). False with a message naming the file, and the
// line where it says what is wrong, when it cannot be read.
bool LoadConfigFile(const QProcessEnvironment& environment, ConfigFile& file, QString& error);
// Reads the configuration at `path`.
bool LoadConfigFileAt(const QString& path, ConfigFile& file, QString& error);
// Replaces (or makes) the file at `path` with `bytes` in one step, keeping
// its owner and mode; symbolic links are followed. False with the reason.
bool WriteConfigFile(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace orv::sync
