// SPDX-License-Identifier: MIT
#include "app/storage/book_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/storage/book_file_store.h"
#include "app/storage/vcf_book.h"
#include "app/storage/vcf_text.h"
#include "app/storage/vdir_book.h"
#include "serialization/error.h"

namespace orv::storage {

using namespace orv::files;

namespace {

// Enough of a file to pass the blanks before its first line.
constexpr std::size_t head_size = 4096;

// The first bytes of a regular file; empty for anything else (a pipe is
// never opened: its reader would wait for a writer).
orv::Bytes HeadOf(const QString& path) {
    if (KindOfFile(path) != FileKind::Regular) return {};
    int fd = -1;
    do {
        fd = open(PathToBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {};
    const FileDescriptor file(fd);
    orv::Bytes head(head_size, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n = read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    head.resize(got);
    return head;
}

}  // namespace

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
    // What the file holds decides; the name only when that says nothing (an
    // empty or missing file, or one that is neither kind).
    switch (KindOfStart(HeadOf(path))) {
        case TextStart::Card: return std::make_unique<VcfBook>();
        case TextStart::Markup: return std::make_unique<BookFileStore>();
        case TextStart::Blank:
        case TextStart::Other: break;
    }
    if (VcfBook::HasCardFileName(path)) return std::make_unique<VcfBook>();
    return std::make_unique<BookFileStore>();
}

}  // namespace orv::storage
