// SPDX-License-Identifier: MIT
#include "app/files/book_lock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>

#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "app/files/text_codec.h"

namespace orv::files {

namespace {

// A lock file nobody holds a flock on is a dead writer's once it is this old
// (a writer flocks the file the moment it has made it).
constexpr std::int64_t stale_ms = 3000;
// Longer than any lock file this program or QLockFile writes.
constexpr std::size_t longest_info = 1024;
constexpr qsizetype longest_name = 255;
constexpr qsizetype kept_of_long_name = 200;

QString host_name() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return QString();
    return QString::fromUtf8(name);
}

std::int64_t age_ms(const struct stat& info) {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return (std::int64_t(now.tv_sec) - std::int64_t(info.st_mtim.tv_sec)) * 1000 +
           (std::int64_t(now.tv_nsec) - std::int64_t(info.st_mtim.tv_nsec)) / 1000000;
}

bool same_file(int folder, const QByteArray& name, const struct stat& known) {
    struct stat now {};
    return fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == known.st_dev &&
           now.st_ino == known.st_ino;
}

QString kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return QCoreApplication::translate("FileAccess", "a pipe (FIFO)");
    if (S_ISDIR(mode)) return QCoreApplication::translate("FileAccess", "a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("FileAccess", "a device");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("FileAccess", "a socket");
    return QCoreApplication::translate("FileAccess", "not a regular file");
}

// What stands at the lock's name while another lock file is there.
struct Look {
    enum Kind {
        Gone,     // nothing any more: try again
        Removed,  // a dead writer's lock, now removed: try again
        Live,     // a writer of this user holds it
        Foreign,  // another user's file
        Planted,  // no lock file at all: a link, a pipe, a device
        Failed,   // cannot be looked at
    };
    Kind kind = Gone;
    qint64 pid = 0;
    uid_t owner = 0;
    QString what;  // Planted: what it is; Failed: why
};

// The pid in the first line of a lock file, and whether the third line
// names another host (whose pids say nothing here).
qint64 pid_in(const std::string& info, bool& other_host) {
    const std::size_t first = info.find('\n');
    const std::size_t second = first == std::string::npos ? first : info.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : info.find('\n', second + 1);
    other_host =
        third != std::string::npos && QString::fromUtf8(info.substr(second + 1, third - second - 1)) != host_name();
    qint64 pid = 0;
    for (std::size_t i = 0; i < info.size() && i < first && i < 10; ++i) {
        if (info[i] < '0' || info[i] > '9') return 0;
        pid = pid * 10 + (info[i] - '0');
    }
    return pid;
}

// Looks at the lock file `name` of the folder, never following a link and
// never waiting (a pipe opened to read without O_NONBLOCK would wait for a
// writer), and removes it when its writer is dead.
Look look_at(int folder, const QByteArray& name) {
    Look look;
    int fd = -1;
    do {
        fd = openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        if (error == ENOENT) return look;
        if (error == ELOOP) {
            look.kind = Look::Planted;
            look.what = QCoreApplication::translate("FileAccess", "a symbolic link");
        } else if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_uid != geteuid()) {
            look.kind = Look::Foreign;
            look.owner = info.st_uid;
        } else {
            look.kind = Look::Failed;
            look.what = qt_error_string(error);
        }
        return look;
    }
    const FileDescriptor file(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        look.kind = Look::Failed;
        look.what = qt_error_string(errno);
        return look;
    }
    if (!S_ISREG(info.st_mode)) {
        look.kind = Look::Planted;
        look.what = kind_of(info.st_mode);
        return look;
    }
    if (info.st_uid != geteuid()) {
        look.kind = Look::Foreign;
        look.owner = info.st_uid;
        return look;
    }
    std::string text(longest_info, '\0');
    ssize_t got = -1;
    do got = pread(fd, text.data(), text.size(), 0);
    while (got < 0 && errno == EINTR);
    text.resize(got > 0 ? std::size_t(got) : 0);
    bool other_host = false;
    look.kind = Look::Live;
    look.pid = pid_in(text, other_host);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return look;  // held by its writer
    const bool dead = look.pid > 0 && !other_host && kill(pid_t(look.pid), 0) != 0 && errno == ESRCH;
    if (!dead && age_ms(info) < stale_ms) return look;  // being made right now
    // Only the holder of the flock removes a lock file, and only the one it
    // looked at, so two writers never remove a third one's new lock.
    if (same_file(folder, name, info)) unlinkat(folder, name.constData(), 0);
    look.kind = Look::Removed;
    return look;
}

// QLockFile removed a stale lock under a second lock, "<lock>.rmlock"; a
// writer killed in that moment left it behind. It goes when it is an old
// regular file of this user that nobody holds.
void remove_abandoned_removal_lock(int folder, const QByteArray& lock) {
    const QByteArray name = lock + ".rmlock";
    const int fd = openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    const FileDescriptor file(fd);
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && age_ms(info) > stale_ms &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && same_file(folder, name, info))
        unlinkat(folder, name.constData(), 0);
}

