// SPDX-License-Identifier: MIT
#pragma once
// Bringing vCards into a book, for File > Import, dropped files, Paste and
// `orv import`: the cards of every source are read first, and only when all
// could be read are they added, as one change. A card the reader skips, one
// with a text longer than the book can hold and (unless it is a paste) one
// whose UID a contact of the book or an earlier card already has are left
// out, each with a warning that names the source and the card's line. A
// paste may instead replace the contacts whose UIDs its cards have.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "model/contact.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

class CAppDoc;

class CardImport {
public:
    // What becomes of a card whose UID is taken: left out with a warning
    // (an import, which must not double the book when it is run again),
    // given another UID (a paste, which copies a contact), or put in place
    // of the book's contact with that UID (a paste that replaces; a second
    // card with that UID gets another one).
    enum class TakenUid { Skip, Renew, Replace };

    // The UIDs the contacts of the document's book have outside it, stored
    // or derived (book_uids.h), count as taken. A card without a UID, and a
    // pasted copy, get the one of a contact made here: none stored in a book
    // file, a new one in a vdir book.
    explicit CardImport(const CAppDoc& doc, TakenUid taken = TakenUid::Skip);

    // Reads the cards in `bytes`, or the rows of a CSV file or the entries
    // of an LDIF file, by what the bytes hold; `shown` names their source
    // in warnings ("cards.vcf", "the clipboard").
    void ReadBytes(std::string_view bytes, const QString& shown);

    // The bytes of one file of a source, and how messages name it.
    struct SourceFile {
        QString shown;
        orv::Bytes bytes;
    };
    // Reads a .vcf file, or the .vcf files of a folder in the order of their
    // names, into `files` without taking any card yet: a writer reads its
    // sources before it takes the book's lock, since a source may keep it
    // waiting (a pipe). `shown` is how messages name the path. False, with
    // the reason in `message`, when it cannot be read.
    static bool LoadSource(const QString& path, const QString& shown, std::vector<SourceFile>& files, QString& message);
    // The cards of the files LoadSource read.
    void ReadFiles(const std::vector<SourceFile>& files);

    // LoadSource, then ReadFiles: false, with the reason in `message`, when
    // it cannot be read; nothing of it is taken.
    bool ReadSource(const QString& path, const QString& shown, QString& message);

    // The cards to add as new contacts.
    std::vector<orv::Contact>& Contacts() { return m_contacts; }
    // With TakenUid::Replace: the cards whose UID a contact of the book has,
    // with that contact's id, in the order met.
    std::vector<std::pair<quint32, orv::Contact>>& Replacements() { return m_replacements; }
    // "cards.vcf: line 12: the card has no END:VCARD and was skipped", in
    // the order met.
    const QStringList& Warnings() const { return m_warnings; }

    // The UIDs while cards are read: those taken, and how a card without one gets its own.
    struct Uids {
        std::set<orv::Bytes> taken;
        std::map<orv::Bytes, quint32> book;  // the book's contacts by their UIDs
        bool random = false;                 // every contact stores one of its own (a vdir book)
        std::uint64_t firstId = 0;           // of the first contact added; 0 when no id is left
    };

private:
    Uids m_uids;
    TakenUid m_taken;
    std::vector<orv::Contact> m_contacts;
    std::vector<std::pair<quint32, orv::Contact>> m_replacements;
    QStringList m_warnings;
};

// The .vcf files directly inside `folder` (any case of the extension, no
// hidden ones), sorted by the bytes of their names. False when the folder
// cannot be read.
bool VcardFilesIn(const QString& folder, QStringList& files);

// Stores the contacts under consecutive new ids (after the largest) as one
// step on the undo stack, "Import 3 Contacts" (AddContacts) or with another
// verb ("Paste 1 Contact"). Returns the ids; none, with the reason shown,
// when they cannot all be stored.
std::vector<quint32> AddImportedContacts(CAppDoc& doc, std::vector<orv::Contact> contacts,
                                         const QString& verb = QStringLiteral("Import"));
// The same with the replacements of a paste in the same step, each in place
// of the contact with its id ("Paste 3 Contacts" counts both). Returns the
// ids of the replaced contacts, then those of the added ones.
std::vector<quint32> AddImportedContacts(CAppDoc& doc, std::vector<orv::Contact> contacts,
                                         std::vector<std::pair<quint32, orv::Contact>> replacements,
                                         const QString& verb);

// "3 contacts imported", "1 contact imported".
QString ImportedText(std::size_t count);

}  // namespace orv::doc
