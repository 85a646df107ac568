/*
 * Saves a file by writing a temporary one in the same folder and renaming it over the target.
 * FindSaveTarget follows the links and checks that replacing is possible; its result feeds
 * ReplaceFile, which clears leftovers and then runs WriteTemporary, FinishTemporary,
 * CommitTemporary and SyncFolder in that order. A TemporaryFile carries the descriptor, name and
 * status from step to step. A step that fails with a message discards the temporary file itself,
 * so its caller has nothing to clean up.
 */
#include "app/document/file_save.h"

#include <QDir>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/document/file_path.h"

namespace orv::doc {

namespace {

// Shared by the code that makes temporary names and the code that recognises them, so that both
// agree on the length.
constexpr int suffix_length = 6;

QString cannot_save(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot save %1: %2").arg(DisplayPath(path), reason);
}

QString cannot_save(const QString& path, int code) { return cannot_save(path, qt_error_string(code)); }

QString not_regular(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return QStringLiteral("it is a folder");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("it is a device, not a regular file");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("it is a pipe (FIFO), not a regular file");
    return QStringLiteral("it is not a regular file");
}

// Beside the book, hidden, and known to later writers: ".NAME.orv-save-XXXXXX".
QByteArray temporary_prefix(const QByteArray& name) { return '.' + name + ".orv-save-"; }

// Matches on prefix and total length: for the name "book" the prefix ".book.orv-save-" has 15
// characters, so an entry of 21 that starts with it is removed.
void remove_leftovers(const SaveTarget& target) {
    DIR* folder = opendir(target.folder.constData());
    if (folder == nullptr) return;  // a folder that cannot be listed still takes the new file
    const QByteArray prefix = temporary_prefix(target.name);
    while (const dirent* entry = readdir(folder)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length == static_cast<std::size_t>(prefix.size()) + suffix_length &&
            std::memcmp(entry->d_name, prefix.constData(), static_cast<std::size_t>(prefix.size())) == 0)
            unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

// Accepts the same lower-case letters and digits that random_suffix draws from; the two sets must
// stay in step, or leftovers would no longer be recognised.
bool is_suffix(std::string_view text) {
    if (text.size() != suffix_length) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

QByteArray random_suffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(suffix_length, 'x');
    for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(36)];
    return suffix;
}

bool write_all(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // At most 1 GiB per call, because Linux moves no more than about 2 GB in one write. A call
        // may also write less than asked, so the loop goes on from where it stopped.
        const ssize_t written = write(fd, data, left < (std::size_t{1} << 30) ? left : std::size_t{1} << 30);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Owner and group of the old file where this process may set them (root
// may; an owner may choose one of its groups), then its mode, which a
// change of owner would have cleared of set-id bits.
bool take_over_attributes(int fd, const SaveTarget& target) {
    // A new file keeps the mode that open gave it under the umask.
    if (!target.exists) return true;
    const struct stat& old = target.info;
    // When the owner cannot be set, the group alone is tried; -1 leaves the owner as it is. A
    // failure here is accepted, unlike one of the fchmod below, which fails the save.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    return fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

QString FolderNotWritableMessage(const QString& path, const QByteArray& folder) {
    return cannot_save(path, QStringLiteral("the folder %1 is not writable, and a save writes the new file there "
                                            "before it replaces the old one. Save As can save it in another folder.")
                                 .arg(DisplayPath(QDir::cleanPath(PathFromBytes(folder)))));
}

bool FindSaveTarget(const QString& path, SaveTarget& target, QString& message) {
    target = SaveTarget();
    target.file = FollowSymlinks(path);
    const qsizetype slash = target.file.lastIndexOf('/');
    // For "/book" the slash is at 0 and the part before it would be empty, so the root folder is
    // named outright.
    target.folder = slash == 0 ? QByteArray("/") : target.file.left(slash);
    target.name = target.file.mid(slash + 1);
    // A path that ends in a slash has no last part to save under.
    if (target.name.isEmpty()) {
        message = cannot_save(path, QStringLiteral("it is a folder"));
        return false;
    }
    if (stat(target.file.constData(), &target.info) == 0) {
        target.exists = true;
        if (!S_ISREG(target.info.st_mode)) {
            message = cannot_save(path, not_regular(target.info));
            return false;
        }
        if (target.info.st_nlink > 1) {
            message = cannot_save(path, QStringLiteral("it has %1 hard links, and saving would split them into "
                                                       "separate files. Save it under another name with Save As, "
                                                       "or remove its other links first.")
                                            .arg(target.info.st_nlink));
            return false;
        }
        // A rename needs write permission on the folder, not on the file, so without this test a
        // read-only file would be replaced.
        if (access(target.file.constData(), W_OK) != 0) {
            message = cannot_save(path, errno);
            return false;
        }
    } else if (errno != ENOENT) {
        message = cannot_save(path, errno);
        return false;
    }
    // Creating and renaming names in a folder takes both write and search permission.
    if (access(target.folder.constData(), W_OK | X_OK) != 0) {
        message = errno == EACCES || errno == EPERM ? FolderNotWritableMessage(path, target.folder)
                                                    : cannot_save(path, errno);
        return false;
    }
    return true;
}

bool ReplaceFile(const QString& path, const SaveTarget& target, std::string_view text, FileIdentity& written,
                 QString& message) {
    remove_leftovers(target);
    TemporaryFile file;
    bool exists = false;
    // The order matters: the text must be on the disk before the rename, or a crash could leave
    // the new name on an incomplete file. With `replace` true `exists` stays false, so each
    // failure here comes with a message.
    if (!WriteTemporary(path, target, text, file, message) || !FinishTemporary(file, message) ||
        !CommitTemporary(file, true, exists, message))
        return false;
    SyncFolder(target.folder);
    // The status was taken before the rename, which changes neither inode nor modification time,
    // so it describes the target now.
    written = IdentityOf(target.file, file.info, text);
    return true;
}

void RemoveLeftoversIn(const QByteArray& folder, const std::function<bool(std::string_view name)>& ours) {
    DIR* listing = opendir(folder.constData());
    if (listing == nullptr) return;
    static constexpr std::string_view marker = ".orv-save-";
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        // The shortest candidate has 17 characters: the leading dot, the marker of 10 and the
        // suffix of 6.
        if (name.size() < 1 + marker.size() + suffix_length || name.front() != '.') continue;
        // Measured from the end, so a NAME that itself contains the marker is still split
        // correctly: ".ann.vcf.orv-save-a1b2c3" has a tail of 16 characters and hands "ann.vcf" to
        // `ours`.
        const std::string_view tail = name.substr(name.size() - suffix_length - marker.size());
        if (tail.substr(0, marker.size()) == marker && is_suffix(tail.substr(marker.size())) &&
            ours(name.substr(1, name.size() - 1 - tail.size())))
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

bool WriteTemporary(const QString& path, const SaveTarget& target, std::string_view text, TemporaryFile& file,
                    QString& message) {
    file = TemporaryFile();
    file.path = path;
    file.target = target;
    const QByteArray prefix = target.folder + '/' + temporary_prefix(target.name);
    // A name already taken leads to another random one. Errors that a new name cannot cure end the
    // loop at once.
    for (int attempt = 0; file.fd < 0 && attempt < 100; ++attempt) {
        file.name = prefix + random_suffix();
        // A new book gets 0666 less the umask; an old one's mode follows.
        file.fd = open(file.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.exists ? 0600 : 0666);
        if (file.fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (file.fd < 0) {
        message = errno == EACCES || errno == EPERM ? FolderNotWritableMessage(path, target.folder)
                                                    : cannot_save(path, errno);
        return false;
    }
    if (take_over_attributes(file.fd, target) && write_all(file.fd, text)) return true;
    // The message is built before the discard, whose close and unlink could change errno.
    message = cannot_save(path, errno);
    DiscardTemporary(file);
    return false;
}

bool FinishTemporary(TemporaryFile& file, QString& message) {
    // The status is read after the flush, when all text is written, so ReplaceFile can use it for
    // the identity.
    if (fsync(file.fd) != 0 || fstat(file.fd, &file.info) != 0) {
        message = cannot_save(file.path, errno);
        DiscardTemporary(file);
        return false;
    }
    const int closed = close(file.fd);
    // Cleared even when close failed: the descriptor is gone on Linux, and DiscardTemporary must
    // not close a number that may since belong to another file.
    file.fd = -1;
    if (closed != 0) {
        message = cannot_save(file.path, errno);
        DiscardTemporary(file);
        return false;
    }
    return true;
}

bool CommitTemporary(TemporaryFile& file, bool replace, bool& exists, QString& message) {
    exists = false;
    // rename puts the new file in place of the old in one step. RENAME_NOREPLACE makes the test
    // for an existing target part of the same step, so another writer cannot slip in between.
    const int renamed =
        replace ? rename(file.name.constData(), file.target.file.constData())
                : renameat2(AT_FDCWD, file.name.constData(), AT_FDCWD, file.target.file.constData(), RENAME_NOREPLACE);
    if (renamed == 0) return true;
    // The one failure without a message and without a discard: the caller tells it by `exists` and
    // still owns the temporary file.
    if (!replace && errno == EEXIST) {
        exists = true;
        return false;
    }
    message = cannot_save(file.path, errno);
    DiscardTemporary(file);
    return false;
}

// Clears descriptor and name as it goes, so a second call does nothing.
void DiscardTemporary(TemporaryFile& file) {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
    if (!file.name.isEmpty()) unlink(file.name.constData());
    file.name.clear();
}

// fsync on the file covers its content; its name lives in the folder, which must be flushed
// separately for the rename to outlast a power failure.
void SyncFolder(const QByteArray& folder) {
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The new name is in place; a file system that cannot sync folders does
    // not make the save a failure.
    (void)fsync(fd);
    close(fd);
}

}  // namespace orv::doc
