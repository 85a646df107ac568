// SPDX-License-Identifier: MIT
#pragma once
// What a book file was when this program last read or wrote it, so that a
// change made by another program can be noticed before it is overwritten.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>

#include <cstddef>
#include <string_view>

namespace orv::files {

struct FileIdentity {
    bool known = false;
    QByteArray file;  // the file itself, symlinks followed, as the system names it
    qint64 size = 0;
    qint64 modified_ns = 0;  // modification time in nanoseconds since 1970
    quint64 device = 0;
    quint64 inode = 0;
    std::size_t hash = 0;  // ContentHash of the bytes
};

// A 64-bit hash of the bytes, fast enough for every open and save (a few ms
// for 100 MB). It only has to tell this program's last text from another
// program's, within one run.
std::size_t ContentHash(std::string_view bytes);

// The identity of a file whose status is `info` and whose bytes are `bytes`.
FileIdentity IdentityOf(const QByteArray& file, const struct stat& info, std::string_view bytes);

// A file's modification time in nanoseconds since 1970.
qint64 ModifiedNanoseconds(const struct stat& info);

// Whether a file whose status is `info` still has the size, time and inode
// of the known identity, so that its bytes need not be read to tell.
bool SameStatus(const FileIdentity& identity, const struct stat& info);

enum class DiskState {
    Unchanged,  // the same bytes as when last read or written (a new time alone is no change)
    Changed,    // other bytes, or no longer a regular file that can be read
    Gone,       // no file of that name any more
};

// Compares the file at `path` with the identity. Size, time and inode
// decide when they all agree; otherwise the bytes are read and hashed, and
// when they are the same the identity takes the new time and inode, so the
// next look is cheap again. An unknown identity is always Unchanged.
DiskState CompareWithDisk(const QString& path, FileIdentity& identity);

}  // namespace orv::files
