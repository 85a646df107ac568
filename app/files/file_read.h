#pragma once
// Reading a whole book file, whatever its name's bytes, and the pieces a
// reader of other files (the cards of a vdir) shares with it.

#include <QString>

#include "app/files/file_identity.h"
#include "serialization/types.h"

namespace orv::files {

// The whole file, bytes as stored. False when it cannot be opened or is a
// folder. A device (/dev/zero, a terminal, a disk) is refused at once; a pipe
// is read to its end, which blocks until its writer is done (KindOfFile tells
// first). Throws orv::Error with the message for a device, for a file larger
// than 4294967295 bytes (it is never read in part) and when reading fails
// after the file was opened. `identity`, when given, receives what a regular
// file was as it was read (unknown for anything else).
bool ReadWholeFile(const QString& path, orv::Bytes& bytes, FileIdentity* identity = nullptr);

// Closes the descriptor it holds (none for a negative one) when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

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
