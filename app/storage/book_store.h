// SPDX-License-Identifier: MIT
#pragma once
// Where a book lives: the one interface through which the document opens,
// saves and watches its book, whatever holds it. A store keeps what it read
// or wrote last, so that a save replaces only what is still as it was read
// and a change made by another program is noticed.
//
// Every store takes the sharing rules of a book: a save holds the book's
// lock (the document's, or one taken for the save), never leaves a half
// written file behind, keeps the owner and mode of what it replaces, and
// does not overwrite what another program changed since it was read here
// unless the question allows it.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "app/files/file_identity.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::files {
class BookLock;
struct SaveTarget;
}  // namespace orv::files

namespace orv::storage {

// What the document lends a store for an open or a save.
struct StoreAccess {
    files::BookLock* lock = nullptr;  // the book's lock when the document holds it
    int lockWait = 5000;              // otherwise a save waits this long for it
    // Whether an open without the book's lock may write the ids it gave new
    // cards into the vdir's index; false for a command that only reads,
    // which then writes nothing.
    bool recordIds = true;
    // Asked, with the lock held, for each file another program changed or
    // removed since it was read here; true overwrites it, false cancels the
    // save. Without a question such a save fails and names the files.
    std::function<bool(const QString& path)> overwrite;
};

class BookStore {
public:
    BookStore() = default;
    virtual ~BookStore() = default;
    BookStore(const BookStore&) = delete;
    BookStore& operator=(const BookStore&) = delete;

    // Reads the book at `path` into `book`, which is empty. False when it
    // cannot be opened, with the reason in `message`; an open may succeed
    // with a message too (a vdir names the cards it could not read). What
    // was read before a failure stays in `book`. Throws orv::Error for a
    // text that is not a book, as the reader words it.
    virtual bool Open(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message) = 0;

    // Writes the book at `path`, which then is where the store keeps it.
    // Contacts may be given what the place needs of them (a vdir card's
    // UID). False with the reason in `message`, or with an empty message
    // when the question cancelled the save; `notes` receives what the place
    // could not hold of a saved book.
    virtual bool Save(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message,
                      QString& notes) = 0;

    // Whether what was last opened or saved here changed on disk since.
    // Unchanged before either.
    virtual files::DiskState CheckDisk() = 0;

    // Reads again what others changed since the last open or save, keeping
    // the contacts of what is as it was; `changed` receives the ids of the
    // contacts that came, changed or went. False, `book` as it was, when
    // that cannot be done: a store that reads its book only whole says so
    // with an empty message (the document then opens it again).
    virtual bool Reload(orv::ContactBook& book, const StoreAccess& access, QString& message,
                        std::vector<orv::UnsignedLong>& changed);

    // The file whose lock guards a book of this kind at `path`, as a save
    // there finds it. False with the message when nothing could be saved
    // there at all (a device, a hard-linked file, a folder that is not
    // writable).
    virtual bool FindLockTarget(const QString& path, files::SaveTarget& target, QString& message) const = 0;

    // Whether a save at `path` stays with this store whatever `path` names
    // now; elsewhere the kind of the path decides (StoreFor).
    virtual bool KeepsSavingAt(const QString& path) const;

    // Whether every contact kept here stores a UID of its own, so that a new
    // one is given a random UID. A book file's contacts store none while its
    // layout cannot hold one (the document settles them before a save).
    virtual bool EveryContactStoresUid() const = 0;

    // The id for a new contact of `book` after `after` (0: after the largest
    // one). Throws orv::Error "No contact id is left" when there is none.
    // Here: the next id of the book alone, never past the highest.
    virtual orv::UnsignedLong NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const;
};

// The store for a book at `path`: a folder is a vdir (vdir_book.h); a file
// whose first bytes past blanks (and a byte order mark, UTF-8 or UTF-16) are
// BEGIN:VCARD, in any case, a file of vCards (vcf_book.h), and so is an
// empty or missing file, or one that is no XML either, named *.vcf or
// *.vcard; anything else an XML book file (book_file_store.h). A new kind of
// book is a class and a line here.
std::unique_ptr<BookStore> StoreFor(const QString& path);

}  // namespace orv::storage
