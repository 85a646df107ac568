// SPDX-License-Identifier: MIT
// What the discovery reads from a WebDAV multistatus answer: the properties
// servers report as found, whatever prefixes they give the namespaces, and
// nothing from what they report as missing.

#include <gtest/gtest.h>

#include <QUrl>

#include "app/sync/carddav_discovery.h"
#include "tests/support/print_qt.h"

using namespace orv::sync;

namespace orv::test {

namespace {

struct MultistatusCase {
    const char* name;
    const char* body;
    bool ok;
    // Per response: href|flags|display name|principal|homes (flags: c collection, a address book, p principal)
    std::vector<const char*> resources;
    const char* error = "";  // part of the message when !ok
};

void PrintTo(const MultistatusCase& c, std::ostream* os) { *os << c.name; }

QString Describe(const DavResource& r) {
    QString flags;
    if (r.collection) flags += u'c';
    if (r.addressBook) flags += u'a';
    if (r.principal) flags += u'p';
    return QStringList{r.href, flags, r.displayName, r.currentUserPrincipal, r.addressBookHomeSet.join(u',')}.join(
        u'|');
}

const MultistatusCase multistatus_cases[] = {
    {"RadicaleRootWithItsNotFoundPropstat",
     "<?xml version='1.0' encoding='utf-8'?>\n<multistatus xmlns=\"DAV:\" "
     "xmlns:CR=\"urn:ietf:params:xml:ns:carddav\"><response><href>/</href><propstat><prop><resourcetype>"
     "<collection /></resourcetype><current-user-principal><href>/ann/</href></current-user-principal></prop>"
     "<status>HTTP/1.1 200 OK</status></propstat><propstat><prop><CR:addressbook-home-set /><displayname />"
     "</prop><status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>",
     true,
     {"/|c||/ann/|"}},
    {"PrefixedNamespacesAsNextcloudWrites",
     "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\" "
     "xmlns:s=\"http://sabredav.org/ns\"><d:response><d:href>/remote.php/dav/principals/users/ann/</d:href>"
     "<d:propstat><d:prop><d:resourcetype><d:principal/></d:resourcetype><card:addressbook-home-set>"
     "<d:href>/remote.php/dav/addressbooks/users/ann/</d:href></card:addressbook-home-set></d:prop>"
     "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>",
     true,
     {"/remote.php/dav/principals/users/ann/|p|||/remote.php/dav/addressbooks/users/ann/"}},
    {"HomeWithTwoBooksAndAPlainCollection",
     "<multistatus xmlns=\"DAV:\"><response><href>/ann/</href><propstat><prop><resourcetype><collection/>"
     "</resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat></response>"
     "<response><href>/ann/contacts/</href><propstat><prop><resourcetype><collection/>"
     "<A:addressbook xmlns:A=\"urn:ietf:params:xml:ns:carddav\"/></resourcetype><displayname>Ann's  "
     "contacts</displayname></prop><status>HTTP/1.1 200 OK</status></propstat></response>"
     "<response><href>/ann/calendar/</href><propstat><prop><resourcetype><collection/>"
     "<C:calendar xmlns:C=\"urn:ietf:params:xml:ns:caldav\"/></resourcetype></prop><status>HTTP/1.1 200 OK"
     "</status></propstat></response><response><href>/ann/work/</href><propstat><prop><resourcetype>"
     "<collection/><addressbook xmlns=\"urn:ietf:params:xml:ns:carddav\"/></resourcetype><displayname>"
     "W&amp;rk</displayname></prop></propstat></response></multistatus>",
     true,
     {"/ann/|c|||", "/ann/contacts/|ca|Ann's  contacts||", "/ann/calendar/|c|||", "/ann/work/|ca|W&rk||"}},
    // An address book in the wrong namespace is none.
    {"AddressbookOfAnotherNamespaceIsNone",
     "<multistatus xmlns=\"DAV:\"><response><href>/x/</href><propstat><prop><resourcetype><collection/>"
     "<addressbook/></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>",
     true,
     {"/x/|c|||"}},
    {"UnknownPropertiesAndChildrenArePassedBy",
     "<multistatus xmlns=\"DAV:\"><response><href>/b/</href><propstat><prop><getetag>\"1\"</getetag>"
     "<displayname>Name <x:b xmlns:x=\"urn:x\">bold</x:b> too</displayname><supported-report-set><report>"
     "<sync-collection/></report></supported-report-set><resourcetype><collection/><x:special "
     "xmlns:x=\"urn:x\"><nested/></x:special></resourcetype></prop><status>HTTP/1.1 200 OK</status>"
     "</propstat></response></multistatus>",
     true,
     {"/b/|c|Name  too||"}},
    {"EmptyMultistatus", "<multistatus xmlns=\"DAV:\"/>", true, {}},
    {"HtmlPage", "<!DOCTYPE html><html><body>Login</body></html>", false, {}, "not a WebDAV multistatus but <html>"},
    {"MultistatusWithoutNamespace", "<multistatus><response/></multistatus>", false, {}, "not a WebDAV multistatus"},
    {"CutOff", "<multistatus xmlns=\"DAV:\"><response><href>/a/</href>", false, {}, "not well-formed"},
    {"Empty", "", false, {}, "empty"},
};

class MultistatusTest : public testing::TestWithParam<MultistatusCase> {};

TEST_P(MultistatusTest, ReadsWhatTheServerFound) {
    const MultistatusCase& c = GetParam();
    QList<DavResource> resources;
    QString error;
    ASSERT_EQ(ParseMultistatus(QByteArray(c.body), resources, error), c.ok) << error.toStdString();
    if (!c.ok) {
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        return;
    }
    QStringList got;
    for (const DavResource& resource : resources) got << Describe(resource);
    QStringList wanted;
    for (const char* resource : c.resources) wanted << QString::fromUtf8(resource);
    EXPECT_EQ(got, wanted);
}

INSTANTIATE_TEST_SUITE_P(Multistatus, MultistatusTest, testing::ValuesIn(multistatus_cases),
                         [](const testing::TestParamInfo<MultistatusCase>& info) { return info.param.name; });

struct AddressCase {
    const char* typed;
    const char* url;  // empty: refused
    const char* error;
};

TEST(ServerAddressTest, TypedAddressesBecomeUrlsOrAreRefused) {
    const AddressCase cases[] = {
        {"dav.example.org", "https://dav.example.org/", ""},
        {"  http://127.0.0.1:5232/ann/  ", "http://127.0.0.1:5232/ann/", ""},
        {"https://cloud.example.org/remote.php/dav", "https://cloud.example.org/remote.php/dav", ""},
        {"https://ann@dav.example.org/", "https://dav.example.org/", ""},
        {"https://ann:secret@dav.example.org/", "", "holds a password"},
        {"ftp://dav.example.org/", "", "is not a server address"},
        {"", "", "No server address"},
        {"http://", "", "is not a server address"},
    };
    for (const AddressCase& c : cases) {
        QUrl url;
        QString error;
        const bool ok = ParseServerAddress(QString::fromUtf8(c.typed), url, error);
        EXPECT_EQ(ok, *c.url != '\0') << c.typed << ": " << error.toStdString();
        if (ok)
            EXPECT_EQ(url.toString(), QString::fromUtf8(c.url)) << c.typed;
        else
            EXPECT_TRUE(error.contains(QLatin1String(c.error))) << c.typed << ": " << error.toStdString();
    }
}

}  // namespace

}  // namespace orv::test
