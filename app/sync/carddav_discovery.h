// SPDX-License-Identifier: MIT
#pragma once
// Finds the address books of a CardDAV account from the address a user has:
// the server's root, the user's principal, the address-book home or an
// address book itself. It asks the server with WebDAV PROPFIND requests
// (current-user-principal, addressbook-home-set, then the home's members)
// and, for a server root that does not answer itself, /.well-known/carddav.
// The requests run on the caller's event loop, so a window stays live.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace orv::sync {

// One <response> of a WebDAV multistatus answer, with the properties the
// server reported as found (a propstat whose status is 2xx).
struct DavResource {
    QString href;  // as the server wrote it: a path, or a whole URL
    bool collection = false;
    bool addressBook = false;
    bool principal = false;
    QString displayName;
    QString currentUserPrincipal;    // an href
    QStringList addressBookHomeSet;  // hrefs
};

// Reads a 207 Multi-Status body (namespaces DAV: and
// urn:ietf:params:xml:ns:carddav, whatever their prefixes). False with the
// reason when the body is not such a document.
bool ParseMultistatus(const QByteArray& body, QList<DavResource>& resources, QString& error);

struct FoundAddressBook {
    QUrl url;  // ends in a slash
    QString displayName;
    // The last part of the path ("contacts"), which --collection names.
    QString Name() const;
};

struct DiscoveryResult {
    enum Status {
        Found,
        WrongPassword,  // the server refused the user name and password
        Unreachable,    // no connection, no such host, no answer in time
        TlsError,       // the secure connection could not be made
        NoAddressBook,  // the address answers, but leads to no address book
        Failed,         // any other refusal of the server
        Cancelled,
    };
    Status status = Failed;
    QString message;  // for the user, when not Found
    QList<FoundAddressBook> books;
    // The login the server asked for: "basic", or "digest" when it offered
    // only that (vdirsyncer's auth option).
    QString auth = QStringLiteral("basic");
};

// An address as typed: "https://" is put before one without a scheme. False
// with the reason when it is no http or https address, or holds a password.
bool ParseServerAddress(const QString& text, QUrl& url, QString& error);

class CardDavDiscovery : public QObject {
    Q_OBJECT

public:
    explicit CardDavDiscovery(QObject* parent = nullptr);
    ~CardDavDiscovery() override;

    // How long one request may take before the server counts as not answering.
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Starts asking; `finished` is emitted once, also when the address is
    // refused at once.
    void Start(const QUrl& url, const QString& user, const QString& password);
    void Cancel();
    bool IsRunning() const { return m_running; }
    const DiscoveryResult& Result() const { return m_result; }

    // Start, then wait in a local event loop until the answer is known.
    DiscoveryResult Run(const QUrl& url, const QString& user, const QString& password);

signals:
    void progress(const QString& text);
    void finished(const DiscoveryResult& result);

private:
    enum class Step {
        Probe,     // what the address is (Depth 0)
        ListHome,  // the address books of a home (Depth 1)
    };

    void Request(Step step, const QUrl& url, int redirects = 0);
    void OnReply(QNetworkReply* reply);
    void OnProbe(const QUrl& url, const QList<DavResource>& resources);
    void OnHome(const QUrl& url, const QList<DavResource>& resources);
    // The next home to list, or the end when none is left.
    void NextHome();
    // From the server's root once: where /.well-known/carddav leads.
    bool TryWellKnown(const QUrl& url);
    void Finish(DiscoveryResult::Status status, const QString& message);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    int m_timeoutMs = 30000;
    bool m_running = false;
    bool m_timedOut = false;
    Step m_step = Step::Probe;
    QUrl m_start;  // the address the user gave
    QUrl m_requested;
    int m_redirects = 0;
    QString m_user;
    QString m_password;
    QSet<QString> m_probed;
    bool m_triedWellKnown = false;
    QList<QUrl> m_homes;
    QSet<QString> m_listed;
    QStringList m_sslErrors;
    DiscoveryResult m_result;
};

}  // namespace orv::sync
