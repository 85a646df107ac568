// SPDX-License-Identifier: MIT
#include "app/gui/file_watch.h"

#include "app/files/file_identity.h"
#include "app/files/file_path.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHashFunctions>
#include <QWidget>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace orv::files;

namespace orv::gui {

namespace {

constexpr int kSettleMs = 150;
constexpr int kRetryMs = 500;

// The name as QFileSystemWatcher passes it to the system, when that gives
// back exactly these bytes.
bool QtSpells(const QByteArray& bytes, QString& name) {
    name = QFile::decodeName(bytes);
    return QFile::encodeName(name) == bytes;
}

}  // namespace

CFileWatch::CFileWatch(QWidget* window) : QObject(window), m_window(window) {
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &CFileWatch::OnSettled);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CFileWatch::OnChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileWatch::OnChanged);
    window->installEventFilter(this);
}

CFileWatch::~CFileWatch() { CloseFolder(); }

void CFileWatch::Watch(const QString& path) {
    m_path = path;
    Rewatch();
}

QStringList CFileWatch::WatchedPaths() const { return m_watcher.files() + m_watcher.directories(); }

void CFileWatch::Hold(bool held) {
    m_held = held;
    if (held || !m_due) return;
    m_due = false;
    // As a change does: not over a dialog, and on return to the window.
    OnChanged();
}

bool CFileWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        // After the activation is done: a question asked from inside it
        // would come before the window is drawn active.
        QTimer::singleShot(0, this, &CFileWatch::Want);
    return QObject::eventFilter(watched, event);
}

void CFileWatch::OnChanged() {
    if (!m_settle.isActive()) m_settle.start(kSettleMs);
}

void CFileWatch::OnSettled() {
    // A rename over the file ends the watch of the old one: watch what the
    // name means now.
    Rewatch();
    if (!m_window->isActiveWindow()) return;  // return to the window will ask
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_settle.start(kRetryMs);  // not over a dialog or an open menu
        return;
    }
    Want();
}

void CFileWatch::Want() {
    if (m_held)
        m_due = true;
    else
        emit checkWanted();
}

void CFileWatch::Rewatch() {
    const QStringList watched = WatchedPaths();
    if (!watched.isEmpty()) m_watcher.removePaths(watched);
    CloseFolder();
    if (m_path.isEmpty()) return;

    const QByteArray file = FollowSymlinks(m_path);
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : file.left(slash);
    QString name;
    // A folder is a vdir book: it sees its cards replaced, added and removed.
    const FileKind kind = KindOfFile(PathFromBytes(file));
    if ((kind == FileKind::Regular || kind == FileKind::Folder) && QtSpells(file, name)) m_watcher.addPath(name);
    // The folder sees the file replaced, removed and made again, also when
    // the file's own name cannot be watched.
    if (!QtSpells(folder, name)) {
        m_folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folderFd < 0) return;
        name = QStringLiteral("/proc/self/fd/%1").arg(m_folderFd);
    }
    if (KindOfFile(name) == FileKind::Folder) m_watcher.addPath(name);
}

void CFileWatch::CloseFolder() {
    if (m_folderFd >= 0) close(m_folderFd);
    m_folderFd = -1;
}

FileStamp StampOf(const QString& path) {
    FileStamp stamp;
    struct stat info {};
    if (stat(PathToBytes(path).constData(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    if (!S_ISDIR(info.st_mode)) {
        stamp.size = qint64(info.st_size);
        stamp.modified_ns = ModifiedNanoseconds(info);
        return stamp;
    }
    DIR* folder = opendir(PathToBytes(path).constData());
    if (folder == nullptr) return stamp;
    std::vector<size_t> entries;  // in the system's order, sorted below
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        struct stat card {};
        if (fstatat(dirfd(folder), entry->d_name, &card, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back(qHashMulti(0, QByteArrayView(entry->d_name), qint64(card.st_size), quint64(card.st_ino),
                                     ModifiedNanoseconds(card)));
    }
    closedir(folder);
    std::sort(entries.begin(), entries.end());
    stamp.size = qint64(entries.size());
    stamp.cards = qHashRange(entries.begin(), entries.end());
    return stamp;
}

}  // namespace orv::gui
