// SPDX-License-Identifier: MIT
#include "app/files/file_path.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/files/message_text.h"
#include "encoding/utf8.h"

namespace orv::files {

namespace {

// Converts names between the system's bytes and QString, and finds the file a path really leads
// to. PathFromBytes and PathToBytes are each other's inverse for names, through the base below:
// byte 0xE9 that is not part of valid UTF-8 becomes U+DCE9 and comes back as 0xE9. The functions
// that ask the system about a path turn it into bytes first. FollowSymlinks walks links one by one
// and stops quietly where it can go no further; FollowSymlinksToWrite refuses doubtful links,
// checks its walk against the system's own, and walks again when the names moved under it.
constexpr char16_t escaped_byte_base = 0xDC00;

void append_utf8(QByteArray& out, char32_t c) {
    char bytes[4];
    out.append(bytes, static_cast<qsizetype>(encoding::encode_code_point(c, bytes)));
}

// "/a/b" gives "/a", and "/a" gives "/", where cutting at the slash would leave nothing.
QByteArray folder_of(const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : file.left(slash);
}

// The rule of fs.protected_symlinks for the link `file` whose status is `link`.
bool may_follow(const QByteArray& file, const struct stat& link) {
    struct stat folder {};
    // A folder that cannot be looked at counts as one whose links are refused.
    if (stat(folder_of(file).constData(), &folder) != 0) return false;
    // Both bits are needed: mode 1777 is shared, 1755 and 0777 are not.
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

QByteArray working_folder() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) return QByteArray(buffer.data());
        if (errno != ERANGE) return QByteArray();
        // ERANGE means the name did not fit, so 4096 bytes become 8192 and so on.
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

QString PathFromBytes(QByteArrayView bytes) {
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t length = encoding::sequence_length(text, i);
        // A length of 0 marks a byte that starts no valid sequence.
        if (length == 0) break;
        i += length;
    }
    // A name that is valid throughout is converted in one go; only others take the slower loop
    // below.
    if (i == n) return QString::fromUtf8(bytes);

    QString path = QString::fromUtf8(bytes.first(static_cast<qsizetype>(i)));
    while (i < n) {
        const std::size_t length = encoding::sequence_length(text, i);
        if (length == 0) {
            // The cast to unsigned char keeps the sum in U+DC80 to U+DCFF; a negative char would
            // land below the base.
            path += QChar(static_cast<char16_t>(escaped_byte_base + static_cast<unsigned char>(text[i])));
            ++i;
        } else {
            path += QString::fromUtf8(bytes.sliced(static_cast<qsizetype>(i), static_cast<qsizetype>(length)));
            i += length;
        }
    }
    return path;
}

QByteArray PathToBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = path[i].unicode();
        // Pairs are tested first. The second half of a real pair may itself lie in U+DC80 to
        // U+DCFF, and taken alone it would pass for an escaped byte.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(path[i + 1].unicode())) {
            append_utf8(bytes, QChar::surrogateToUcs4(c, path[i + 1].unicode()));
            ++i;
        } else if (c >= escaped_byte_base + 0x80 && c <= escaped_byte_base + 0xFF) {
            bytes += static_cast<char>(c - escaped_byte_base);
        } else if (QChar::isSurrogate(c)) {
            append_utf8(bytes, 0xFFFD);
        } else {
            append_utf8(bytes, c);
        }
    }
    return bytes;
}

QString DisplayPath(const QString& path) {
    // Back to bytes first, so that MessageText gets the name as it is stored and not the lone
    // surrogates that stand for bytes.
    const QByteArray bytes = PathToBytes(path);
    QString shown = MessageText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Inside a message a name's line feed or TAB would pass for the message's own.
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    shown.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return shown;
}

QString AbsolutePath(const QString& path) {
    // Joined to the working folder, an empty path would come to name that folder.
    if (path.isEmpty()) return path;
    if (path.startsWith(QLatin1Char('/'))) return QDir::cleanPath(path);
    return QDir::cleanPath(PathFromBytes(working_folder()) + QLatin1Char('/') + path);
}

