// SPDX-License-Identifier: MIT
#include "tests/sync/processes.h"

#include <QDir>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::test {

// Runs a program to its end with its output collected, builds the environment such programs run
// in, and probes TCP ports on the loopback address. RunProcess fills a ProcessResult, which the
// caller asks for success with Ok and for a failure text with Describe. The functions share no
// state, so each call stands alone.
std::string ProcessResult::Describe() const {
    QString text = command + (finished ? QStringLiteral(" exited with %1").arg(exitCode)
                                       : QStringLiteral(" did not finish in time"));
    return (text + QStringLiteral(":\n") + output + errors).toStdString();
}

ProcessResult RunProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         const QByteArray& input, int timeoutMs) {
    ProcessResult result;
    result.command = program + u' ' + arguments.join(u' ');
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // On this path finished stays false and exitCode stays -1, so Ok() is false; errors holds the
    // reason Qt gives.
    if (!process.waitForStarted(10000)) {
        result.errors = process.errorString();
        return result;
    }
    process.write(input);
    // Gives the program end of file on its standard input. One that reads to the end, such as curl
    // with "@-", would otherwise wait until the timeout.
    process.closeWriteChannel();
    // A crash counts as not finished, just like a timeout.
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QProcessEnvironment PeerEnvironment(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL has to go because it takes precedence over the LANG set below.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "VDIRSYNCER_CONFIG", "KHARD_CONFIG", "RADICALE_CONFIG", "LANGUAGE", "LC_ALL"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1,localhost"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    QDir().mkpath(home + QStringLiteral("/.config"));
    return environment;
}

quint16 FreeLocalPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // Stays 0 when bind or getsockname fails, which callers take as "no port".
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    // The socket is closed by now, so another program can take the port before the caller binds
    // it.
    return port;
}

bool AcceptsConnections(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

}  // namespace orv::test
