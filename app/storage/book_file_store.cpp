// SPDX-License-Identifier: MIT
#include "app/storage/book_file_store.h"

#include <QCoreApplication>

#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "interchange/kept_fields.h"
#include "model/book_file.h"
#include "serialization/output.h"

namespace orv::storage {

using namespace orv::files;

bool BookFileStore::Open(const QString& path, orv::ContactBook& book, const StoreAccess&, QString& message) {
    FileBytes bytes;
    FileIdentity identity;
    if (!ReadWholeFile(path, bytes, &identity)) {
        message = QCoreApplication::translate("Storage", "Cannot open %1").arg(DisplayPath(path));
        return false;
    }
    // What a book of an earlier layout kept of its cards as their lines
    // becomes the fields of layout 4 that now hold it, in the contacts read
    // before a failure too, so that a save keeps them as a later open reads
    // them.
    try {
        orv::load_book(bytes.View(), book);
    } catch (...) {
        orv::interchange::take_kept_fields(book);
        throw;
    }
    orv::interchange::take_kept_fields(book);
    m_path = AbsolutePath(path);
    m_disk = identity;
    return true;
}

bool BookFileStore::Save(const QString& path, orv::ContactBook& book, const StoreAccess& access, QString& message,
                         QString&) {
    // The whole text exists before the file is touched, so a failure while
    // it is made leaves the file as it was.
    orv::StringOutput output;
    orv::save_book(book, output);
    if (!SaveText(path, output.view(), access, message, nullptr)) return false;
    m_path = AbsolutePath(path);
    return true;
}

bool BookFileStore::SaveCopy(const QString& path, const orv::ContactBook& copy, const StoreAccess& access,
                             QString& message, bool& replacedOwn) {
    orv::StringOutput output;
    orv::save_book(copy, output);
    return SaveText(path, output.view(), access, message, &replacedOwn);
}

DiskState BookFileStore::CheckDisk() {
    if (m_path.isEmpty()) return DiskState::Unchanged;
    return CompareWithDisk(m_path, m_disk);
}

bool BookFileStore::FindLockTarget(const QString& path, SaveTarget& target, QString& message) const {
    return FindSaveTarget(path, target, message);
}

bool BookFileStore::KeepsSavingAt(const QString& path) const {
    return !m_path.isEmpty() && AbsolutePath(path) == m_path && KindOfFile(path) != FileKind::Folder;
}

bool BookFileStore::SaveText(const QString& path, std::string_view text, const StoreAccess& access, QString& message,
                             bool* replacedOwn) {
    SaveTarget target;
    if (!FindSaveTarget(path, target, message)) return false;
    BookLock forThisSave;
    if (!(access.lock && access.lock->Covers(target.file))) {
        if (!forThisSave.Acquire(path, target.file, access.lockWait, message)) return false;
        // What the file is now that no other writer can change it.
        if (!FindSaveTarget(path, target, message)) return false;
    }
    if (!MayOverwrite(path, target.file, access, message)) return false;
    const bool own = IsOwnFile(path, target.file);
    FileIdentity written;
    if (!ReplaceFile(path, target, text, written, message)) return false;
    // A copy elsewhere leaves what is known of the file kept here.
    if (replacedOwn == nullptr || own) m_disk = written;
    if (replacedOwn != nullptr) *replacedOwn = own;
    return true;
}

bool BookFileStore::IsOwnFile(const QString& path, const QByteArray& file) const {
    return (!m_path.isEmpty() && AbsolutePath(path) == m_path) || (m_disk.known && m_disk.file == file);
}

bool BookFileStore::MayOverwrite(const QString& path, const QByteArray& file, const StoreAccess& access,
                                 QString& message) {
    if (!IsOwnFile(path, file) || CompareWithDisk(path, m_disk) != DiskState::Changed) return true;
    if (access.overwrite) return access.overwrite(path);
    message =
        QCoreApplication::translate("Storage", "Cannot save %1: another program changed it after it was opened here")
            .arg(DisplayPath(path));
    return false;
}

}  // namespace orv::storage
