// SPDX-License-Identifier: MIT
#include "app/document/contact_import.h"

#include <QByteArray>
#include <QCoreApplication>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "app/document/app_doc.h"
#include "app/document/book_uids.h"
#include "app/document/contact_edits.h"
#include "app/document/field_text.h"
#include "app/document/message_box.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/message_text.h"
#include "app/files/read_warning_text.h"
#include "interchange/csv_reader.h"
#include "interchange/ldif_reader.h"
#include "interchange/vcard_reader.h"
#include "model/book_file.h"
#include "model/field_limits.h"
#include "model/uid.h"

namespace orv::doc {

using namespace orv::files;

namespace {

// Reads contacts from vCard, LDIF or CSV text, settles each one's UID against the book, and stores
// the accepted ones as one undo step. A CardImport first notes the UIDs in use and the next free
// id. ReadBytes then hands a reader a Collector, which files each contact as new or as a
// replacement, or skips it with a warning. The Collectors of one CardImport share its UIDs and
// lists, so a UID repeated in a later file is noticed. The book changes only in
// AddImportedContacts, which needs the collected lists.
class Collector : public orv::interchange::IReadSink {
public:
    Collector(CardImport::Uids& uids, CardImport::TakenUid taken, std::vector<orv::Contact>& contacts,
              std::vector<std::pair<quint32, orv::Contact>>& replacements, QStringList& warnings, const QString& shown)
        : m_uids(uids), m_taken(taken), m_contacts(contacts), m_replacements(replacements), m_warnings(warnings),
          m_prefix(shown + QStringLiteral(": ")) {}

    void contact(orv::Contact&& contact, std::size_t line) override {
        // Checked before the UID is recorded, so a card skipped for its length does not claim its
        // UID, and a later card with the same one can still be taken.
        if (const auto problem = orv::first_field_too_long(contact, orv::highest_layout)) {
            warn(line, QCoreApplication::translate("Document",
                                                   "the card was skipped: %1 takes %2 bytes, more than a book can "
                                                   "hold (%3)")
                           .arg(FieldText(problem->field, problem->position))
                           .arg(problem->written)
                           .arg(orv::field_limit(problem->field)));
            return;
        }
        if (contact.m_uid.empty()) {
            GiveUid(contact);
        } else if (!m_uids.taken.insert(contact.m_uid).second) {
            // The UID was already in the set, either from the book or from a card read earlier in
            // this import. Skip treats both alike.
            if (m_taken == CardImport::TakenUid::Skip) {
                warn(line, QCoreApplication::translate("Document",
                                                       "the card has the UID of a contact already in the book and "
                                                       "was skipped"));
                return;
            }
            if (m_taken == CardImport::TakenUid::Replace) {
                // Once for each contact of the book; a second card is a copy.
                if (const auto found = m_uids.book.find(contact.m_uid); found != m_uids.book.end()) {
                    // Copied before the erase, which invalidates the iterator. If contact 7 has
                    // the card's UID, the first such card replaces 7; a second finds no entry,
                    // falls through and becomes a new contact with another UID.
                    const quint32 key = found->second;
                    m_uids.book.erase(found);
                    // Kept apart from m_contacts because a replacement takes no new id, and
                    // GiveUid counts m_contacts to foresee ids.
                    m_replacements.emplace_back(key, std::move(contact));
                    return;
                }
            }
            // Cleared first because GiveUid may return without setting m_uid, which would leave
            // the taken UID on the contact.
            contact.m_uid.clear();
            GiveUid(contact);
        }
        m_contacts.push_back(std::move(contact));
    }

    void warning(orv::interchange::ReadWarning&& warning) override {
        m_warnings.push_back(m_prefix + ReadWarningText(warning));
    }

private:
    void warn(std::size_t line, const QString& text) {
        m_warnings.push_back(m_prefix + QCoreApplication::translate("Document", "line %1: %2").arg(line).arg(text));
    }

