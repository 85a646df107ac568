#include "app/document/book_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <string_view>

#include "app/document/file_path.h"
#include "app/document/file_save.h"
#include "app/document/text_codec.h"

namespace orv::doc {

namespace {

// A lock file without an owner is a writer's that was killed between making
// the file and writing its pid into it; a live owner's lock is kept by flock.
constexpr int ownerless_stale_ms = 3000;

// QLockFile removes a stale lock under a second lock, "<lock>.rmlock". A
// writer killed in that moment leaves it behind, and every later writer
// would wait 30 s for it to age. It is abandoned when nobody holds it (its
// owner keeps a flock on it) and it is older than a writer ever takes.
void remove_abandoned_removal_lock(const QString& lock_path) {
    const QByteArray name = QFile::encodeName(lock_path + QStringLiteral(".rmlock"));
    const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat info {};
    const bool old = fstat(fd, &info) == 0 && std::time(nullptr) - info.st_mtime > ownerless_stale_ms / 1000;
    if (old && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(name.constData());
    close(fd);
}

// Whether a QString exists that Qt turns back into exactly these bytes.
bool qt_can_spell(const QByteArray& bytes) { return QFile::encodeName(QFile::decodeName(bytes)) == bytes; }

}  // namespace

BookLock::BookLock() = default;

BookLock::~BookLock() { Release(); }

bool BookLock::Acquire(const QString& path, const QByteArray& file, int wait_ms, QString& message) {
    Release();
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : file.left(slash);
    const QByteArray lock_name = file.mid(slash + 1) + ".lock";
    QString folder_name;
    if (qt_can_spell(folder)) {
        folder_name = QFile::decodeName(folder);
    } else {
        m_folder = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0) {
            message = QStringLiteral("Cannot save %1: %2").arg(DisplayPath(path), qt_error_string(errno));
            return false;
        }
        folder_name = QStringLiteral("/proc/self/fd/") + QString::number(m_folder);
    }
    // Every writer spells a name that Qt cannot as the view shows it, so all
    // of them meet at the same lock.
    const QString name = qt_can_spell(lock_name)
                             ? QFile::decodeName(lock_name)
                             : BytesToDisplay(std::string_view(lock_name.constData(), std::size_t(lock_name.size())));
    m_lock = std::make_unique<QLockFile>(folder_name + QLatin1Char('/') + name);
    m_lock->setStaleLockTime(ownerless_stale_ms);

    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_lock->tryLock(0)) {
            m_file = file;
            return true;
        }
        if (m_lock->error() == QLockFile::PermissionError) {
            message = FolderNotWritableMessage(path, folder);
            Release();
            return false;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            message = QStringLiteral("Cannot save %1: the lock file %2 cannot be made")
                          .arg(DisplayPath(path), DisplayPath(PathFromBytes(file + ".lock")));
            Release();
            return false;
        }
        remove_abandoned_removal_lock(m_lock->fileName());
        if (waited.elapsed() >= wait_ms) break;
        // Short naps, unevenly, so that many waiting writers do not keep meeting.
        usleep(static_cast<useconds_t>(5000 + QRandomGenerator::global()->bounded(20000)));
    }
    qint64 pid = 0;
    QString host, application;
    message = m_lock->getLockInfo(&pid, &host, &application) && pid > 0
                  ? QStringLiteral("%1 is being changed by another program (pid %2)")
                        .arg(DisplayPath(path), QString::number(pid))
                  : QStringLiteral("%1 is being changed by another program").arg(DisplayPath(path));
    Release();
    return false;
}

bool BookLock::Covers(const QByteArray& file) const { return m_lock != nullptr && m_file == file; }

void BookLock::Release() {
    m_lock.reset();  // unlocks, which removes the lock file
    if (m_folder >= 0) close(m_folder);
    m_folder = -1;
    m_file.clear();
}

}  // namespace orv::doc