bool write_all(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

BookLock::BookLock() = default;

BookLock::~BookLock() { Release(); }

QByteArray BookLock::LockName(const QByteArray& name) {
    static constexpr char suffix[] = ".lock";
    if (name.size() + qsizetype(sizeof suffix - 1) <= longest_name) return name + suffix;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same in every build
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return name.left(kept_of_long_name) + '~' + QByteArray::number(qulonglong(hash), 16).rightJustified(16, '0') +
           suffix;
}

bool BookLock::Acquire(const QString& path, const QByteArray& file, int wait_ms, QString& message) {
    Release();
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : file.left(slash);
    const QByteArray lock = LockName(file.mid(slash + 1));
    const QString lock_shown = DisplayPath(PathFromBytes(folder + '/' + lock));
    do {
        m_folder = open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    } while (m_folder < 0 && errno == EINTR);
    if (m_folder < 0) {
        message = QCoreApplication::translate("FileAccess", "Cannot save %1: %2")
                      .arg(DisplayPath(path), qt_error_string(errno));
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    Look last;
    for (;;) {
        const int fd =
            openat(m_folder, lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Another writer looking at the new file holds its flock for a moment.
            bool locked = false;
            while (!(locked = flock(fd, LOCK_EX | LOCK_NB) == 0) && waited.elapsed() < wait_ms) usleep(1000);
            struct stat info {};
            const QByteArray text = QByteArray::number(qint64(getpid())) + "\norv\n" + host_name().toUtf8() + '\n';
            if (locked && fstat(fd, &info) == 0 && write_all(fd, text)) {
                m_fd = fd;
                m_device = info.st_dev;
                m_inode = info.st_ino;
                m_lockName = lock;
                m_file = file;
                remove_abandoned_removal_lock(m_folder, lock);
                return true;
            }
            const int error = errno;
            if (fstat(fd, &info) == 0 && same_file(m_folder, lock, info)) unlinkat(m_folder, lock.constData(), 0);
            close(fd);
            message = QCoreApplication::translate("FileAccess", "Cannot save %1: the lock file %2 cannot be made: %3")
                          .arg(DisplayPath(path), lock_shown, qt_error_string(locked ? error : EWOULDBLOCK));
            Release();
            return false;
        }
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            message = FolderNotWritableMessage(path, folder);
            Release();
            return false;
        }
        if (errno != EEXIST && errno != EINTR) {
            message = QCoreApplication::translate("FileAccess", "Cannot save %1: the lock file %2 cannot be made: %3")
                          .arg(DisplayPath(path), lock_shown, qt_error_string(errno));
            Release();
            return false;
        }
        const Look look = look_at(m_folder, lock);
        if (look.kind == Look::Planted) {
            message = QCoreApplication::translate(
                          "FileAccess",
                          "Cannot save %1: the lock file %2 is %3, not a lock of this program; remove "
                          "it if no program is saving %1")
                          .arg(DisplayPath(path), lock_shown, look.what);
            Release();
            return false;
        }
        if (look.kind != Look::Gone && look.kind != Look::Removed) last = look;
        if (waited.elapsed() >= wait_ms) break;
        if (look.kind == Look::Gone || look.kind == Look::Removed) continue;
        // Short naps, unevenly, so that many waiting writers do not keep meeting.
        usleep(static_cast<useconds_t>(5000 + QRandomGenerator::global()->bounded(20000)));
    }
    switch (last.kind) {
        case Look::Foreign:
            message = QCoreApplication::translate(
                          "FileAccess",
                          "Cannot save %1: the lock file %2 belongs to another user (uid %3), and only "
                          "a lock of your own is taken over")
                          .arg(DisplayPath(path), lock_shown, QString::number(last.owner));
            break;
        case Look::Failed:
            message = QCoreApplication::translate("FileAccess", "Cannot save %1: the lock file %2 cannot be read: %3")
                          .arg(DisplayPath(path), lock_shown, last.what);
            break;
        default:
            message = last.pid > 0
                          ? QCoreApplication::translate("FileAccess", "%1 is being changed by another program (pid %2)")
                                .arg(DisplayPath(path), QString::number(last.pid))
                          : QCoreApplication::translate("FileAccess", "%1 is being changed by another program")
                                .arg(DisplayPath(path));
    }
    Release();
    return false;
}

bool BookLock::Covers(const QByteArray& file) const { return m_fd >= 0 && m_file == file; }

void BookLock::Release() {
    if (m_fd >= 0) {
        struct stat ours {};
        ours.st_dev = m_device;
        ours.st_ino = m_inode;
        // Removed while the flock is held, so nobody takes it for a dead writer's.
        if (same_file(m_folder, m_lockName, ours)) unlinkat(m_folder, m_lockName.constData(), 0);
        close(m_fd);
    }
    m_fd = -1;
    if (m_folder >= 0) close(m_folder);
    m_folder = -1;
    m_file.clear();
    m_lockName.clear();
}

}  // namespace orv::files
