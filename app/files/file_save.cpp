// SPDX-License-Identifier: MIT
#include "app/files/file_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/files/file_path.h"

namespace orv::files {

namespace {

// Earlier versions named a temporary file ".NAME.orv-save-XXXXXX".
constexpr int earlier_suffix_length = 6;
// Part of every temporary name, of today's form and of the earlier one. RemoveLeftoversIn finds
// leftovers by it, so with another text here the files that older runs left would stay.
constexpr std::string_view marker = ".orv-save-";
// Used both to make names and to recognise them. Today's names have 10 + 16 + 1 + 8 = 35 bytes
// however long the book's name is, so a book whose name is as long as the file system allows can
// still be saved.
constexpr int random_length = 8;
constexpr int hash_length = 16;

QString cannot_save(const QString& path, const QString& reason) {
    // Both values go into one call of arg, so a "%2" inside a file name is not taken for the place
    // of the reason.
    return QCoreApplication::translate("FileAccess", "Cannot save %1: %2").arg(DisplayPath(path), reason);
}

QString cannot_save(const QString& path, int code) { return cannot_save(path, qt_error_string(code)); }

QString not_regular(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("FileAccess", "it is a folder");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QCoreApplication::translate("FileAccess", "it is a device, not a regular file");
    if (S_ISFIFO(info.st_mode))
        return QCoreApplication::translate("FileAccess", "it is a pipe (FIFO), not a regular file");
    return QCoreApplication::translate("FileAccess", "it is not a regular file");
}

bool is_lower_alphanumeric(std::string_view text, std::size_t length) {
    // The exact length matters: a longer name that merely begins like a temporary one is not a
    // leftover.
    if (text.size() != length) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// ".orv-save-HASH-": the same for every writer under the lock of `owner`.
QByteArray temporary_prefix(const QByteArray& owner) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same in every build
    // The product wraps at 64 bits, as FNV-1a expects. The cast keeps a byte above 0x7F from being
    // sign-extended and flipping the upper bits.
    for (const char c : owner) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static const char digits[] = "0123456789abcdef";
    QByteArray prefix(marker.data(), qsizetype(marker.size()));
    // From the highest four bits down, leading zeros included, so the prefix has the same length
    // for every owner.
    for (int shift = 60; shift >= 0; shift -= 4) prefix += digits[(hash >> shift) & 0xF];
    return prefix + '-';
}

QByteArray random_suffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(random_length, 'x');
    // The bound is the number of letters above, 26 + 10. Each of them must pass
    // is_lower_alphanumeric, or leftovers would not be recognised.
    for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(36)];
    return suffix;
}

