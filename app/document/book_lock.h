#pragma once
// The advisory lock every writer of a book takes: a QLockFile named like
// the book with ".lock" added, beside it (symlinks followed, so all names
// of a book meet at one lock). Writers of this program serialise on it;
// readers need none, since a save replaces the file in one step. The lock
// of a writer that died (killed, crashed) is taken over: its process is
// gone, or the file holds no owner and is older than a few seconds (a
// writer killed while it made the lock). A live writer's lock is never
// taken, whatever its age: Qt keeps it locked with flock as well.

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

namespace orv::doc {

class BookLock {
public:
    BookLock();
    ~BookLock();
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

    // Takes the lock of `file` (a SaveTarget's file), waiting up to
    // `wait_ms` for another writer. False and the message, which names
    // `path`, when another program keeps it ("<path> is being changed by
    // another program (pid N)") or it cannot be made.
    bool Acquire(const QString& path, const QByteArray& file, int wait_ms, QString& message);
    // Whether this object holds the lock of `file`.
    bool Covers(const QByteArray& file) const;
    void Release();

private:
    QByteArray m_file;
    int m_folder = -1;  // keeps the folder's name valid for a folder whose name Qt cannot spell
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace orv::doc
