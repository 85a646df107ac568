// SPDX-License-Identifier: MIT
// The UIDs of a book file's contacts through the document's saves and
// imports, and the save for the Windows program: what it writes, and what it
// leaves of the open book.

#include <QDir>
#include <QUndoStack>

#include <map>
#include <string>

#include "app/document/book_uids.h"
#include "app/document/contact_export.h"
#include "app/document/contact_import.h"
#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

using BookUidsTest = DocumentTest;

std::map<orv::UnsignedLong, orv::Bytes> effective_uids(const orv::ContactBook& book) {
    std::map<orv::UnsignedLong, orv::Bytes> uids;
    for (const auto& [id, contact] : book) uids[id] = EffectiveUid(contact, id);
    return uids;
}

std::map<orv::UnsignedLong, orv::Bytes> stored_uids(const orv::ContactBook& book) {
    std::map<orv::UnsignedLong, orv::Bytes> uids;
    for (const auto& [id, contact] : book) uids[id] = contact.m_uid;
    return uids;
}

TEST_F(BookUidsTest, ALaterLayoutStoresTheDerivedUidsAndLayoutOneLeavesThemOutAgain) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    const auto derived = effective_uids(doc.m_contacts);
    const std::map<orv::UnsignedLong, orv::Bytes> none = {{2, ""}, {5, ""}};
    ASSERT_EQ(stored_uids(doc.m_contacts), none);
    EXPECT_NE(derived.at(2), derived.at(5));

    orv::Contact bob = *doc.m_contacts.find(5);
    bob.m_phones = {{"cell", "1"}};
    ASSERT_TRUE(EditContact(doc, 5, bob));
    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(stored_uids(doc.m_contacts), derived);
    const orv::Bytes three = read_bytes(path("book.xml"));
    for (const auto& [id, uid] : derived) EXPECT_NE(three.find("value=\"" + uid + "\""), orv::Bytes::npos) << id;

    // Undone and saved: the stored UIDs come back from the ids and names, so
    // the file is the Windows program's again, byte for byte.
    doc.GetUndoStack().undo();
    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(read_bytes(path("book.xml")), read_bytes(data_path("book.xml")));
    EXPECT_EQ(stored_uids(doc.m_contacts), none);
    EXPECT_EQ(effective_uids(doc.m_contacts), derived);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BookUidsTest, AUidThatDoesNotComeBackKeepsTheBookInLayoutThree) {
    doc.m_contacts = sample_book();
    const auto derived = effective_uids(doc.m_contacts);
    for (const char* uid : {"urn:uuid:ann-1", "renamed"}) {
        SCOPED_TRACE(uid);
        doc.m_contacts = sample_book();
        orv::Contact& ann = doc.m_contacts[2];
        if (orv::Bytes(uid) == "renamed") {
            // Stored while she was Ann; her name is another now.
            ann.m_uid = derived.at(2);
            ann.m_first = "Anne";
        } else {
            ann.m_uid = uid;
        }
        const orv::Bytes kept = ann.m_uid;
        ASSERT_TRUE(doc.DoSave(path("kept.xml")));
        EXPECT_NE(read_bytes(path("kept.xml")).find("<root version=\"3\">"), orv::Bytes::npos);
        EXPECT_EQ(stored_uids(doc.m_contacts),
                  (std::map<orv::UnsignedLong, orv::Bytes>{{2, kept}, {5, derived.at(5)}}));
    }
}

TEST_F(BookUidsTest, ASaveThatFailsLeavesTheUidsAsTheyWere) {
    doc.m_contacts = sample_book();
    doc.m_contacts[5].m_note = "n";
    const orv::ContactBook before = doc.m_contacts;
    EXPECT_FALSE(doc.DoSave(path("missing/book.xml")));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(doc.m_contacts, before);
}

// Export, then import into the same book: every card is one the book has.
// Into an empty book under the same ids: the UIDs come back, nothing more
// is stored.
TEST_F(BookUidsTest, ImportComparesTheUidsContactsHaveOutsideTheBook) {
    orv::ContactBook book;
    book[1] = sample_book()[2];
    book[2] = sample_book()[5];
    doc.m_contacts = book;
    const orv::Bytes cards = MakeExport(doc.m_contacts, ExportFormat::Vcard4).text;

    CardImport again(doc);
    again.ReadBytes(cards, QStringLiteral("cards.vcf"));
    EXPECT_TRUE(again.Contacts().empty());
    EXPECT_EQ(
        again.Warnings(),
        QStringList({"cards.vcf: line 1: the card has the UID of a contact already in the book and was skipped",
                     "cards.vcf: line 11: the card has the UID of a contact already in the book and was skipped"}));

    ASSERT_TRUE(doc.DoNew());
    CardImport fresh(doc);
    fresh.ReadBytes(cards, QStringLiteral("cards.vcf"));
    ASSERT_EQ(fresh.Contacts().size(), 2u);
    ASSERT_EQ(AddImportedContacts(doc, std::move(fresh.Contacts())), (std::vector<quint32>{1, 2}));
    ASSERT_TRUE(doc.DoSave(path("fresh.xml")));
    CAppDoc windows;
    windows.m_contacts = book;
    ASSERT_TRUE(windows.DoSave(path("windows.xml")));
    EXPECT_EQ(read_bytes(path("fresh.xml")), read_bytes(path("windows.xml")));
    EXPECT_EQ(read_bytes(path("fresh.xml")).find("m_uid"), orv::Bytes::npos);
}