bool write_all(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // At most 1 GiB a call, as the system may cap a larger write. A short write is no error:
        // the loop goes on from where it ended.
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
    // A new book keeps the mode it was created with.
    if (!target.exists) return true;
    const struct stat& old = target.info;
    // Failing both, the new file keeps this process's owner and group.
    [[maybe_unused]] const bool owned =
        fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
    return fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

QString FolderNotWritableMessage(const QString& path, const QByteArray& folder) {
    // The folder is cleaned for display only, since a followed link can leave a "/a/../c" in it.
    return cannot_save(
        path, QCoreApplication::translate("FileAccess",
                                          "the folder %1 is not writable, and a save writes the new file there "
                                          "before it replaces the old one. Save As can save it in another folder.")
                  .arg(DisplayPath(QDir::cleanPath(PathFromBytes(folder)))));
}

// Decides what a save will write to and refuses what it could not replace faithfully. On success
// `exists` tells whether `info` describes an old file whose owner and mode the new one takes over.
// On failure `message` is set and `target` may be half filled, so it must not be used.
bool FindSaveTarget(const QString& path, SaveTarget& target, QString& message, LinkAtEnd links, FolderCheck folder) {
    target = SaveTarget();
    if (links == LinkAtEnd::Follow) {
        const WritePlace place = FollowSymlinksToWrite(path);
        if (place.error == WritePlace::SharedLinkRefused) {
            message = cannot_save(
                path, QCoreApplication::translate("FileAccess",
                                                  "it is a symbolic link that another user made in a shared "
                                                  "folder, and a save does not follow such a link"));
            return false;
        }
        if (place.error != 0) {
            message = cannot_save(path, place.error);
            return false;
        }
        target.file = place.file;
    } else {
        // The path is only cleaned here, so a link at its end stays the name that is replaced.
        target.file = PathToBytes(AbsolutePath(path));
    }
    // The path is absolute, so there is a slash: "/a/book" gives "/a" and "book", "/book" gives
    // "/" and "book". A path that ends in a slash has no name left and is refused as a folder.
    const qsizetype slash = target.file.lastIndexOf('/');
    target.folder = slash == 0 ? QByteArray("/") : target.file.left(slash);
    target.name = target.file.mid(slash + 1);
    if (target.name.isEmpty()) {
        message = cannot_save(path, QCoreApplication::translate("FileAccess", "it is a folder"));
        return false;
    }
    // The link itself is looked at: with Follow the walk is already done, with Replace a link must
    // be recognised as one.
    const bool found = lstat(target.file.constData(), &target.info) == 0;
    // A link that is replaced is no file whose owner and mode the new one keeps.
    if (found && links == LinkAtEnd::Replace && S_ISLNK(target.info.st_mode)) {
        // `exists` stays false, so the new file gets the mode of a new book and nothing from the
        // link.
        target.info = {};
    } else if (found) {
        target.exists = true;
        if (!S_ISREG(target.info.st_mode)) {
            message = cannot_save(path, not_regular(target.info));
            return false;
        }
        // A rename puts a new file under this one name, while the other links would keep the old
        // bytes.
        if (target.info.st_nlink > 1) {
            message = cannot_save(
                path, QCoreApplication::translate("FileAccess",
                                                  "it has %1 hard links, and saving would split them into "
                                                  "separate files. Save it under another name with Save As, "
                                                  "or remove its other links first.")
                          .arg(target.info.st_nlink));
            return false;
        }
        // A rename asks for rights to the folder, not to the file it replaces. Without this test a
        // read-only book would be overwritten.
        if (access(target.file.constData(), W_OK) != 0) {
            message = cannot_save(path, errno);
            return false;
        }
    } else if (errno != ENOENT) {
        message = cannot_save(path, errno);
        return false;
    }
    // Creating a file takes both write and search permission. Where the caller skips this test,
    // WriteTemporary and WriteUnnamed give the same message once the open is refused.
    if (folder == FolderCheck::Each && access(target.folder.constData(), W_OK | X_OK) != 0) {
        message = errno == EACCES || errno == EPERM ? FolderNotWritableMessage(path, target.folder)
                                                    : cannot_save(path, errno);
        return false;
    }
    return true;
}

// Writes a temporary file beside the book, flushes it and renames it over the book, so a reader
// finds the old text or the new, never a part. The caller must hold the book's lock: the sweep at
// the start cannot tell a leftover from a temporary file that another writer is still filling.
bool ReplaceFile(const QString& path, const SaveTarget& target, std::string_view text, FileIdentity& written,
                 QString& message) {
    const std::string_view name(target.name.constData(), std::size_t(target.name.size()));
    RemoveLeftoversIn(target.folder, target.name, [name](std::string_view earlier) { return earlier == name; });
    TemporaryFile file;
    bool exists = false;
    // Each step runs only when the one before succeeded, and one that fails has already set the
    // message and removed the temporary file. The old book is untouched until the rename.
    if (!WriteTemporary(path, target, target.name, text, file, message) || !FinishTemporary(file, message) ||
        !CommitTemporary(file, true, exists, message))
        return false;
    // After the rename, since it is the new entry in the folder that must reach the disk.
    SyncFolder(target.folder);
    // The status was taken before the rename, which changes neither inode nor modification time,
    // so SameStatus will match the saved book without reading it.
    written = IdentityOf(target.file, file.info, text);
    return true;
}

// Deletes the temporary files of writers that died, in both forms of name. Today's form is matched
// by the owner's hash; the earlier form holds the book's name, which `earlier` accepts or refuses.
void RemoveLeftoversIn(const QByteArray& folder, const QByteArray& owner,
                       const std::function<bool(std::string_view name)>& earlier) {
    DIR* listing = opendir(folder.constData());
    if (listing == nullptr) return;  // a folder that cannot be listed still takes the new file
    const QByteArray prefix = temporary_prefix(owner);
    const std::string_view ours(prefix.constData(), std::size_t(prefix.size()));
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name(entry->d_name);
        // A name shorter than the prefix gives an empty tail through std::min; substr would throw
        // for a start past the end.
        bool leftover = name.substr(0, ours.size()) == ours &&
                        is_lower_alphanumeric(name.substr(std::min(name.size(), ours.size())), random_length);
        // At least 1 + 10 + 6 = 17 bytes, so the subtractions below cannot wrap. In
        // ".book.orv-save-a1b2c3" the tail is the last 16 bytes, and the 4 between the dot and the
        // tail, "book", go to `earlier`.
        if (!leftover && name.size() >= 1 + marker.size() + earlier_suffix_length && name.front() == '.') {
            const std::string_view tail = name.substr(name.size() - earlier_suffix_length - marker.size());
            leftover = tail.substr(0, marker.size()) == marker &&
                       is_lower_alphanumeric(tail.substr(marker.size()), earlier_suffix_length) &&
                       earlier(name.substr(1, name.size() - 1 - tail.size()));
        }
        // Reached through the open listing, so the file goes from the folder that was read even if
        // its path now means another. A failure is ignored: a leftover does not stop a save.
        if (leftover) unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

// On success the file is complete but neither flushed nor closed, which FinishTemporary does next.
// On failure nothing is left behind.
bool WriteTemporary(const QString& path, const SaveTarget& target, const QByteArray& owner, std::string_view text,
                    TemporaryFile& file, QString& message) {
    file = TemporaryFile();
    file.path = path;
    file.target = target;
    // In the target's own folder, because a rename cannot cross file systems.
    const QByteArray prefix = target.folder + '/' + temporary_prefix(owner);
    for (int attempt = 0; file.fd < 0 && attempt < 100; ++attempt) {
        file.name = prefix + random_suffix();
        // A new book gets 0666 less the umask; an old one's mode follows.
        file.fd = open(file.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.exists ? 0600 : 0666);
        // A name already taken calls for a new random one, an interrupted open for another try.
        // Any other error would come back each time, and its errno is kept for the message.
        if (file.fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (file.fd < 0) {
        message = errno == EACCES || errno == EPERM ? FolderNotWritableMessage(path, target.folder)
                                                    : cannot_save(path, errno);
        return false;
    }
    // Attributes come first, so a file that cannot take the old mode fails before any text is
    // written to it.
    if (take_over_attributes(file.fd, target) && write_all(file.fd, text)) return true;
    // The message is made before the discard, whose close and unlink may change errno.
    message = cannot_save(path, errno);
    DiscardTemporary(file);
    return false;
}

bool FinishTemporary(TemporaryFile& file, QString& message) {
    // Flushed before it gets the book's name; otherwise a power cut after the rename could leave
    // the book empty or cut short. The status is read after the last write, so it has the final
    // size and time.
    if (fsync(file.fd) != 0 || fstat(file.fd, &file.info) != 0) {
        message = cannot_save(file.path, errno);
        DiscardTemporary(file);
        return false;
    }
    const int closed = close(file.fd);
    // Cleared even when close failed: the number may already belong to another file, and
    // DiscardTemporary would close that one.
    file.fd = -1;
    // Some file systems, NFS among them, report a failed write only at close.
    if (closed != 0) {
        message = cannot_save(file.path, errno);
        DiscardTemporary(file);
        return false;
    }
    return true;
}

// Gives the finished file its name. With `replace` an old file goes in the same step; without it a
// name that is taken stays as it is. False with `exists` set leaves the temporary file in place
// and `message` untouched, so the caller can try another name or must discard the file itself.
bool CommitTemporary(TemporaryFile& file, bool replace, bool& exists, QString& message) {
    exists = false;
    const int renamed =
        replace ? rename(file.name.constData(), file.target.file.constData())
                : renameat2(AT_FDCWD, file.name.constData(), AT_FDCWD, file.target.file.constData(), RENAME_NOREPLACE);
    if (renamed == 0) return true;
    if (!replace && errno == EEXIST) {
        exists = true;
        return false;
    }
    message = cannot_save(file.path, errno);
    DiscardTemporary(file);
    return false;
}

// May be called at any stage and more than once, as what is done is cleared. An unnamed file has
// no name to unlink; closing its descriptor is enough to free it.
void DiscardTemporary(TemporaryFile& file) {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
    if (!file.name.isEmpty()) unlink(file.name.constData());
    file.name.clear();
}

void SyncFolder(const QByteArray& folder) {
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder can allow new files and still not be readable, so this is no failure either.
    if (fd < 0) return;
    // The new name is in place; a file system that cannot sync folders does
    // not make the save a failure.
    (void)fsync(fd);
    close(fd);
}

namespace {

// Errors that say the file system has no unnamed files, or that this
// process cannot give one a name.
bool no_unnamed_files(int code) { return code == EOPNOTSUPP || code == EISDIR || code == EINVAL; }

}  // namespace

// Like WriteTemporary, but the file has no name until LinkUnnamed gives it one, so a writer that
// dies leaves nothing to sweep up. It takes no owner or mode from an old file. Next come
// FlushUnnamed, then LinkUnnamed.
bool WriteUnnamed(const QString& path, const SaveTarget& target, std::string_view text, TemporaryFile& file,
                  bool& unsupported, QString& message) {
    file = TemporaryFile();
    file.path = path;
    file.target = target;
    unsupported = false;
    do {
        // O_TMPFILE takes the folder, not a file name, and makes the file in the folder's file
        // system, where it can later be linked. The mode is 0666 less the umask.
        file.fd = open(target.folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (file.fd < 0 && errno == EINTR);
    if (file.fd < 0) {
        // Tells the caller that a named temporary file may still work where an unnamed one does
        // not. The message is set in either case.
        unsupported = no_unnamed_files(errno);
        message = errno == EACCES || errno == EPERM ? FolderNotWritableMessage(path, target.folder)
                                                    : cannot_save(path, errno);
        return false;
    }
    if (write_all(file.fd, text)) return true;
    message = cannot_save(path, errno);
    DiscardTemporary(file);
    return false;
}

bool FlushUnnamed(TemporaryFile& file, QString& message) {
    // Unlike FinishTemporary this keeps the descriptor open: it is all that holds the file, and
    // closing it now would lose the text.
    if (fsync(file.fd) == 0 && fstat(file.fd, &file.info) == 0) return true;
    message = cannot_save(file.path, errno);
    DiscardTemporary(file);
    return false;
}

bool LinkUnnamed(TemporaryFile& file, int folder, bool& exists, bool& unsupported, QString& message) {
    exists = unsupported = false;
    // With AT_FDCWD the whole path is used; otherwise `folder` is an open folder and the bare name
    // is looked up in it.
    const char* name = folder == AT_FDCWD ? file.target.file.constData() : file.target.name.constData();
    // The file's own descriptor names it where this process may (a
    // privileged one, or a kernel that lets the opener); otherwise its
    // entry in /proc, which any process may link.
    static std::atomic<bool> through_proc{false};
    int linked = -1;
    if (!through_proc.load(std::memory_order_relaxed)) {
        linked = linkat(file.fd, "", folder, name, AT_EMPTY_PATH);
        // Remembered for the whole process, so later files go straight to /proc. ENOENT can also
        // mean that the target's folder is gone; the second attempt then reports that itself.
        if (linked != 0 && (errno == ENOENT || errno == EPERM || errno == EINVAL))
            through_proc.store(true, std::memory_order_relaxed);
    }
    if (through_proc.load(std::memory_order_relaxed)) {
        char proc[64];
        std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", file.fd);
        // The entry in /proc is a symlink, so AT_SYMLINK_FOLLOW is needed to link the file and not
        // the entry.
        linked = linkat(AT_FDCWD, proc, folder, name, AT_SYMLINK_FOLLOW);
    }
    if (linked == 0) {
        // Flushed before it was named: whatever close says, the file is whole.
        (void)close(file.fd);
        file.fd = -1;
        return true;
    }
    // Saved at once, because the access call below may overwrite errno.
    const int code = errno;
    // A link never replaces a file. The descriptor stays open and the text is kept, so the caller
    // can try another name or must discard the file.
    if (code == EEXIST) {
        exists = true;
        return false;
    }
    // No /proc either.
    if (code == ENOENT && through_proc.load(std::memory_order_relaxed) && access("/proc/self/fd", X_OK) != 0)
        unsupported = true;
    message = cannot_save(file.path, code);
    DiscardTemporary(file);
    return false;
}

}  // namespace orv::files
