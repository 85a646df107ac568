// SPDX-License-Identifier: MIT
#include "app/files/file_read.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "app/files/file_path.h"
#include "serialization/error.h"

namespace orv::files {

namespace {

// The parser counts bytes in 32 bits.
constexpr qint64 largest_file = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void throw_for(const QString& text) { orv::throw_error(text.toUtf8().toStdString()); }

[[noreturn]] void throw_device(const QString& path) {
    throw_for(
        QCoreApplication::translate("FileAccess", "Cannot open %1: it is a device, not a file").arg(DisplayPath(path)));
}

[[noreturn]] void throw_too_large(const QString& path) {
    throw_for(QCoreApplication::translate("FileAccess", "Cannot open %1: the file is larger than %2 bytes")
                  .arg(DisplayPath(path), QString::number(largest_file)));
}

[[noreturn]] void throw_cannot_read(const QString& path, int code) {
    throw_for(
        QCoreApplication::translate("FileAccess", "Cannot read %1: %2").arg(DisplayPath(path), qt_error_string(code)));
}

bool is_device(const struct stat& info) { return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode); }

// Up to `count` bytes, fewer only at the end of the file; -1 with errno.
qint64 read_some(int fd, char* into, qint64 count) {
    for (;;) {
        const ssize_t got = read(fd, into, static_cast<std::size_t>(count));
        if (got >= 0 || errno != EINTR) return got;
    }
}

// The file opened for a whole read, with its status, after the checks
// ReadWholeFile describes; -1 when it cannot be opened or is a folder.
int OpenWhole(const QString& path, struct stat& info) {
    const QByteArray name = PathToBytes(path);
    // Before the open: opening a device can already do something (a tape
    // rewinds), and opening a pipe waits for its writer.
    if (stat(name.constData(), &info) == 0) {
        if (is_device(info)) throw_device(path);
        if (S_ISDIR(info.st_mode)) return -1;
    }
    int fd = -1;
    do {
        fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    FileDescriptor file(fd);
    if (fstat(fd, &info) != 0) throw_cannot_read(path, errno);
    if (is_device(info)) throw_device(path);  // replaced since the look above
    if (S_ISDIR(info.st_mode)) return -1;
    return file.Release();
}

// From the start to the end, however long the file turns out.
void ReadFromStart(const QString& path, int fd, const struct stat& info, orv::Bytes& bytes) {
    const qint64 expected = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    switch (ReadToEnd(fd, expected, largest_file, bytes)) {
        case ReadEnd::Done: return;
        case ReadEnd::TooLarge: throw_too_large(path);
        case ReadEnd::Failed: throw_cannot_read(path, errno);
    }
}

// A thread reads a part of at least this many bytes: a part of a few
// megabytes is copied sooner than a thread starts.
constexpr std::size_t smallest_part = std::size_t{16} << 20;

// The `size` bytes its status gave, each part read on a thread of its own;
// null when the file proved shorter or longer (it changes meanwhile).
std::unique_ptr<char[]> ReadInParts(const QString& path, int fd, std::size_t size) {
    const std::size_t parts =
        std::clamp<std::size_t>(size / smallest_part, 1, std::max(1u, std::thread::hardware_concurrency()));
    std::unique_ptr<char[]> data(new char[size]);
    std::atomic<int> failure{0};
    std::atomic<bool> changed{false};
    const auto read_part = [&](std::size_t k) noexcept {
        std::size_t at = size * k / parts;
        const std::size_t end = size * (k + 1) / parts;
        while (at < end && failure == 0 && !changed) {
            const ssize_t got = pread(fd, data.get() + at, end - at, off_t(at));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failure = errno;
            if (got == 0) changed = true;  // the file shrank
            if (got <= 0) return;
            at += std::size_t(got);
        }
    };
    std::vector<std::jthread> threads;
    std::size_t started = 1;
    try {
        threads.reserve(parts - 1);
        for (; started < parts; ++started) threads.emplace_back(read_part, started);
    } catch (...) {
        // No thread to be had: the rest is read here.
    }
    read_part(0);
    for (std::size_t k = started; k < parts; ++k) read_part(k);
    for (std::jthread& thread : threads) thread.join();
    if (failure != 0) throw_cannot_read(path, failure);
    char after = 0;
    for (;;) {
        const ssize_t got = pread(fd, &after, 1, off_t(size));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw_cannot_read(path, errno);
        if (got > 0) changed = true;  // the file grew
        break;
    }
    if (changed) return nullptr;
    return data;
}

}  // namespace

bool ReadWholeFile(const QString& path, orv::Bytes& bytes, FileIdentity* identity) {
    struct stat info {};
    const FileDescriptor file(OpenWhole(path, info));
    if (file.get() < 0) return false;
    ReadFromStart(path, file.get(), info, bytes);
    const bool regular = S_ISREG(info.st_mode);
    if (identity != nullptr) *identity = regular ? IdentityOf(FollowSymlinks(path), info, bytes) : FileIdentity();
    return true;
}

bool ReadWholeFile(const QString& path, FileBytes& bytes, FileIdentity* identity) {
    bytes = FileBytes();
    struct stat info {};
    const FileDescriptor file(OpenWhole(path, info));
    if (file.get() < 0) return false;
    const bool regular = S_ISREG(info.st_mode);
    const auto size = std::size_t(regular ? info.st_size : 0);
    if (size > std::size_t(largest_file)) throw_too_large(path);
    if (size >= 2 * smallest_part) bytes.m_parts = ReadInParts(path, file.get(), size);
    if (bytes.m_parts) {
        bytes.m_size = size;
    } else {
        // preads leave the offset where it was, at the start.
        ReadFromStart(path, file.get(), info, bytes.m_whole);
    }
    if (identity != nullptr)
        *identity = regular ? IdentityOf(FollowSymlinks(path), info, bytes.View()) : FileIdentity();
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