    // A contact without a UID. In a book file it stores none: it will have
    // the one derived from the id it is about to get, unless another
    // contact has that one already. Otherwise it gets a new one.
    void GiveUid(orv::Contact& contact) {
        // The id this contact gets if it is appended next: with firstId 12 and 3 contacts
        // collected, 15. This holds only while the contacts are stored in this order under
        // consecutive ids.
        const std::uint64_t id = m_uids.firstId + m_contacts.size();
        // The insert stands last in the chain, so a derived UID is reserved only when the contact
        // will really go by it. A firstId of 0 means that no id is left.
        if (!m_uids.random && m_uids.firstId != 0 && id <= std::numeric_limits<orv::UnsignedLong>::max() &&
            m_uids.taken.insert(EffectiveUid(contact, static_cast<quint32>(id))).second)
            return;
        // The insert both tests and reserves the new UID; the loop repeats until one was not in
        // use.
        do contact.m_uid = orv::make_uid();
        while (!m_uids.taken.insert(contact.m_uid).second);
    }

    CardImport::Uids& m_uids;
    CardImport::TakenUid m_taken;
    std::vector<orv::Contact>& m_contacts;
    std::vector<std::pair<quint32, orv::Contact>>& m_replacements;
    QStringList& m_warnings;
    QString m_prefix;
};

// The length test keeps out a name that is nothing but the extension; "A.VCF" counts, as case is
// ignored.
bool HasVcardExtension(const QByteArray& name) { return name.size() > 4 && name.right(4).toLower() == ".vcf"; }

// The file's bytes; false with the message when it cannot be read.
bool ReadBytesOf(const QString& path, const QString& shown, orv::Bytes& bytes, QString& message) {
    // A false return and an exception both end as false with a message, so LoadSource has one kind
    // of failure to handle.
    try {
        if (ReadWholeFile(path, bytes)) return true;
        message = QCoreApplication::translate("Document", "Cannot open %1").arg(shown);
    } catch (...) {
        message = CaughtExceptionText();
    }
    return false;
}

}  // namespace

CardImport::CardImport(const CAppDoc& doc, TakenUid taken) : m_taken(taken) {
    const orv::ContactBook& book = doc.m_contacts;
    for (const auto& [id, contact] : book) {
        // A contact that stores no UID is entered under its derived one, so an incoming card that
        // carries this UID is matched with it.
        orv::Bytes uid = contact.m_uid.empty() ? EffectiveUid(contact, id) : contact.m_uid;
        m_uids.taken.insert(uid);
        // Only Replace needs to get from a UID to the contact's id. The UID is moved here, after
        // the set has taken its copy.
        if (taken == TakenUid::Replace) m_uids.book.emplace(std::move(uid), id);
    }
    m_uids.random = doc.GetStore().EveryContactStoresUid();
    // AddImportedContacts stores the contacts under consecutive ids from here.
    const bool idLeft = book.empty() || book.largest_id() < std::numeric_limits<orv::UnsignedLong>::max();
    m_uids.firstId = idLeft ? book.next_id() : 0;
}

void CardImport::ReadBytes(std::string_view bytes, const QString& shown) {
    // LDIF is tested before CSV, and text that neither test claims goes to the vCard reader.
    Collector collector(m_uids, m_taken, m_contacts, m_replacements, m_warnings, shown);
    orv::interchange::ReadOptions options;
    // The collector gives a UID to a card that has none.
    options.make_uid = [] { return orv::Bytes(); };
    // By what the text holds, whatever the file is called.
    if (orv::interchange::looks_like_ldif(bytes))
        orv::interchange::read_ldif(bytes, collector, options);
    else if (orv::interchange::looks_like_csv(bytes))
        orv::interchange::read_csv(bytes, collector, options);
    else
        orv::interchange::read_vcards(bytes, collector, options);
}

bool CardImport::LoadSource(const QString& path, const QString& shown, std::vector<SourceFile>& files,
                            QString& message) {
    // Anything but a folder is loaded as one file whatever its extension; the .vcf filter applies
    // only inside a folder.
    if (KindOfFile(path) != FileKind::Folder) {
        files.push_back({shown, {}});
        return ReadBytesOf(path, shown, files.back().bytes, message);
    }
    QStringList names;
    if (!VcardFilesIn(path, names)) {
        message = QCoreApplication::translate("Document", "Cannot open %1").arg(shown);
        return false;
    }
    // Warnings name a file by this prefix: a folder shown as "cards" that holds a.vcf gives
    // "cards/a.vcf".
    const QString folder = shown.endsWith(QLatin1Char('/')) ? shown : shown + QLatin1Char('/');
    for (const QString& file : names) {
        files.push_back({folder + DisplayPath(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1)), {}});
        // The first unreadable file ends the load. The entries before it stay in files, so a
        // caller must not use the list after false.
        if (!ReadBytesOf(file, files.back().shown, files.back().bytes, message)) return false;
    }
    return true;
}

