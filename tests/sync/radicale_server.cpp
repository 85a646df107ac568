/*
 * Keeps one radicale process on a loopback port for the length of a test. Start picks a port and
 * hands over to Launch, which writes the configuration, starts the process and polls the port.
 * Restart reuses the port, folder and environment stored by Start, so Start has to come first. The
 * process writes to a log file in the folder, which the error messages quote, and MakeAddressBook
 * talks to the running server through curl.
 */
#include "tests/sync/radicale_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <signal.h>
#include <sys/prctl.h>

#include "tests/sync/processes.h"

namespace orv::test {

namespace {

constexpr int start_timeout_ms = 15000;

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

bool RadicaleServer::Start(const QString& folder, const QProcessEnvironment& environment, QString& error) {
    m_folder = folder;
    m_environment = environment;
    if (QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty()) {
        error = QStringLiteral("radicale is not installed (scripts/deps.sh test installs it)");
        return false;
    }
    // Another program may take the port between our probe and the server's
    // bind; a new port then.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = FreeLocalPort();
        if (m_port == 0) {
            error = QStringLiteral("no free port on 127.0.0.1");
            return false;
        }
        // Any failure of Launch is retried, not just a taken port; after five attempts the message
        // of the last one stays in error.
        if (Launch(error)) return true;
    }
    return false;
}

bool RadicaleServer::Restart(QString& error) {
    // Waits for the old process, so that the port is released before the new one binds it. After
    // an earlier Stop() this does nothing, so a stopped server can be restarted too.
    Stop();
    return Launch(error);
}

bool RadicaleServer::Launch(QString& error) {
    const QString storage = m_folder + QStringLiteral("/collections");
    const QString config = m_folder + QStringLiteral("/radicale.conf");
    QDir().mkpath(storage);
    // With auth type none any user name is accepted, and owner_only limits that user to paths
    // below the name. This is why "user" works in "user/book/".
    const QString text = QStringLiteral(
                             "[server]\nhosts = 127.0.0.1:%1\n"
                             "[auth]\ntype = none\n"
                             "[rights]\ntype = owner_only\n"
                             "[storage]\nfilesystem_folder = %2\n"
                             "[web]\ntype = none\n"
                             "[logging]\nlevel = info\nmask_passwords = True\n")
                             .arg(m_port)
                             .arg(storage);
    if (!WriteFile(config, text.toUtf8())) {
        error = QStringLiteral("cannot write ") + config;
        return false;
    }

    m_process.setProcessEnvironment(m_environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A file instead of a pipe needs nobody to drain it, and Log() can read it while the server
    // runs. Append keeps the output of earlier launches across retries and Restart.
    m_process.setStandardOutputFile(m_folder + QStringLiteral("/radicale.log"), QIODevice::Append);
    // Runs in the child before radicale is executed. The kernel ties this signal to the thread
    // that started the child, so that thread has to outlive the server.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("radicale"), {QStringLiteral("--config"), config});
    if (!m_process.waitForStarted(start_timeout_ms)) {
        error = QStringLiteral("radicale does not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < start_timeout_ms) {
        if (AcceptsConnections(m_port)) {
            // A program that already held the port would accept too; the
            // server then gives up at once.
            if (!m_process.waitForFinished(50)) return true;
            break;
        }
        // The short wait paces the polling and also ends it early when the process exits, instead
        // of using up the full 15 s.
        if (m_process.waitForFinished(20)) break;
    }
    error = QStringLiteral("radicale did not come up on port %1:\n%2").arg(m_port).arg(Log());
    Stop();
    return false;
}

void RadicaleServer::Stop() {
    // Makes a second call harmless, as when a test stops the server and the destructor does so
    // again.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString RadicaleServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + path;
}

bool RadicaleServer::MakeAddressBook(const QString& path, QString& error) const {
    const ProcessResult made = RunProcess(
        QStringLiteral("curl"),
        {QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--noproxy"), QStringLiteral("*"),
         QStringLiteral("--output"), QStringLiteral("/dev/null"), QStringLiteral("--write-out"),
         QStringLiteral("%{http_code}"), QStringLiteral("--request"), QStringLiteral("MKCOL"), QStringLiteral("--user"),
         QStringLiteral("user:x"), QStringLiteral("--header"), QStringLiteral("Content-Type: application/xml"),
         QStringLiteral("--data"),
         QStringLiteral("<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
                        "<set><prop><resourcetype><collection/><C:addressbook/></resourcetype></prop></set></mkcol>"),
         Url(path)},
        m_environment);
    // Without --fail, curl exits with 0 on an HTTP error too, so the status is checked as well.
    // The body goes to /dev/null, which leaves only the code from --write-out in the output; 201
    // means created.
    if (made.Ok() && made.output.trimmed() == QLatin1String("201")) return true;
    error = QString::fromStdString(made.Describe()) + QStringLiteral("\nserver log:\n") + Log();
    return false;
}

QString RadicaleServer::Log() const {
    QFile file(m_folder + QStringLiteral("/radicale.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(no log)");
}

}  // namespace orv::test
