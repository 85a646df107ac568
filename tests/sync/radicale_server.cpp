// SPDX-License-Identifier: MIT
#include "tests/sync/radicale_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <signal.h>
#include <sys/prctl.h>

#include "tests/sync/processes.h"

namespace orv::test {

namespace {

// Writes a configuration for a Radicale server, runs the server as a child process and fills it
// with address books and cards through curl. Start picks a port and hands over to Launch, which
// makes the users file and certificate, writes the configuration and polls the port until the
// server answers. Restart goes straight to Launch and so depends on the folder, environment and
// port that Start stored. The request methods judge success by the HTTP status, and add the
// server's log to the error when it is not the expected one.
constexpr int start_timeout_ms = 15000;

// Truncating matters because Launch rewrites the configuration on each attempt and restart: no
// tail of a longer old text may remain.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

bool RadicaleServer::Start(const QString& folder, const QProcessEnvironment& environment, QString& error) {
    // Kept for Restart, which gets neither folder nor environment from its caller.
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
        // Any failure of Launch leads to the next attempt, and each one overwrites error, so after
        // five the caller sees the last reason.
        if (Launch(error)) return true;
    }
    return false;
}

bool RadicaleServer::Restart(QString& error) {
    Stop();
    // Launch instead of Start keeps m_port, so addresses already given to clients stay valid.
    // There is no second attempt here if the port has been taken meanwhile.
    return Launch(error);
}

bool RadicaleServer::Launch(QString& error) {
    const QString storage = m_folder + QStringLiteral("/collections");
    const QString config = m_folder + QStringLiteral("/radicale.conf");
    QDir().mkpath(storage);
    // Must come before the server starts, since the configuration below names the users,
    // certificate and key files.
    if (!WriteUsersAndCertificate(error)) return false;
    const QString auth = m_users.isEmpty() ? QStringLiteral("[auth]\ntype = none\n")
                                           : QStringLiteral(
                                                 "[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\n"
                                                 "htpasswd_encryption = md5\n")
                                                 .arg(m_folder);
    const QString tls =
        m_tls ? QStringLiteral("ssl = True\ncertificate = %1/cert.pem\nkey = %1/key.pem\n").arg(m_folder) : QString();
    // The TLS lines (%3) belong to [server] and so must stand before %4, which opens the [auth]
    // section. The first arg() fills %1 with the port; the second call fills %2, %3 and %4 in one
    // pass, so a percent sign in the folder's path is not taken for a marker.
    const QString text = QStringLiteral(
                             "[server]\nhosts = 127.0.0.1:%1\n%3%4"
                             "[rights]\ntype = owner_only\n"
                             "[storage]\nfilesystem_folder = %2\n"
                             "[web]\ntype = none\n"
                             "[logging]\nlevel = info\nmask_passwords = True\n")
                             .arg(m_port)
                             .arg(storage, tls, auth);
    if (!WriteFile(config, text.toUtf8())) {
        error = QStringLiteral("cannot write ") + config;
        return false;
    }

    m_process.setProcessEnvironment(m_environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier attempts and of the time before a restart, so Log()
    // returns all of it. Standard error goes to the same file through the merged channels.
    m_process.setStandardOutputFile(m_folder + QStringLiteral("/radicale.log"), QIODevice::Append);
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("radicale"), {QStringLiteral("--config"), config});
    // This only tells that the program was executed, not that it listens yet; hence the polling
    // below.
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
            // The port answered but our server has ended, so the answer came from another program.
            // This falls through to the failure below, and Start tries another port.
            break;
        }
        // Serves as the pause between two probes and also notices at once when the server exits
        // early, instead of using up the 15 s.
        if (m_process.waitForFinished(20)) break;
    }
    error = QStringLiteral("radicale did not come up on port %1:\n%2").arg(m_port).arg(Log());
    // After a timeout the server may still run, and m_process must be free before the next Launch
    // can start it. If the server has already exited, this does nothing.
    Stop();
    return false;
}