const char* const kim_without_uid = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kim Ode\r\nN:Ode;Kim;;;\r\nEND:VCARD\r\n";

// A card without a UID, and a pasted copy, are contacts made here: a book
// file stores no UID for them, a vdir book a new one.
TEST_F(BookUidsTest, ACardWithoutAUidAndAPastedCopyStoreNoneInABookFile) {
    doc.m_contacts = sample_book();
    const orv::Bytes ann = MakeExport(doc.m_contacts, {2}, ExportFormat::Vcard4).text;
    CardImport paste(doc, CardImport::TakenUid::Renew);
    paste.ReadBytes(ann, QStringLiteral("the pasted text"));
    paste.ReadBytes(kim_without_uid, QStringLiteral("the pasted text"));
    ASSERT_EQ(paste.Contacts().size(), 2u);
    EXPECT_EQ(paste.Contacts()[0].m_uid, "");
    EXPECT_EQ(paste.Contacts()[1].m_uid, "");
    EXPECT_TRUE(paste.Warnings().isEmpty());
    ASSERT_EQ(AddImportedContacts(doc, std::move(paste.Contacts()), QStringLiteral("Paste")),
              (std::vector<quint32>{6, 7}));
    EXPECT_NE(EffectiveUid(doc.m_contacts[6], 6), EffectiveUid(doc.m_contacts[2], 2));
    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_NE(read_bytes(path("book.xml")).find("<root version=\"1\">"), orv::Bytes::npos);

    // The UID a card without one would be given belongs to a contact of the
    // book already (brought in from another book): it gets one of its own.
    orv::ContactBook taken;
    taken[1] = orv::Contact("Kim", "Ode", "");
    taken[1].m_uid = EffectiveUid(orv::Contact("Kim", "Ode", ""), 2);
    doc.m_contacts = taken;
    CardImport import(doc);
    import.ReadBytes(kim_without_uid, QStringLiteral("kim.vcf"));
    ASSERT_EQ(import.Contacts().size(), 1u);
    EXPECT_EQ(import.Contacts()[0].m_uid.rfind("urn:uuid:", 0), 0u);
    EXPECT_NE(import.Contacts()[0].m_uid, taken[1].m_uid);

    ASSERT_TRUE(doc.DoOpen(dir.path()));  // an empty folder: a vdir book
    CardImport vdir(doc);
    vdir.ReadBytes(kim_without_uid, QStringLiteral("kim.vcf"));
    ASSERT_EQ(vdir.Contacts().size(), 1u);
    EXPECT_EQ(vdir.Contacts()[0].m_uid.rfind("urn:uuid:", 0), 0u);
}

// A paste that replaces: a card with the UID a contact has outside the
// book (stored or derived) takes that contact's place, once; a second card
// with it is a copy; the others are added. A book file stays layout 1.
TEST_F(BookUidsTest, APasteThatReplacesFindsTheContactsByTheirUids) {
    doc.m_contacts = sample_book();
    doc.m_contacts[5].m_uid = "urn:uuid:bob";
    const orv::Bytes cards = MakeExport(doc.m_contacts, {2, 5, 2}, ExportFormat::Vcard4).text;
    doc.m_contacts[2].m_addresses.clear();  // changed since the copy (her names give her UID)
    CardImport paste(doc, CardImport::TakenUid::Replace);
    paste.ReadBytes(cards, QStringLiteral("the pasted text"));
    paste.ReadBytes(kim_without_uid, QStringLiteral("the pasted text"));
    EXPECT_TRUE(paste.Warnings().isEmpty());
    ASSERT_EQ(paste.Replacements().size(), 2u);
    EXPECT_EQ(paste.Replacements()[0].first, 2u);
    EXPECT_EQ(paste.Replacements()[0].second.m_addresses.size(), 2u);
    EXPECT_EQ(paste.Replacements()[1].first, 5u);
    ASSERT_EQ(paste.Contacts().size(), 2u);
    EXPECT_EQ(paste.Contacts()[0].m_first, "Ann");  // the second copy of Ann
    EXPECT_EQ(paste.Contacts()[1].m_first, "Kim");

    ASSERT_EQ(
        AddImportedContacts(doc, std::move(paste.Contacts()), std::move(paste.Replacements()), QStringLiteral("Paste")),
        (std::vector<quint32>{2, 5, 6, 7}));
    EXPECT_EQ(doc.GetUndoStack().undoText(), QStringLiteral("Paste 4 Contacts"));
    EXPECT_EQ(doc.m_contacts[2].m_addresses.size(), 2u);
    EXPECT_EQ(doc.m_contacts[2].m_uid, "");
    EXPECT_EQ(doc.m_contacts[5].m_uid, "urn:uuid:bob");
    EXPECT_NE(EffectiveUid(doc.m_contacts[6], 6), EffectiveUid(doc.m_contacts[2], 2));
    doc.m_contacts[5].m_uid.clear();
    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_NE(read_bytes(path("book.xml")).find("<root version=\"1\">"), orv::Bytes::npos);
}

