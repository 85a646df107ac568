// SPDX-License-Identifier: MIT
#pragma once
// A contact book kept in one file of vCards (contacts.vcf, as phones,
// webmail and other address books export them): each card a contact.
//
// A save writes the whole file in one step, as a book file's save does
// (lock, ReplaceFile, owner and mode kept, a change made elsewhere never
// overwritten without the question). The cards stay in their order, and a
// card whose contact did not change is written with exactly the bytes it
// had: our export of each contact is hashed when it is read and again at
// the save, as a vdir does. A changed card is written in its version (2.1
// and 3.0 cards as 3.0, which the program that wrote them still reads; 4.0
// as 4.0) with the line ends its lines had; a new card is 4.0, after the
// last card. What stands between the cards (blank lines, text outside any
// card) stays where it is, and so does a card that cannot be read (cut off
// before its END:VCARD, or too large): it is named when the book opens and
// written back as it was, so no save loses it.
//
// The ids live in an index beside the file, ".NAME.orv-ids", in the vdir's
// format and by its rules (vdir_ids.h): a card keeps its id from one run to
// the next, whatever arrives before it in the file. A card without UID is
// given one derived from its bytes, which its next save writes into it.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/files/file_identity.h"
#include "app/storage/book_store.h"
#include "app/storage/vcf_text.h"
#include "interchange/vcard_writer.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::storage {

class VcfBook : public BookStore {
public:
    // Whether the name is one of a file of vCards (*.vcf, *.vcard, any case),
    // which decides when the file's bytes do not (it is empty or missing).
    static bool HasCardFileName(const QString& path);
    // The index of the file whose real name (symlinks followed) is `file`.
    static QByteArray IndexFile(const QByteArray& file);

    // Reads the file into `book`. False with the message when it cannot be
    // read, or when a card was left out because every id is given. The
    // cards that cannot be read are named in `message` of an open that
    // succeeds. The ids given to cards the index does not know are recorded
    // in it (with the book's lock; skipped when that cannot be had, or for a
    // command that only reads).
    bool Open(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message) override;
    // Writes the book at `path`: the cards read here as described above
    // (also under another name, Save As), then the new contacts. Contacts
    // without a UID get one. `notes`: what a card could not hold, and an
    // index that could not be written.
    bool Save(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message,
              QString& notes) override;

    files::DiskState CheckDisk() override;
    bool FindLockTarget(const QString& path, files::SaveTarget& target, QString& message) const override;
    // The file read or written here, whatever another program put there
    // since: a save finds the change instead of writing another kind of book.
    bool KeepsSavingAt(const QString& path) const override;
    bool EveryContactStoresUid() const override { return true; }
    // As in a vdir: the next id neither the book nor, while the file holds
    // cards that cannot be read, the index has given.
    orv::UnsignedLong NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const override;

private:
    // One card of the text last read or written, and what stands before it.
    struct Card {
        std::size_t gap = 0;  // where the text before the card begins
        std::size_t begin = 0;
        std::size_t end = 0;
        orv::UnsignedLong id = 0;
        std::size_t hash = 0;  // ContentHash of our export of its contact then
        orv::interchange::VcardVersion version = orv::interchange::VcardVersion::v4_0;
    };
    struct Composed;

    // The file's new text: the cards of `book` in the order read, then the
    // new ones; `warnings` receives what a card could not hold.
    Composed Compose(const orv::ContactBook& book, std::vector<orv::Bytes>& warnings) const;
    // Writes the index beside `file` for the book as saved. False with the reason.
    bool RecordIds(const QByteArray& file, const orv::ContactBook& book, QString& problem);

    QString m_path;  // absolute; empty until opened or saved
    files::FileIdentity m_disk;
    orv::Bytes m_text;  // the UTF-8 text of the file last read or written
    TextForm m_form = TextForm::Utf8;
    bool m_formExact = true;    // the text goes back into its form as the bytes were
    std::vector<Card> m_cards;  // in the file's order
    std::size_t m_tail = 0;     // where the text after the last card begins
    bool m_unreadable = false;  // the text holds cards that cannot be read
    std::set<orv::Bytes> m_readUids;
    std::unordered_set<orv::UnsignedLong> m_indexIds;
};

}  // namespace orv::storage
