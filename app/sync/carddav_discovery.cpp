// SPDX-License-Identifier: MIT
#include "app/sync/carddav_discovery.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QXmlStreamReader>

#include <algorithm>

namespace orv::sync {

namespace {

// Reads WebDAV answers and runs a chain of PROPFIND requests that ends in a list of address books
// or a reason for failure. Start sends a Depth 0 probe, and OnReply sorts out connection errors,
// redirects and HTTP refusals before it hands a parsed multistatus to OnProbe or OnHome, according
// to m_step. OnProbe either finishes, probes a further address or queues homes, which NextHome
// lists one after the other while OnHome gathers their books. One request is current at a time,
// since m_reply, m_step and m_redirects describe just that one. A run ends through Finish, which
// reports its result.
const QString kDav = QStringLiteral("DAV:");
const QString kCardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// ---- reading a multistatus answer ---------------------------------------------

bool Is(const QXmlStreamReader& xml, const QString& ns, QLatin1StringView name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

// The texts of the DAV:href children of the element the reader is on.
QStringList ReadHrefs(QXmlStreamReader& xml) {
    // The loop ends at the closing tag of the element the caller was on, so the caller must not
    // skip that element again.
    QStringList hrefs;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, QLatin1StringView("href")))
            hrefs << xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return hrefs;
}

// Fills `found` from one DAV:prop. Each branch has to consume its element up to the closing tag,
// or the next readNextStartElement would step into its children instead of on to the next
// property.
void ReadProp(QXmlStreamReader& xml, DavResource& found) {
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, QLatin1StringView("resourcetype"))) {
            // One resourcetype can hold several markers: an address book usually carries both
            // collection and addressbook, so the flags are tested independently. The markers are
            // not consumed by the tests, hence the skip after them.
            while (xml.readNextStartElement()) {
                if (Is(xml, kDav, QLatin1StringView("collection"))) found.collection = true;
                if (Is(xml, kDav, QLatin1StringView("principal"))) found.principal = true;
                if (Is(xml, kCardDav, QLatin1StringView("addressbook"))) found.addressBook = true;
                xml.skipCurrentElement();
            }
        } else if (Is(xml, kDav, QLatin1StringView("displayname"))) {
            found.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (Is(xml, kDav, QLatin1StringView("current-user-principal"))) {
            const QStringList hrefs = ReadHrefs(xml);
            // An empty list leaves the field empty, which OnProbe takes as "no principal named".
            // That covers a server answering with an unauthenticated element instead of an href.
            if (!hrefs.isEmpty()) found.currentUserPrincipal = hrefs.first();
        } else if (Is(xml, kCardDav, QLatin1StringView("addressbook-home-set"))) {
            found.addressBookHomeSet = ReadHrefs(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// "HTTP/1.1 200 OK" and the like; a propstat without a status counts.
bool StatusIsSuccess(const QString& status) {
    if (status.isEmpty()) return true;
    // "HTTP/1.1 404 Not Found" splits into "HTTP/1.1", "404", "Not", "Found", and part 1 gives
    // 404, so false. A line without a second part gives 0, which is also no success.
    const QStringList parts = status.split(u' ', Qt::SkipEmptyParts);
    const int code = parts.value(1).toInt();
    return code >= 200 && code < 300;
}

void ReadPropstat(QXmlStreamReader& xml, DavResource& resource) {
    // The properties are collected apart and merged only once the whole propstat is read, because
    // the status that decides whether they count may follow the prop element.
    DavResource found;
    QString status;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, QLatin1StringView("prop")))
            ReadProp(xml, found);
        else if (Is(xml, kDav, QLatin1StringView("status")))
            status = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    // A server lists the properties it does not have under 404.
    if (!StatusIsSuccess(status)) return;
    // A response may hold several propstats, so values are added to what earlier ones gave: flags
    // are or-ed, homes appended, and a text is replaced only by one that is not empty.
    resource.collection |= found.collection;
    resource.addressBook |= found.addressBook;
    resource.principal |= found.principal;
    if (!found.displayName.isEmpty()) resource.displayName = found.displayName;
    if (!found.currentUserPrincipal.isEmpty()) resource.currentUserPrincipal = found.currentUserPrincipal;
    resource.addressBookHomeSet += found.addressBookHomeSet;
}

// ---- addresses ----------------------------------------------------------------------

// The path that names a collection, with one slash at the end, for comparing.
QString CollectionPath(const QUrl& url) {
    // Decoding makes different spellings of one path equal: "/dav/My%20Book" and "/dav/My Book/"
    // both become "/dav/My Book/". The result serves as a key in m_probed and m_listed and is not
    // meant for building a request.
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

// The closing slash matters when a relative href is resolved: "contacts/" against "/anna/" gives
// "/anna/contacts/", but against "/anna" it gives "/contacts/".
QUrl AsCollection(QUrl url) {
    // The path is taken encoded and set in tolerant mode so that its escapes survive. The default
    // decoded mode would treat "%20" as literal text and turn it into "%2520".
    if (!url.path().endsWith(u'/')) url.setPath(url.path(QUrl::FullyEncoded) + u'/', QUrl::TolerantMode);
    return url;
}

// For messages only: a user name inside an address, such as one in a redirect target, is left out
// of the text.
QString Shown(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

QString HostOf(const QUrl& url) {
    // QUrl::port() gives -1 when the address names no port, so "dav.example.org" stays as it is,
    // while an explicit port is shown as in "dav.example.org:5232".
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

// A probe also asks for the principal and the home set, the two properties that lead onward.
// Listing a home needs only the type and display name of its members.
QByteArray PropfindBody(bool probe) {
    return probe ? QByteArrayLiteral(
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<d:propfind xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\"><d:prop>"
                       "<d:resourcetype/><d:displayname/><d:current-user-principal/><card:addressbook-home-set/>"
                       "</d:prop></d:propfind>\n")
                 : QByteArrayLiteral(
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:displayname/></d:prop>"
                       "</d:propfind>\n");
}

}  // namespace

// `resources` is emptied first, but after a failure further down it may hold the responses read
// before the error, so callers must look at the return value before using it.
bool ParseMultistatus(const QByteArray& body, QList<DavResource>& resources, QString& error) {
    resources.clear();
    if (body.trimmed().isEmpty()) {
        error = QCoreApplication::translate("SyncSetup", "the answer is empty");
        return false;
    }
    QXmlStreamReader xml(body);
    // This fails when no root element can be read, for instance on plain text. An HTML page that
    // does parse gets past it and is turned away by the multistatus test below.
    if (!xml.readNextStartElement()) {
        error = QCoreApplication::translate("SyncSetup", "the answer is not XML: %1").arg(xml.errorString());
        return false;
    }
    if (!Is(xml, kDav, QLatin1StringView("multistatus"))) {
        error = QCoreApplication::translate("SyncSetup", "the answer is not a WebDAV multistatus but <%1>")
                    .arg(xml.qualifiedName());
        return false;
    }
    while (xml.readNextStartElement()) {
        if (!Is(xml, kDav, QLatin1StringView("response"))) {
            xml.skipCurrentElement();
            continue;
        }
        DavResource resource;
        while (xml.readNextStartElement()) {
            if (Is(xml, kDav, QLatin1StringView("href")))
                resource.href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (Is(xml, kDav, QLatin1StringView("propstat")))
                ReadPropstat(xml, resource);
            else
                xml.skipCurrentElement();
        }
        // A response without an href cannot be matched to an address or requested later, so it is
        // dropped without failing the whole answer.
        if (!resource.href.isEmpty()) resources << resource;
    }
    // readNextStartElement returns false both at the end of an element and on an error, so the
    // loops above also stop quietly on a body that was cut short. Only this test tells the two
    // apart.
    if (xml.hasError()) {
        error = QCoreApplication::translate("SyncSetup", "the answer is not well-formed XML: %1 (line %2)")
                    .arg(xml.errorString())
                    .arg(xml.lineNumber());
        return false;
    }
    return true;
}

QString FoundAddressBook::Name() const {
    // "/anna/contacts/" splits into "anna" and "contacts" and gives "contacts", since the empty
    // part after the last slash is skipped. For a book at the root no part is left, and the host
    // stands in.
    const QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? url.host() : parts.last();
}

bool ParseServerAddress(const QString& text, QUrl& url, QString& error) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = QCoreApplication::translate("SyncSetup", "No server address given.");
        return false;
    }
    url =
        QUrl(trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        error =
            QCoreApplication::translate("SyncSetup",
                                        "%1 is not a server address: it should look like https://dav.example.org/ or "
                                        "http://HOST:5232/USER/.")
                .arg(trimmed);
        return false;
    }
    // The address is written into vdirsyncer's configuration as it is.
    if (!url.password().isEmpty()) {
        error = QCoreApplication::translate(
            "SyncSetup",
            "The server address holds a password; give the address without it, and the password "
            "where the password goes.");
        return false;
    }
    url.setUserInfo(QString());
    if (url.path().isEmpty()) url.setPath(QStringLiteral("/"));
    return true;
}

// ---- asking the server ---------------------------------------------------------------

CardDavDiscovery::CardDavDiscovery(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Set before the abort, because aborting makes the reply finish and OnReply then needs the
        // flag to report a timeout instead of a general failure.
        m_timedOut = true;
        if (m_reply) m_reply->abort();
    });
    connect(&m_network, &QNetworkAccessManager::finished, this, &CardDavDiscovery::OnReply);
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                // Asked again for the same request: the server refused them,
                // and the 401 reaches OnReply.
                if (reply->property("orvLoginGiven").toBool()) return;
                reply->setProperty("orvLoginGiven", true);
                const QByteArray offered = reply->rawHeader("WWW-Authenticate").toLower();
                // Basic wins when both are offered, and the default in DiscoveryResult already
                // says so. Only an offer of digest without basic changes it, and the value then
                // stays for the rest of the run.
                if (offered.contains("digest") && !offered.contains("basic")) m_result.auth = QStringLiteral("digest");
                authenticator->setUser(m_user);
                authenticator->setPassword(m_password);
            });
    connect(&m_network, &QNetworkAccessManager::sslErrors, this,
            [this](QNetworkReply*, const QList<QSslError>& errors) {
                // The errors are only noted, not ignored, so Qt gives up the connection and
                // OnReply later builds its message from these texts. Several certificates of a
                // chain can report the same text, which is kept once.
                for (const QSslError& error : errors)
                    if (!m_sslErrors.contains(error.errorString())) m_sslErrors << error.errorString();
            });
}

