// SPDX-License-Identifier: MIT
#pragma once
// Reading a whole book file, whatever its name's bytes, and the pieces a
// reader of other files (the cards of a vdir) shares with it.

#include <QString>

#include <cstddef>
#include <memory>
#include <string_view>

#include "app/files/file_identity.h"
#include "serialization/types.h"

namespace orv::files {

class FileBytes;

// The whole file, bytes as stored. False when it cannot be opened or is a
// folder. A device (/dev/zero, a terminal, a disk) is refused at once; a pipe
// is read to its end, which blocks until its writer is done (KindOfFile tells
// first). Throws orv::Error with the message for a device, for a file larger
// than 4294967295 bytes (it is never read in part) and when reading fails
// after the file was opened. `identity`, when given, receives what a regular
// file was as it was read (unknown for anything else).
bool ReadWholeFile(const QString& path, orv::Bytes& bytes, FileIdentity* identity = nullptr);

// The same for a file that may be hundreds of megabytes, the book file: a
// regular file of tens of megabytes is read by several threads at once,
// each into its part of memory that is not cleared first; any other file,
// and one whose size changes while it is read, is read as above.
bool ReadWholeFile(const QString& path, FileBytes& bytes, FileIdentity* identity = nullptr);

// The bytes of a whole file, as the second ReadWholeFile reads them.
class FileBytes {
public:
    std::string_view View() const {
        return m_parts ? std::string_view(m_parts.get(), m_size) : std::string_view(m_whole);
    }

private:
    friend bool ReadWholeFile(const QString& path, FileBytes& bytes, FileIdentity* identity);

    std::unique_ptr<char[]> m_parts;  // read in parts
    std::size_t m_size = 0;
    orv::Bytes m_whole;  // read from the start to the end
};

// Closes the descriptor it holds (none for a negative one) when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // The descriptor, no longer closed here.
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

enum class ReadEnd {
    Done,
    TooLarge,  // more than the limit
    Failed,    // errno says why
};

// Reads `fd` to its end into `bytes`: the `expected` bytes its status gave
// (fewer when the file shrank), then whatever follows (a pipe, /proc, a file
// that grew), never more than `limit` bytes in all.
ReadEnd ReadToEnd(int fd, qint64 expected, qint64 limit, orv::Bytes& bytes);

}  // namespace orv::files
