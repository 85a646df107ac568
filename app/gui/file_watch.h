// SPDX-License-Identifier: MIT
#pragma once
// Tells the program when the document's file may have changed on disk:
// the file and its folder are watched, and return to the window counts as
// well, so that a change made while nothing watched (a file system without
// notifications, a name Qt cannot spell) is noticed too. What changed, if
// anything, is for the document to tell (CAppDoc::CheckDisk).

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace orv::gui {

class CFileWatch : public QObject {
    Q_OBJECT

public:
    // Reports on behalf of `window`, and is owned by it.
    explicit CFileWatch(QWidget* window);
    ~CFileWatch() override;

    // Watches the file at `path` from now on (empty: none); also after a
    // save, which replaces the file and so ends the watch of the old one.
    void Watch(const QString& path);
    // What is watched, as Qt names it (a folder Qt cannot spell is named
    // through /proc/self/fd).
    QStringList WatchedPaths() const;
    // While held (another part of the program is writing the file and
    // takes up what it wrote when done), no check is wanted; one that came
    // due meanwhile is wanted when the hold ends.
    void Hold(bool held);

signals:
    // The window became active again, or, while it is active, the file or
    // its folder changed: time to compare the file with the document.
    void checkWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnChanged();
    void OnSettled();
    void Want();
    void Rewatch();
    void CloseFolder();

    QWidget* m_window;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;  // a writer's several steps (lock, temporary file, rename) become one report
    QString m_path;
    int m_folderFd = -1;
    bool m_held = false;
    bool m_due = false;  // a check came due while held
};

// What a name points at now, to tell one version of a file from the next
// without reading it. For a folder (a vdir book) the version is that of its
// cards: the lock and index files beside them come and go with every writer
// and sync, and are no new version of the book.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    quint64 cards = 0;  // of a folder: its visible files' names, sizes, inodes and times
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

}  // namespace orv::gui
