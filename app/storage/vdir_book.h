#pragma once
// A contact book kept as a vdir: a folder in which every *.vcf file holds one
// contact as a vCard, the storage that vdirsyncer keeps in step with a
// CardDAV server and that khard and other programs share. Other files are
// passed by; a file that cannot be read is named and left as it is.
//
// A save writes only the contacts that changed since the folder was read
// (our own export of each contact is hashed when it is read and again at the
// save), each through a temporary file beside it and a rename, so every
// .vcf is always a complete card, old or new. A changed contact keeps its
// file's name (vdirsyncer tells its cards apart by name), a new one is named
// after its UID, a deleted one's file goes, and a file that held several
// cards is written back as one file per card. A file that another program
// changed since it was read is not overwritten unless the question allows
// it. Properties the program does not understand are kept (the contact's
// m_kept). The program's ids live in the index file (vdir_ids.h).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "app/files/file_identity.h"
#include "app/storage/vdir_ids.h"
#include "interchange/vcard_writer.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::files {
class BookLock;
}  // namespace orv::files

namespace orv::storage {

// How one contact stands in the folder: where it was read from or last
// written to, and what our export of it was then.
struct VdirCard {
    orv::Bytes uid;                // the contact's UID then
    QByteArray file;               // the file's name inside the folder
    files::FileIdentity identity;  // of that file, when read or written here
    std::size_t hash = 0;          // ContentHash of our export of the contact then
    orv::interchange::VcardVersion version = orv::interchange::VcardVersion::v4_0;
    bool shared = false;  // the file holds other cards too
    int position = 0;     // the card's place in a shared file
};

// What the document lends a read or a save.
struct VdirAccess {
    files::BookLock* lock = nullptr;  // the book's lock when the document holds it
    int lockWait = 5000;              // otherwise a save waits this long for it
    // Whether an open without the book's lock may write the ids it gave new
    // cards into the index; false for a command that only reads, which then
    // writes nothing.
    bool recordIds = true;
    // Asked for each file another program changed or removed since it was
    // read here; true overwrites it, false cancels the save. Without a
    // question such a save fails and names the files.
    std::function<bool(const QString& path)> overwrite;
};

class VdirBook {
public:
    // The index file of the folder, beside which the book's lock goes.
    static QByteArray IndexFile(const QByteArray& folder);
    // The id a contact has where its card was last written travels with the
    // card, "X-ORV-ID:7", so that a folder that meets the card first gives it
    // the same id if it can: one contact, one id on every device.
    static constexpr std::string_view id_property = "X-ORV-ID";

    // Reads the folder into `book` (emptied first). False, with the message,
    // when the folder cannot be listed. Files that cannot be read do not
    // make the open fail: `message` names them. When cards without an id
    // are met, the index is written so that they keep the ids given now
    // (with the book's lock; skipped when the folder is not writable).
    bool Open(const QString& folder, orv::ContactBook& book, const VdirAccess& access, QString& message);

    // Reads the folder again into `book`, which holds what the last Open or
    // Save left: files that are as they were keep their contacts without
    // being read. `changed` receives the ids of contacts that are new,
    // changed or gone.
    bool Reload(orv::ContactBook& book, const VdirAccess& access, QString& message,
                std::vector<orv::UnsignedLong>& changed);

    // Writes the book into `folder`, an existing folder. Into the folder it
    // was read from, only what changed is written; into another one, its
    // cards are matched to the contacts by UID and it ends holding exactly
    // the book (files it cannot read stay). Contacts without a UID get one.
    // False with the message when the save failed (what was written by then
    // stays complete and is remembered), or with an empty message when the
    // question cancelled it. `notes` receives what a card could not hold.
    bool Save(const QString& folder, orv::ContactBook& book, const VdirAccess& access, QString& message,
              QString& notes);

    // Whether files were changed, removed or added by others since the last
    // Open or Save.
    files::DiskState CheckDisk() const;

    // How many cards the last Open or Reload left out of the book because
    // every id is given (its message says so).
    std::size_t LeftOut() const { return m_leftOut; }
    // Whether the folder's index had given the id (at the last Open, Reload
    // or Save): a new contact does not take it, since a card that could not
    // be read may still have it.
    bool IndexHolds(orv::UnsignedLong id) const { return m_indexIds.count(id) != 0; }

    const QString& Folder() const { return m_folder; }
    const std::map<orv::UnsignedLong, VdirCard>& Cards() const { return m_cards; }

    // A contact with its card: what a file gives, and what a reload keeps.
    struct Kept;

private:
    // Open's work. With `recordIds` new ids are written to the index; the
    // cards in `reuse` stand for their files while those are unchanged, and
    // `same` receives the ids of those that kept their ids.
    bool Read(const QString& folder, orv::ContactBook& book, const VdirAccess& access, bool recordIds,
              std::map<QByteArray, std::vector<Kept>>* reuse, std::set<orv::UnsignedLong>* same, QString& message);

    QString m_folder;  // absolute
    std::map<orv::UnsignedLong, VdirCard> m_cards;
    std::set<QByteArray> m_unreadable;  // .vcf files that could not be read
    std::set<orv::Bytes> m_readUids;    // UIDs of the cards read or written here
    std::unordered_set<orv::UnsignedLong> m_indexIds;
    std::size_t m_leftOut = 0;
};

}  // namespace orv::storage