CardDavDiscovery::~CardDavDiscovery() {
    // Cleared before the abort so that OnReply returns early: no further request is made and
    // `finished` is not emitted from an object being destroyed.
    m_running = false;
    if (m_reply) m_reply->abort();
}

void CardDavDiscovery::Start(const QUrl& url, const QString& user, const QString& password) {
    // Everything a run gathers is reset here, since the same object can be started again. What was
    // already probed, listed or tried in a previous run would otherwise cut the new one short.
    m_result = DiscoveryResult{};
    m_start = AsCollection(url);
    m_user = user;
    m_password = password;
    m_probed.clear();
    m_listed.clear();
    m_homes.clear();
    m_sslErrors.clear();
    m_triedWellKnown = false;
    m_timedOut = false;
    m_running = true;
    // A new manager's state: no login or connection kept from a run before.
    m_network.clearAccessCache();
    m_network.clearConnectionCache();
    Request(Step::Probe, m_start);
}

void CardDavDiscovery::Cancel() {
    if (!m_running) return;
    QNetworkReply* reply = m_reply;
    // m_reply is emptied before the abort, so OnReply takes the aborted reply for a stale one and
    // only schedules its deletion. The result is then set here, as Cancelled and not as a network
    // failure.
    m_reply = nullptr;
    if (reply) reply->abort();
    Finish(DiscoveryResult::Cancelled, QCoreApplication::translate("SyncSetup", "Cancelled."));
}