void CardImport::ReadFiles(const std::vector<SourceFile>& files) {
    for (const SourceFile& file : files) ReadBytes(file.bytes, file.shown);
}

bool CardImport::ReadSource(const QString& path, const QString& shown, QString& message) {
    std::vector<SourceFile> files;
    // Every file is loaded before the first is parsed, so a read failure leaves the collected
    // contacts and UIDs as they were.
    if (!LoadSource(path, shown, files, message)) return false;
    ReadFiles(files);
    return true;
}

bool VcardFilesIn(const QString& folder, QStringList& files) {
    QByteArray base = PathToBytes(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(base.constData()), closedir);
    // Returns before files is cleared, so the caller's list is untouched when the folder cannot be
    // opened.
    if (!dir) return false;
    if (!base.endsWith('/')) base += '/';
    std::vector<QByteArray> names;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.') || !HasVcardExtension(name)) continue;
        struct stat info {};
        // stat follows links, so a link to a regular file counts, while a folder named like a card
        // or a dangling link is passed over.
        if (stat((base + name).constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    // readdir promises no order. Sorting by name makes the order of import, and with it the new
    // ids, the same each time.
    std::sort(names.begin(), names.end());
    files.clear();
    for (const QByteArray& name : names) files.push_back(PathFromBytes(base + name));
    return true;
}

std::vector<quint32> AddImportedContacts(CAppDoc& doc, std::vector<orv::Contact> contacts, const QString& verb) {
    return AddImportedContacts(doc, std::move(contacts), {}, verb);
}

std::vector<quint32> AddImportedContacts(CAppDoc& doc, std::vector<orv::Contact> contacts,
                                         std::vector<std::pair<quint32, orv::Contact>> replacements,
                                         const QString& verb) {
    // Replaced contacts count too: 2 new and 1 replaced give "Import 3 Contacts".
    const std::size_t count = contacts.size() + replacements.size();
    // With nothing to store no step is made, and the empty result is the same as that of a refusal
    // by AddContacts.
    if (count == 0) return {};
    QString text;
    // Whole sentences, so that a translation can order them as it must.
    if (verb == QLatin1String("Import"))
        text = count == 1 ? QCoreApplication::translate("Document", "Import 1 Contact")
                          : QCoreApplication::translate("Document", "Import %1 Contacts").arg(count);
    else if (verb == QLatin1String("Paste"))
        text = count == 1 ? QCoreApplication::translate("Document", "Paste 1 Contact")
                          : QCoreApplication::translate("Document", "Paste %1 Contacts").arg(count);
    else
        text = count == 1 ? verb + QStringLiteral(" 1 Contact") : QStringLiteral("%1 %2 Contacts").arg(verb).arg(count);
    return AddContacts(doc, std::move(contacts), text, std::move(replacements));
}

QString ImportedText(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("Document", "1 contact imported")
                      : QCoreApplication::translate("Document", "%1 contacts imported").arg(count);
}

}  // namespace orv::doc
