// SPDX-License-Identifier: MIT
#pragma once
// A book kept in one XML file. A save makes the whole text first, then,
// holding the book's lock, replaces the file in one step (ReplaceFile), so
// a failure never damages the old file. The layout is the one the book
// needs (save_book); which UIDs the contacts store is the document's to
// settle before it saves.

#include <QByteArray>
#include <QString>

#include <string_view>

#include "app/files/file_identity.h"
#include "app/storage/book_store.h"

namespace orv::storage {

class BookFileStore : public BookStore {
public:
    bool Open(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message) override;
    bool Save(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message,
              QString& notes) override;
    // Writes `copy` at `path` as a save would, but the file does not become
    // the one kept here. `replacedOwn` says whether the file replaced was
    // this store's own all the same (under its name or another); then its
    // identity is the copy's.
    bool SaveCopy(const QString& path, const orv::ContactBook& copy, const StoreAccess& access, QString& message,
                  bool& replacedOwn);

    files::DiskState CheckDisk() override;
    bool FindLockTarget(const QString& path, files::SaveTarget& target, QString& message) const override;
    // The file read or written here, also when another program put a file
    // of vCards there since: the save finds the change rather than write
    // another kind of book over it. A folder there is a vdir's.
    bool KeepsSavingAt(const QString& path) const override;
    bool EveryContactStoresUid() const override { return false; }

private:
    // Replaces the file at `path` with the text: lock, the question, then
    // ReplaceFile. With `replacedOwn` the text is a copy (SaveCopy).
    bool SaveText(const QString& path, std::string_view text, const StoreAccess& access, QString& message,
                  bool* replacedOwn);
    // Whether the file at `path` (`file` with symlinks followed) is the one
    // kept here, under its name or another.
    bool IsOwnFile(const QString& path, const QByteArray& file) const;
    bool MayOverwrite(const QString& path, const QByteArray& file, const StoreAccess& access, QString& message);

    QString m_path;              // absolute; empty until opened or saved
    files::FileIdentity m_disk;  // of the file last opened or saved
};

}  // namespace orv::storage
