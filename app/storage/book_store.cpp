#include "app/storage/book_store.h"

#include <limits>

#include "app/files/file_path.h"
#include "app/storage/book_file_store.h"
#include "app/storage/vdir_book.h"
#include "serialization/error.h"

namespace orv::storage {

using namespace orv::files;

bool BookStore::Reload(orv::ContactBook&, const StoreAccess&, QString& message,
                       std::vector<orv::UnsignedLong>& changed) {
    message.clear();
    changed.clear();
    return false;
}

bool BookStore::KeepsSavingAt(const QString&) const { return false; }

orv::UnsignedLong BookStore::NewContactId(const orv::ContactBook& book, orv::UnsignedLong after) const {
    if (after == 0) return book.next_id();
    if (after == std::numeric_limits<orv::UnsignedLong>::max()) orv::throw_error("No contact id is left");
    return after + 1;
}

std::unique_ptr<BookStore> StoreFor(const QString& path) {
    if (KindOfFile(path) == FileKind::Folder) return std::make_unique<VdirBook>();
    return std::make_unique<BookFileStore>();
}

}  // namespace orv::storage
