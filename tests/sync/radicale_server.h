#pragma once
// A throw-away Radicale CardDAV server for one test: 127.0.0.1 on a free
// port, storage in a folder of the test, no authentication. It stops when
// the object goes (also when the test fails) and, should the test process
// die first, when its parent does.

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

    // Writes the configuration into `folder`, starts the server with its
    // storage and log there, and waits until it accepts connections.
    bool Start(const QString& folder, const QProcessEnvironment& environment, QString& error);
    // Starts it again on the same port and storage.
    bool Restart(QString& error);
    void Stop();
    bool IsRunning() const { return m_process.state() != QProcess::NotRunning; }

    quint16 Port() const { return m_port; }
    // "http://127.0.0.1:PORT/" + path
    QString Url(const QString& path) const;
    // An address book at `path` ("user/book/") made with an extended MKCOL:
    // Radicale makes none on its own.
    bool MakeAddressBook(const QString& path, QString& error) const;
    // What the server wrote, for failure messages.
    QString Log() const;

private:
    bool Launch(QString& error);

    QProcess m_process;
    QProcessEnvironment m_environment;
    QString m_folder;
    quint16 m_port = 0;
};

}  // namespace orv::test