DiscoveryResult CardDavDiscovery::Run(const QUrl& url, const QString& user, const QString& password) {
    QEventLoop loop;
    connect(this, &CardDavDiscovery::finished, &loop, &QEventLoop::quit);
    Start(url, user, password);
    // If `finished` came during Start, the quit went to a loop not yet running and would be lost.
    // Entering the loop then would wait forever.
    if (m_running) loop.exec();
    return m_result;
}

// Sends one PROPFIND and makes it the current request. `redirects` counts the hops already
// followed for this step; a new step starts again at 0, and only then is progress reported.
void CardDavDiscovery::Request(Step step, const QUrl& url, int redirects) {
    m_step = step;
    m_requested = url;
    m_redirects = redirects;
    m_timedOut = false;
    if (redirects == 0) {
        emit progress(
            step == Step::Probe
                ? QCoreApplication::translate("SyncSetup", "Asking %1 for its address books ...").arg(Shown(url))
                : QCoreApplication::translate("SyncSetup", "Listing the address books in %1 ...").arg(Shown(url)));
    }
    QNetworkRequest request(url);
    // Redirects are followed here, keeping the method: Qt turns some into GET.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/xml; charset=utf-8"));
    // Depth 0 asks about the address alone, Depth 1 also about its direct members, which is where
    // the books of a home are.
    request.setRawHeader("Depth", step == Step::Probe ? "0" : "1");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("orv"));
    m_reply = m_network.sendCustomRequest(request, "PROPFIND", PropfindBody(step == Step::Probe));
    // The limit holds for each request, redirect hops included, so a whole discovery may take
    // several times m_timeoutMs.
    m_timer.start(m_timeoutMs);
}

