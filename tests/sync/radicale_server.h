// SPDX-License-Identifier: MIT
#pragma once
// A throw-away Radicale CardDAV server for one test: 127.0.0.1 on a free
// port, storage in a folder of the test, no authentication unless users are
// given (then an htpasswd file of theirs), plain HTTP unless TLS is asked
// for (then a self-signed certificate made for the test). It stops when the
// object goes (also when the test fails) and, should the test process die
// first, when its parent does.

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace orv::test {

class RadicaleServer {
public:
    RadicaleServer() = default;
    ~RadicaleServer() { Stop(); }
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    // Before Start: only these users (name -> password) may log in.
    void SetUsers(const QMap<QString, QString>& users) { m_users = users; }
    // Before Start: https with a self-signed certificate, which no client trusts.
    void SetTls(bool tls) { m_tls = tls; }

    // Writes the configuration into `folder`, starts the server with its
    // storage and log there, and waits until it accepts connections.
    bool Start(const QString& folder, const QProcessEnvironment& environment, QString& error);
    // Starts it again on the same port and storage.
    bool Restart(QString& error);
    void Stop();
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }

    quint16 Port() const { return m_port; }
    // "http://127.0.0.1:PORT/" + path ("https://" with TLS)
    QString Url(const QString& path) const;
    // An address book at `path` ("user/book/") made with an extended MKCOL:
    // Radicale makes none on its own. As `user` with its password when the
    // server has users; `displayName` is the book's name for people.
    bool MakeAddressBook(const QString& path, QString& error, const QString& user = QStringLiteral("user"),
                         const QString& displayName = {}) const;
    // Puts a vCard 3.0 with that UID and FN at path + UID.vcf, as `user`.
    bool PutCard(const QString& path, const QString& uid, const QString& fn, const QString& user, QString& error) const;
    // What the server wrote, for failure messages.
    QString Log() const;

private:
    bool Launch(QString& error);
    bool WriteUsersAndCertificate(QString& error);
    QStringList Curl(const QString& user) const;

    QProcess m_process;
    QProcessEnvironment m_environment;
    QString m_folder;
    quint16 m_port = 0;
    QMap<QString, QString> m_users;
    bool m_tls = false;
};

}  // namespace orv::test