QByteArray FollowSymlinks(const QString& path) {
    // Not cleaned: ".." after a symlinked folder means what the system says.
    QByteArray file = PathToBytes(path);
    if (!file.startsWith('/')) file = working_folder() + '/' + file;
    // Links that form a ring end here too: after 40 hops the name reached so far is returned,
    // though it is still a link.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (lstat(file.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        // One byte more than the target needs, so a buffer filled to the end shows that the target
        // grew and may be cut off. Some links, as in /proc, give size 0; 255 is assumed for them.
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = readlink(file.constData(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) break;  // changed meanwhile
        QByteArray next(target.data(), length);
        // A relative target starts from the link's folder: "/a/b" pointing to "../c" gives
        // "/a/../c".
        file = next.startsWith('/') ? next : file.left(file.lastIndexOf('/') + 1) + next;
    }
    return file;
}

namespace {

// One walk of FollowSymlinksToWrite from the absolute `start`; EAGAIN when
// the names changed while it walked.
WritePlace walk_to_write(const QByteArray& start) {
    WritePlace place;
    QByteArray file = start;
    struct stat end {};
    bool exists = false;
    for (int hop = 0;; ++hop) {
        if (lstat(file.constData(), &end) != 0) {
            // Only a missing name is a valid end, since the save can create it. Anything else,
            // such as a folder that may not be searched, is reported.
            if (errno != ENOENT) {
                place.error = errno;
                return place;
            }
            break;
        }
        if (!S_ISLNK(end.st_mode)) {
            exists = true;
            break;
        }
        // Forty links are followed; a forty-first gives ELOOP.
        if (hop == 40) {
            place.error = ELOOP;
            return place;
        }
        // Asked for each link on the way, not just the first, before its target is read.
        if (!may_follow(file, end)) {
            place.error = WritePlace::SharedLinkRefused;
            return place;
        }
        std::vector<char> target(static_cast<std::size_t>(end.st_size > 0 ? end.st_size : 255) + 1);
        const ssize_t length = readlink(file.constData(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            place.error = length < 0 ? errno : EAGAIN;  // changed meanwhile
            return place;
        }
        QByteArray next(target.data(), length);
        file = next.startsWith('/') ? next : file.left(file.lastIndexOf('/') + 1) + next;
    }
    // The system's walk, with its own rules, must meet the same file (or
    // the same missing name).
    const int fd = open(start.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        // Failing to open is right only when both walks found nothing.
        if (exists || errno != ENOENT) {
            // The walk may have met a file that is gone by now: the names moved, so it is worth
            // another walk.
            place.error = errno == ENOENT ? EAGAIN : errno;
            return place;
        }
    } else {
        struct stat opened {};
        // A file that appeared after the walk found none counts as a change as well.
        const bool same =
            fstat(fd, &opened) == 0 && exists && opened.st_dev == end.st_dev && opened.st_ino == end.st_ino;
        close(fd);
        if (!same) {
            place.error = EAGAIN;
            return place;
        }
    }
    place.file = file;
    return place;
}

}  // namespace

WritePlace FollowSymlinksToWrite(const QString& path) {
    QByteArray start = PathToBytes(path);
    if (!start.startsWith('/')) start = working_folder() + '/' + start;
    // A writer that holds the book's lock may replace the file by a rename
    // at any moment, also while a writer that waits for the lock looks for
    // the file to lock: a walk overtaken so is walked again.
    WritePlace place;
    // There is no pause between walks. When the hundredth is overtaken too, the caller gets EAGAIN
    // as the error.
    for (int walk = 0; walk < 100; ++walk) {
        place = walk_to_write(start);
        if (place.error != EAGAIN) break;
    }
    return place;
}

FileKind KindOfFile(const QString& path) {
    struct stat info {};
    // ENOTDIR means that a part on the way is no folder, so nothing of that name can exist.
    if (stat(PathToBytes(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    if (S_ISREG(info.st_mode)) return FileKind::Regular;
    if (S_ISDIR(info.st_mode)) return FileKind::Folder;
    if (S_ISFIFO(info.st_mode)) return FileKind::Pipe;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return FileKind::Device;
    return FileKind::Other;
}

}  // namespace orv::files