TEST_F(BookUidsTest, LeftOutForWindowsCountsAUidOnlyWhenItDoesNotComeBack) {
    doc.m_contacts = sample_book();
    EXPECT_EQ(doc.LeftOutForWindows(), QString());
    doc.m_contacts[2].m_uid = EffectiveUid(doc.m_contacts[2], 2);
    EXPECT_EQ(doc.LeftOutForWindows(), QString());
    doc.m_contacts[5].m_uid = "urn:uuid:bob";
    doc.m_contacts[5].m_email = "bob@example.org";
    EXPECT_EQ(doc.LeftOutForWindows(), QStringLiteral("Left out: 1 e-mail address, 1 UID (layout 1 cannot hold them)"));
}

// The book open here keeps all its data, its name and its modified flag; a
// copy over its own file makes it modified.
TEST_F(BookUidsTest, SaveForWindowsWritesACopyAndLeavesTheBookAsItWas) {
    write_bytes(path("book.xml"), read_bytes(data_path("book.xml")));
    ASSERT_TRUE(doc.DoOpen(path("book.xml")));
    orv::Contact ann = *doc.m_contacts.find(2);
    ann.m_email = "ann@example.org";
    ann.m_note = "n";
    ASSERT_TRUE(EditContact(doc, 2, ann));
    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    const orv::ContactBook full = doc.m_contacts;
    const orv::Bytes saved = read_bytes(path("book.xml"));
    int savedSignals = 0;
    QObject::connect(&doc, &CDocument::fileSaved, [&savedSignals] { ++savedSignals; });

    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        if (modified) {
            orv::Contact bob = *doc.m_contacts.find(5);
            bob.m_last = "Stone";
            ASSERT_TRUE(EditContact(doc, 5, bob));
        }
        const orv::ContactBook before = doc.m_contacts;
        ASSERT_TRUE(doc.SaveForWindows(path("windows.xml")));
        orv::ContactBook expected = sample_book();
        if (modified) expected[5].m_last = "Stone";
        CAppDoc windows;
        windows.m_contacts = expected;
        ASSERT_TRUE(windows.DoSave(path("expected.xml")));
        EXPECT_EQ(read_bytes(path("windows.xml")), read_bytes(path("expected.xml")));
        EXPECT_NE(read_bytes(path("windows.xml")).find("<root version=\"1\">"), orv::Bytes::npos);
        EXPECT_EQ(doc.m_contacts, before);
        EXPECT_EQ(doc.GetPathName(), path("book.xml"));
        EXPECT_EQ(doc.IsModified(), modified);
        EXPECT_EQ(read_bytes(path("book.xml")), saved);
        EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    }
    EXPECT_EQ(savedSignals, 0);  // not a file for the recent list
    doc.GetUndoStack().undo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_contacts, full);

    // Over the book's own file: what it holds is on disk no more.
    ASSERT_TRUE(doc.SaveForWindows(path("book.xml")));
    EXPECT_EQ(read_bytes(path("book.xml")), read_bytes(data_path("book.xml")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    EXPECT_EQ(doc.m_contacts, full);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BookUidsTest, SaveForWindowsOfABookLayoutOneHoldsIsSaveAs) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    ASSERT_TRUE(AddContact(doc, "Eve", "Stone", ""));
    ASSERT_TRUE(doc.SaveForWindows(path("copy.xml")));
    EXPECT_EQ(doc.GetPathName(), path("copy.xml"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(read_bytes(path("copy.xml")).find("<root version=\"1\">"), orv::Bytes::npos);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(doc.SaveForWindows(path("folder")));
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save " + path("folder").toStdString() +
                                                 " for the Windows program: it is a folder, and the Windows program "
                                                 "reads a book from one file"});
}

}  // namespace
}  // namespace orv::test