void RadicaleServer::Stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    // Five seconds to end in an orderly way after SIGTERM, then SIGKILL.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool RadicaleServer::WriteUsersAndCertificate(QString& error) {
    // The file is made once per folder; later attempts and restarts use it again, so users set
    // after that have no effect.
    if (!m_users.isEmpty() && !QFileInfo::exists(m_folder + QStringLiteral("/users"))) {
        bool first = true;
        for (auto user = m_users.cbegin(); user != m_users.cend(); ++user) {
            QStringList arguments{QStringLiteral("-b"), QStringLiteral("-m")};
            // -c creates the file anew, so only the first call may have it; on every call it would
            // leave just the last user. For the first user the command is "htpasswd -c -b -m FILE
            // NAME PASSWORD". -m writes MD5 hashes, matching htpasswd_encryption in Launch.
            if (first) arguments.prepend(QStringLiteral("-c"));
            first = false;
            const ProcessResult made = RunProcess(
                QStringLiteral("htpasswd"),
                arguments + QStringList{m_folder + QStringLiteral("/users"), user.key(), user.value()}, m_environment);
            if (!made.Ok()) {
                error = QStringLiteral("htpasswd (apache2-utils) failed: ") + QString::fromStdString(made.Describe());
                return false;
            }
        }
    }
    if (m_tls && !QFileInfo::exists(m_folder + QStringLiteral("/cert.pem"))) {
        // -nodes leaves the key without a passphrase, which nobody would be there to type when the
        // server starts.
        const ProcessResult made = RunProcess(
            QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), m_folder + QStringLiteral("/key.pem"),
             QStringLiteral("-out"), m_folder + QStringLiteral("/cert.pem")},
            m_environment);
        if (!made.Ok()) {
            error = QStringLiteral("openssl could not make a certificate: ") + QString::fromStdString(made.Describe());
            return false;
        }
    }
    return true;
}

QString RadicaleServer::Url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2/")
               .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
               .arg(m_port) +
           path;
}

QStringList RadicaleServer::Curl(const QString& user) const {
    // The body is thrown away and only the status code is written, so the collected output is just
    // "201" or the like. Without --fail, curl exits with 0 on an HTTP error too, which is why
    // callers must compare the code. A user not in m_users gets the password "x".
    QStringList arguments{QStringLiteral("--silent"),    QStringLiteral("--show-error"),
                          QStringLiteral("--noproxy"),   QStringLiteral("*"),
                          QStringLiteral("--output"),    QStringLiteral("/dev/null"),
                          QStringLiteral("--write-out"), QStringLiteral("%{http_code}"),
                          QStringLiteral("--user"),      user + u':' + m_users.value(user, QStringLiteral("x"))};
    if (m_tls) arguments << QStringLiteral("--insecure");
    return arguments;
}

bool RadicaleServer::MakeAddressBook(const QString& path, QString& error, const QString& user,
                                     const QString& displayName) const {
    // The name goes into XML, so "Ann & Bob" has to become "Ann &amp; Bob". An empty name leaves
    // the element out altogether.
    const QString name = displayName.isEmpty()
                             ? QString()
                             : QStringLiteral("<displayname>%1</displayname>").arg(displayName.toHtmlEscaped());
    const ProcessResult made = RunProcess(
        QStringLiteral("curl"),
        Curl(user) + QStringList{QStringLiteral("--request"), QStringLiteral("MKCOL"), QStringLiteral("--header"),
                                 QStringLiteral("Content-Type: application/xml"), QStringLiteral("--data"),
                                 QStringLiteral("<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" "
                                                "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop><resourcetype>"
                                                "<collection/><C:addressbook/></resourcetype>%1</prop></set></mkcol>")
                                     .arg(name),
                                 Url(path)},
        m_environment);
    if (made.Ok() && made.output.trimmed() == QLatin1String("201")) return true;
    error = QString::fromStdString(made.Describe()) + QStringLiteral("\nserver log:\n") + Log();
    return false;
}

// The name is split at its first space: "Ann Lee" gives N:Lee;Ann, "Ann Mary Lee" gives N:Mary
// Lee;Ann, and a single word becomes the given name with an empty family name.
bool RadicaleServer::PutCard(const QString& path, const QString& uid, const QString& fn, const QString& user,
                             QString& error) const {
    // N as family;given from "Given Family".
    const QString card = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%3;%4;;;\r\nEND:VCARD\r\n")
                             .arg(uid, fn, fn.section(u' ', 1), fn.section(u' ', 0, 0));
    // The card goes in through standard input. --data-binary keeps its CRLF line ends, which
    // --data would strip when reading from "@-".
    const ProcessResult put = RunProcess(
        QStringLiteral("curl"),
        Curl(user) + QStringList{QStringLiteral("--request"), QStringLiteral("PUT"), QStringLiteral("--header"),
                                 QStringLiteral("Content-Type: text/vcard"), QStringLiteral("--data-binary"),
                                 QStringLiteral("@-"), Url(path + uid + QStringLiteral(".vcf"))},
        m_environment, card.toUtf8());
    if (put.Ok() && put.output.trimmed() == QLatin1String("201")) return true;
    error = QString::fromStdString(put.Describe()) + QStringLiteral("\nserver log:\n") + Log();
    return false;
}

QString RadicaleServer::Log() const {
    QFile file(m_folder + QStringLiteral("/radicale.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(no log)");
}

}  // namespace orv::test
