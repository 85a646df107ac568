#include "app/files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "app/files/file_path.h"
#include "serialization/error.h"

namespace orv::files {

namespace {

// The parser counts bytes in 32 bits.
constexpr qint64 largest_file = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void throw_for(const QString& text) { orv::throw_error(text.toUtf8().toStdString()); }

[[noreturn]] void throw_device(const QString& path) {
    throw_for(QStringLiteral("Cannot open %1: it is a device, not a file").arg(DisplayPath(path)));
}

[[noreturn]] void throw_too_large(const QString& path) {
    throw_for(QStringLiteral("Cannot open %1: the file is larger than %2 bytes")
                  .arg(DisplayPath(path), QString::number(largest_file)));
}

[[noreturn]] void throw_cannot_read(const QString& path, int code) {
    throw_for(QStringLiteral("Cannot read %1: %2").arg(DisplayPath(path), qt_error_string(code)));
}

bool is_device(const struct stat& info) { return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode); }

// Up to `count` bytes, fewer only at the end of the file; -1 with errno.
qint64 read_some(int fd, char* into, qint64 count) {
    for (;;) {
        const ssize_t got = read(fd, into, static_cast<std::size_t>(count));
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

bool ReadWholeFile(const QString& path, orv::Bytes& bytes, FileIdentity* identity) {
    const QByteArray name = PathToBytes(path);
    // Before the open: opening a device can already do something (a tape
    // rewinds), and opening a pipe waits for its writer.
    struct stat info {};
    if (stat(name.constData(), &info) == 0) {
        if (is_device(info)) throw_device(path);
        if (S_ISDIR(info.st_mode)) return false;
    }
    int fd = -1;
    do {
        fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const FileDescriptor file(fd);
    if (fstat(fd, &info) != 0) throw_cannot_read(path, errno);
    if (is_device(info)) throw_device(path);  // replaced since the look above
    if (S_ISDIR(info.st_mode)) return false;

    const bool regular = S_ISREG(info.st_mode);
    const qint64 expected = regular ? qint64(info.st_size) : 0;
    switch (ReadToEnd(fd, expected, largest_file, bytes)) {
        case ReadEnd::Done: break;
        case ReadEnd::TooLarge: throw_too_large(path);
        case ReadEnd::Failed: throw_cannot_read(path, errno);
    }
    if (identity != nullptr) *identity = regular ? IdentityOf(FollowSymlinks(path), info, bytes) : FileIdentity();
    return true;
}

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) close(m_fd);
}

ReadEnd ReadToEnd(int fd, qint64 expected, qint64 limit, orv::Bytes& bytes) {
    if (expected > limit) return ReadEnd::TooLarge;
    bytes.assign(static_cast<std::size_t>(expected), '\0');
    qint64 done = 0;
    while (done < expected) {
        const qint64 got = read_some(fd, bytes.data() + done, expected - done);
        if (got < 0) return ReadEnd::Failed;
        if (got == 0) break;  // the file shrank meanwhile
        done += got;
    }
    bytes.resize(static_cast<std::size_t>(done));
    char chunk[65536];
    for (;;) {
        const qint64 got = read_some(fd, chunk, sizeof chunk);
        if (got < 0) return ReadEnd::Failed;
        if (got == 0) return ReadEnd::Done;
        if (static_cast<qint64>(bytes.size()) + got > limit) return ReadEnd::TooLarge;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace orv::files
