// SPDX-License-Identifier: MIT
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
#include <QStringList>

#include <cstddef>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/files/file_identity.h"
#include "app/storage/book_store.h"
#include "app/storage/vdir_ids.h"
#include "interchange/vcard_writer.h"
#include "model/contact_book.h"
#include "serialization/types.h"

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

class VdirBook : public BookStore {
public:
    // The id a contact has where its card was last written travels with the
    // card, "X-ORV-ID:7", so that a folder that meets the card first gives it
    // the same id if it can: one contact, one id on every device.
    static constexpr std::string_view id_property = "X-ORV-ID";

    // Reads the folder into `book` (emptied first). False, with the message,
    // when the folder cannot be listed, or when a card was left out because
    // every id is given: no command may act as if the book were whole. Files
    // that cannot be read do not make the open fail: `message` names them.
    // When cards without an id are met, the index is written so that they
    // keep the ids given now (with the book's lock; skipped when the folder
    // is not writable).
    bool Open(const QString& folder, orv::ContactBook& book, const StoreAccess& access, QString& message) override;

    // Reads the folder again into `book`, which holds what the last Open or
    // Save left: files that are as they were keep their contacts without
    // being read. `changed` receives the ids of contacts that are new,
    // changed or gone.
    bool Reload(orv::ContactBook& book, const StoreAccess& access, QString& message,
                std::vector<orv::UnsignedLong>& changed) override;

    // Writes the book into `folder`, an existing folder. Into the folder it
    // was read from, only what changed is written; into another one, its
    // cards are matched to the contacts by UID and it ends holding exactly
    // the book (files it cannot read stay). Contacts without a UID get one.
    // False with the message when the save failed (what was written by then
    // stays complete and is remembered), or with an empty message when the
    // question cancelled it. `notes` receives what a card could not hold.
    bool Save(const QString& folder, orv::ContactBook& book, const StoreAccess& access, QString& message,
              QString& notes) override;

    // Whether files were changed, removed or added by others since the last
    // Open or Save.
    files::DiskState CheckDisk() override;

    // The lock goes beside the index, inside the folder.
    bool FindLockTarget(const QString& folder, files::SaveTarget& target, QString& message) const override;
    // The folder read or written here, even once it is gone: a save there
    // fails rather than make a book file of it.
    bool KeepsSavingAt(const QString& path) const override;
    bool EveryContactStoresUid() const override { return true; }
    // The next id the book has not given and the folder's index has not
    // given either (a card that could not be read keeps its id); past the
    // highest id, the free ones from 1 on.
    orv::UnsignedLong NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const override;

    // A contact with its card: what a file gives, and what a reload keeps.
    struct Kept;
    // The folder a read or a save works in.
    struct Place;

private:
    // Open's work. With `recordIds` new ids are written to the index; the
    // cards in `reuse` stand for their files while those are unchanged, and
    // `same` receives the ids of those that kept their ids.
    bool Read(const QString& folder, orv::ContactBook& book, const StoreAccess& access, bool recordIds,
              std::map<QByteArray, std::vector<Kept>>* reuse, std::set<orv::UnsignedLong>* same, QString& message);
    // Gives the contacts of `book` the cards read here that have their UIDs
    // (as many as there are), and returns the cards left over.
    std::vector<VdirCard> MatchByUid(const orv::ContactBook& book, const orv::ContactBook& found);
    // Save's work once the folder is locked: writes what changed of `book`
    // into the folder read here, where `orphans` are the cards of contacts
    // not in the book. With `indexAnyway` the index is written even when no
    // id changed. `warnings`: what a card could not hold.
    bool Write(const Place& place, orv::ContactBook& book, const std::vector<VdirCard>& orphans, bool indexAnyway,
               const StoreAccess& access, QString& message, QStringList& warnings);
    // Writes the index for the book as saved: its contacts' ids, and the
    // entries of cards not read here.
    bool RecordIds(const Place& place, const orv::ContactBook& book, QString& message);

    QString m_folder;  // absolute
    std::map<orv::UnsignedLong, VdirCard> m_cards;
    std::set<QByteArray> m_unreadable;  // .vcf files that could not be read
    std::set<orv::Bytes> m_readUids;    // UIDs of the cards read or written here
    std::unordered_set<orv::UnsignedLong> m_indexIds;
    std::size_t m_leftOut = 0;  // cards the last read left out because every id is given
};

}  // namespace orv::storage
