// SPDX-License-Identifier: MIT
#pragma once
// Real components for sync tests, all inside one temporary folder that is
// also HOME of every program started, so the user's own configuration is
// never read or touched:
//
//   ROOT/server/           Radicale's storage, configuration and log
//   ROOT/home/             HOME of vdirsyncer, khard and the runner
//   ROOT/home/.config/vdirsyncer/config
//   ROOT/status/           vdirsyncer's status_path
//   ROOT/A, ROOT/B         two vdirs, each paired with the one address book
//
// Pairs book_a and book_b have the server as side a and the vdir as side b,
// with collections = null and, unless a test asks otherwise,
// conflict_resolution = "a wins": the server wins, so of two devices that
// changed one contact the one that synced first keeps its change and the
// other gets it, as with a CardDAV client that must not overwrite a newer
// version on the server.

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/sync/processes.h"
#include "tests/sync/radicale_server.h"

namespace orv::test {

class SyncHarness {
public:
    struct Options {
        QString conflictResolution = QStringLiteral("\"a wins\"");  // a JSON value; "null" for none
        bool discover = true;                                       // run `vdirsyncer discover` at the start
    };

    SyncHarness() = default;
    SyncHarness(const SyncHarness&) = delete;
    SyncHarness& operator=(const SyncHarness&) = delete;

    // Starts the server, makes the address book, writes the configuration
    // and (by default) runs discover for both pairs.
    bool SetUp(QString& error) { return SetUp(Options{}, error); }
    bool SetUp(const Options& options, QString& error);

    QString Root() const { return m_dir.path(); }
    QString Home() const { return Root() + QStringLiteral("/home"); }
    QString VdirA() const { return Root() + QStringLiteral("/A"); }
    QString VdirB() const { return Root() + QStringLiteral("/B"); }
    QString ConfigFile() const { return Home() + QStringLiteral("/.config/vdirsyncer/config"); }
    QString BookUrl() const { return m_server.Url(QStringLiteral("user/book/")); }
    QProcessEnvironment Environment() const { return m_environment; }
    RadicaleServer& Server() { return m_server; }

    // vdirsyncer -c CONFIG ARGUMENTS...
    ProcessResult Vdirsyncer(const QStringList& arguments) const;
    ProcessResult Sync(const QString& pair) const { return Vdirsyncer({QStringLiteral("sync"), pair}); }
    ProcessResult SyncA() const { return Sync(QStringLiteral("book_a")); }
    ProcessResult SyncB() const { return Sync(QStringLiteral("book_b")); }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    RadicaleServer m_server;
};

// khard with its own configuration in a test folder: one address book
// "book" at the vdir it is given.
class KhardPeer {
public:
    // Writes ROOT/khard/khard.conf; HOME of khard is the environment's.
    bool SetUp(const QString& root, const QString& vdir, const QProcessEnvironment& environment, QString& error);
    // khard -c CONF ARGUMENTS...
    ProcessResult Run(const QStringList& arguments, const QByteArray& input = {}) const;
    // `khard new -a book -i TEMPLATE` with the template in a file.
    ProcessResult NewFromTemplate(const QString& yamlTemplate) const;
    // UID -> name of `khard list --parsable`.
    bool List(QMap<QString, QString>& names, QString& error) const;

private:
    QString m_root;
    QString m_config;
    QProcessEnvironment m_environment;
};

}  // namespace orv::test
