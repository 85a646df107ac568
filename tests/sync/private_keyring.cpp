// SPDX-License-Identifier: MIT
#include "tests/sync/private_keyring.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <signal.h>
#include <sys/prctl.h>

#include "tests/sync/processes.h"

namespace orv::test {

// Brings up a private D-Bus session bus with a GNOME keyring daemon on it and reads secrets back
// through secret-tool. Start first strips the inherited bus and display from the caller's
// environment, then launches the bus, and only with its address in the environment unlocks the
// daemon. Lookup runs in the copy of that environment which Start keeps, so it needs a Start that
// got as far as the bus address. Stop ends the bus process alone.
bool PrivateKeyring::Start(const QString& runtimeFolder, QProcessEnvironment& environment, QString& error) {
    for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "secret-tool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            error = QString::fromLatin1(program) +
                    QStringLiteral(
                        " is not installed (scripts/deps.sh test installs dbus-daemon, gnome-keyring and "
                        "libsecret-tools)");
            return false;
        }
    if (!QDir().mkpath(runtimeFolder) ||
        !QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        error = QStringLiteral("cannot make ") + runtimeFolder;
        return false;
    }
    environment = WithoutKeyring(environment);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    m_bus.setProcessEnvironment(environment);
    // Runs in the child between fork and exec. The setting survives exec, so the bus gets SIGTERM
    // when the thread that started it dies.
    m_bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QByteArray address;
    QElapsedTimer clock;
    clock.start();
    // The address may come in pieces, so they are joined up to the newline. Waiting also ends
    // after 10 s, or at the first second without output.
    while (!address.contains('\n') && clock.elapsed() < 10000 && m_bus.waitForReadyRead(1000))
        address += m_bus.readAllStandardOutput();
    if (!address.contains('\n')) {
        error = QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(m_bus.readAllStandardError());
        Stop();
        return false;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
    m_environment = environment;

    // It forks and goes on alone; the login keyring is made with this password.
    const ProcessResult unlocked =
        RunProcess(QStringLiteral("gnome-keyring-daemon"),
                   {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")}, environment, "test-keyring");
    if (!unlocked.Ok()) {
        error = QStringLiteral("gnome-keyring-daemon did not start: ") + QString::fromStdString(unlocked.Describe());
        Stop();
        return false;
    }
    return true;
}

void PrivateKeyring::Stop() {
    // Makes a second call do nothing, and so the destructor after a failed Start.
    if (m_bus.state() == QProcess::NotRunning) return;
    m_bus.terminate();
    if (!m_bus.waitForFinished(5000)) {
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }
}

QString PrivateKeyring::Lookup(const QStringList& attributes) const {
    const ProcessResult found =
        RunProcess(QStringLiteral("secret-tool"), QStringList{QStringLiteral("lookup")} + attributes, m_environment);
    return found.Ok() ? found.output : QString();
}

QProcessEnvironment WithoutKeyring(QProcessEnvironment environment) {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

}  // namespace orv::test
