// SPDX-License-Identifier: MIT
#pragma once
// A Secret Service of the test's own: a private D-Bus session bus and a GNOME
// Keyring daemon on it, unlocked with a password of the test, its keyrings
// in the HOME of the environment given. secret-tool (and so vdirsyncer's
// password.fetch) reaches it through DBUS_SESSION_BUS_ADDRESS, never the
// user's own keyring. The keyring daemon ends with the bus.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace orv::test {

class PrivateKeyring {
public:
    PrivateKeyring() = default;
    ~PrivateKeyring() { Stop(); }
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Starts bus and keyring; `environment` gets the bus's address and
    // XDG_RUNTIME_DIR = `runtimeFolder` (made with mode 0700).
    bool Start(const QString& runtimeFolder, QProcessEnvironment& environment, QString& error);
    void Stop();

    // secret-tool lookup ATTRIBUTE VALUE...: the secret, or a null string.
    QString Lookup(const QStringList& attributes) const;

private:
    QProcess m_bus;
    QProcessEnvironment m_environment;
};

// An environment in which no keyring answers: no session bus, and no
// display through which one could be started.
QProcessEnvironment WithoutKeyring(QProcessEnvironment environment);

}  // namespace orv::test