void CardDavDiscovery::OnReply(QNetworkReply* reply) {
    reply->deleteLater();
    // The manager reports each reply it finishes, so one that was cancelled or replaced must be
    // dropped here. It is still scheduled for deletion above, which a reply needs in any case.
    if (reply != m_reply || !m_running) return;
    m_reply = nullptr;
    m_timer.stop();
    const QUrl url = reply->request().url();
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    if (!code.isValid()) {  // no answer from a server
        const QString where = HostOf(url);
        // The timeout is tested first because the reply error after an abort is "operation
        // cancelled", which would otherwise end up in the default case below as Failed.
        if (m_timedOut) {
            Finish(DiscoveryResult::Unreachable,
                   QCoreApplication::translate("SyncSetup", "The server %1 did not answer within %2 s.")
                       .arg(where)
                       .arg(m_timeoutMs / 1000.0));
        } else if (!m_sslErrors.isEmpty() || reply->error() == QNetworkReply::SslHandshakeFailedError) {
            Finish(
                DiscoveryResult::TlsError,
                QCoreApplication::translate(
                    "SyncSetup",
                    "The secure connection to %1 could not be made: %2. orv trusts the certificates "
                    "this system trusts.")
                    .arg(where, m_sslErrors.isEmpty() ? reply->errorString() : m_sslErrors.join(QLatin1String("; "))));
        } else {
            // These errors mean that no connection came about or that it broke off, and give
            // Unreachable. The others, such as a protocol error, give Failed.
            switch (reply->error()) {
                case QNetworkReply::ConnectionRefusedError:
                case QNetworkReply::RemoteHostClosedError:
                case QNetworkReply::HostNotFoundError:
                case QNetworkReply::TimeoutError:
                case QNetworkReply::TemporaryNetworkFailureError:
                case QNetworkReply::NetworkSessionFailedError:
                case QNetworkReply::UnknownNetworkError:
                case QNetworkReply::ProxyConnectionRefusedError:
                case QNetworkReply::ProxyNotFoundError:
                case QNetworkReply::ProxyTimeoutError:
                    Finish(DiscoveryResult::Unreachable,
                           QCoreApplication::translate("SyncSetup", "Cannot reach the server %1: %2.")
                               .arg(where, reply->errorString()));
                    break;
                default:
                    Finish(DiscoveryResult::Failed, QCoreApplication::translate("SyncSetup", "Asking %1 failed: %2.")
                                                        .arg(Shown(url), reply->errorString()));
            }
        }
        return;
    }

    const int status = code.toInt();
    const QString statusText = QStringLiteral("%1 %2")
                                   .arg(status)
                                   .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   .trimmed();
    if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
        const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        // The first request has m_redirects 0, so eight redirects are followed and the ninth in a
        // row ends the run. This also stops two addresses that point at each other.
        if (m_redirects >= 8) {
            Finish(DiscoveryResult::Failed,
                   QCoreApplication::translate("SyncSetup", "%1 sends on to other addresses without end.")
                       .arg(Shown(m_start)));
        } else if (url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https")) {
            Finish(DiscoveryResult::TlsError,
                   QCoreApplication::translate("SyncSetup",
                                               "%1 sends on to %2, which is not encrypted; orv does not follow it.")
                       .arg(Shown(url), Shown(target)));
        } else {
            // The step is kept, so the new address gets the same Depth and body, and its answer
            // goes to the same handler.
            Request(m_step, target, m_redirects + 1);
        }
        return;
    }
    // 401 and 403 end the run before the well-known address is considered, so a refused login is
    // reported as such and not covered by the outcome of another address.
    if (status == 401) {
        Finish(DiscoveryResult::WrongPassword,
               QCoreApplication::translate(
                   "SyncSetup",
                   "The server %1 refused the user name %2 with this password (%3). Check both and try "
                   "again.")
                   .arg(HostOf(url), m_user.isEmpty() ? QCoreApplication::translate("SyncSetup", "(none)") : m_user,
                        statusText));
        return;
    }
    if (status == 403) {
        Finish(DiscoveryResult::Failed,
               QCoreApplication::translate("SyncSetup", "The server does not let %1 look at %2 (%3).")
                   .arg(m_user, Shown(url), statusText));
        return;
    }
    if (status != 207) {
        // A root that does not speak WebDAV may still point to its CardDAV service. When
        // TryWellKnown returns true, the next request is under way and nothing may be finished
        // here.
        if (m_step == Step::Probe && TryWellKnown(url)) return;
        // 501 and 405: no PROPFIND here, so no WebDAV.
        const bool failed = status >= 500 && status != 501;
        // 503 gives Failed, as the server may recover. 404, 405, 501 or a plain 200 from a web
        // page give NoAddressBook, as the address itself is the wrong one.
        const QString what =
            failed ? QCoreApplication::translate("SyncSetup", "the server failed (%1)").arg(statusText)
            : status == 404
                ? QCoreApplication::translate("SyncSetup", "there is nothing at this address (%1)").arg(statusText)
                : QCoreApplication::translate("SyncSetup", "it does not answer as a CardDAV server does (%1)")
                      .arg(statusText);
        // After the well-known address, the user's own is the one to name.
        const bool wellKnown = m_triedWellKnown && url.path() == QLatin1String("/.well-known/carddav");
        Finish(failed ? DiscoveryResult::Failed : DiscoveryResult::NoAddressBook,
               QCoreApplication::translate("SyncSetup", "No address book at %1: %2.")
                   .arg(Shown(wellKnown ? m_start : url), what));
        return;
    }

    QList<DavResource> resources;
    QString error;
    if (!ParseMultistatus(reply->readAll(), resources, error)) {
        Finish(DiscoveryResult::NoAddressBook,
               QCoreApplication::translate("SyncSetup", "No address book at %1: %2.").arg(Shown(url), error));
        return;
    }
    if (m_step == Step::Probe)
        OnProbe(url, resources);
    else
        OnHome(url, resources);
}

