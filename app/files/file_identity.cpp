// SPDX-License-Identifier: MIT
#include "app/files/file_identity.h"

#include <QHashFunctions>

#include <cerrno>
#include <exception>

#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "serialization/types.h"

namespace orv::files {

namespace {

// Fixed, so that equal bytes give equal hashes whatever the process seed.
constexpr std::size_t hash_seed = 0x6f72762d626f6f6bULL;

}  // namespace

// Seconds are widened to 64 bits before they are multiplied, so 2 s and 5 ns give 2000000005.
qint64 ModifiedNanoseconds(const struct stat& info) {
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool SameStatus(const FileIdentity& identity, const struct stat& info) {
    // An unknown identity matches nothing. Device and inode are compared too, since a file renamed
    // over this one can have the same size and time.
    return identity.known && qint64(info.st_size) == identity.size &&
           ModifiedNanoseconds(info) == identity.modified_ns && quint64(info.st_dev) == identity.device &&
           quint64(info.st_ino) == identity.inode;
}

std::size_t ContentHash(std::string_view bytes) { return qHashBits(bytes.data(), bytes.size(), hash_seed); }

FileIdentity IdentityOf(const QByteArray& file, const struct stat& info, std::string_view bytes) {
    FileIdentity identity;
    identity.known = true;
    identity.file = file;
    identity.size = qint64(info.st_size);
    identity.modified_ns = ModifiedNanoseconds(info);
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.hash = ContentHash(bytes);
    return identity;
}

DiskState CompareWithDisk(const QString& path, FileIdentity& identity) {
    if (!identity.known) return DiskState::Unchanged;
    struct stat info {};
    // Follows symlinks, so the file a link leads to is compared, not the link.
    if (stat(PathToBytes(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DiskState::Gone : DiskState::Changed;
    // Another size settles it without reading a byte.
    if (!S_ISREG(info.st_mode) || qint64(info.st_size) != identity.size) return DiskState::Changed;
    if (SameStatus(identity, info)) return DiskState::Unchanged;

    // Filled from the descriptor the bytes are read from, so its status belongs to the file that
    // is hashed, even when the name was replaced after the stat above.
    FileIdentity now;
    try {
        orv::Bytes bytes;
        if (!ReadWholeFile(path, bytes, &now)) return DiskState::Changed;
        // `now` stays unknown when the name has come to mean something other than a regular file
        // since the stat.
        if (!now.known || now.size != identity.size || now.hash != identity.hash) return DiskState::Changed;
    } catch (const std::exception&) {
        return DiskState::Changed;  // cannot be read: not the file that was saved
    }
    // The read put in the file the links lead to now; the name recorded earlier is kept.
    now.file = identity.file;
    identity = now;
    return DiskState::Unchanged;
}

}  // namespace orv::files