// Decides where a probed address leads, in a fixed order: a book, a home set, a principal, the
// well-known address, and last the collection itself. Each branch must either finish or send a
// request, or the run would hang without an end.
void CardDavDiscovery::OnProbe(const QUrl& url, const QList<DavResource>& resources) {
    m_probed.insert(CollectionPath(url));
    const DavResource* self = nullptr;
    // The hrefs are resolved before comparing, since a server may write a path or a whole URL,
    // with or without the closing slash. If none matches, the first response is taken, as Depth 0
    // asks about one resource only.
    for (const DavResource& resource : resources)
        if (CollectionPath(url.resolved(QUrl(resource.href))) == CollectionPath(url)) self = &resource;
    if (!self && !resources.isEmpty()) self = &resources.first();
    if (!self) {
        Finish(DiscoveryResult::NoAddressBook,
               QCoreApplication::translate("SyncSetup", "No address book at %1: the server said nothing about it.")
                   .arg(Shown(url)));
        return;
    }

    if (self->addressBook) {
        // An address that is itself a book settles the search: its siblings in the same home are
        // not looked up, and the result holds just this one.
        m_result.books << FoundAddressBook{AsCollection(url.resolved(QUrl(self->href))), self->displayName};
        Finish(DiscoveryResult::Found, {});
        return;
    }
    if (!self->addressBookHomeSet.isEmpty()) {
        for (const QString& href : self->addressBookHomeSet) m_homes << AsCollection(url.resolved(QUrl(href)));
        NextHome();
        return;
    }
    if (!self->currentUserPrincipal.isEmpty()) {
        const QUrl principal = AsCollection(url.resolved(QUrl(self->currentUserPrincipal)));
        // A principal often names itself as the current user's principal, so without this test the
        // same address would be probed over and over. Typically "/" leads to "/principals/anna/",
        // whose own probe then brings the home set.
        if (!m_probed.contains(CollectionPath(principal))) {
            Request(Step::Probe, principal);
            return;
        }
    }
    if (TryWellKnown(url)) return;
    // With no property leading onward, the address may still be a home, so its members are listed.
    // If it holds no books, NextHome reports that.
    if (self->collection) {
        m_homes << AsCollection(url);
        NextHome();
        return;
    }
    Finish(DiscoveryResult::NoAddressBook,
           QCoreApplication::translate(
               "SyncSetup", "No address book at %1: it answers as a WebDAV server, but names no address book of %2.")
               .arg(Shown(url), m_user));
}

void CardDavDiscovery::OnHome(const QUrl& url, const QList<DavResource>& resources) {
    for (const DavResource& resource : resources) {
        // A Depth 1 answer also contains the home itself and may contain other collections, such
        // as calendars; only members marked as address books count.
        if (!resource.addressBook) continue;
        const QUrl book = AsCollection(url.resolved(QUrl(resource.href)));
        bool known = false;
        // Two homes may report the same book, and it must appear once, or a single book would look
        // like a choice between two.
        for (const FoundAddressBook& found : m_result.books) known |= CollectionPath(found.url) == CollectionPath(book);
        if (!known) m_result.books << FoundAddressBook{book, resource.displayName};
    }
    NextHome();
}

void CardDavDiscovery::NextHome() {
    while (!m_homes.isEmpty()) {
        const QUrl home = m_homes.takeFirst();
        // A home set can name the same home twice, for example with and without the closing slash.
        // The loop passes over it and goes on to the next one, or to the end below.
        if (m_listed.contains(CollectionPath(home))) continue;
        m_listed.insert(CollectionPath(home));
        Request(Step::ListHome, home);
        return;
    }
    if (!m_result.books.isEmpty()) {
        std::sort(m_result.books.begin(), m_result.books.end(),
                  [](const FoundAddressBook& a, const FoundAddressBook& b) { return a.Name() < b.Name(); });
        Finish(DiscoveryResult::Found, {});
        return;
    }
    // m_listed is a hash set without a fixed order, so the paths are sorted to keep the message
    // the same from run to run.
    QStringList homes;
    for (const QString& path : m_listed) homes << path;
    homes.sort();
    Finish(DiscoveryResult::NoAddressBook,
           QCoreApplication::translate(
               "SyncSetup",
               "The server has no address book for %1 yet (looked in %2). Create one on the server, in its "
               "web interface for instance, and try again.")
               .arg(m_user, homes.join(QLatin1String(", "))));
}

bool CardDavDiscovery::TryWellKnown(const QUrl& url) {
    // Only a server's root stands for "wherever this server keeps them".
    if (m_triedWellKnown || CollectionPath(m_start) != QLatin1String("/") || url.host() != m_start.host()) return false;
    // Set before the request so that an unhelpful answer from the well-known address cannot lead
    // back here a second time.
    m_triedWellKnown = true;
    QUrl wellKnown = m_start;
    wellKnown.setPath(QStringLiteral("/.well-known/carddav"));
    Request(Step::Probe, wellKnown);
    return true;
}

void CardDavDiscovery::Finish(DiscoveryResult::Status status, const QString& message) {
    // Makes `finished` come once per run: whatever tries to end a run that is already over is
    // ignored.
    if (!m_running) return;
    m_running = false;
    m_timer.stop();
    m_password.clear();
    m_result.status = status;
    m_result.message = message;
    // A failure at a later home discards the books found in earlier ones, so callers see books
    // only together with Found.
    if (status != DiscoveryResult::Found) m_result.books.clear();
    // Emitted last, when m_running is already false and the result complete, so a slot sees a
    // finished object. Callers should return right after Finish, since the slot may have changed
    // the state.
    emit finished(m_result);
}

}  // namespace orv::sync
