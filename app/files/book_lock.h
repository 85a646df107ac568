// SPDX-License-Identifier: MIT
#pragma once
// The advisory lock every writer of a book takes: a file named like the book
// with ".lock" added, beside it (symlinks followed, so all names of a book
// meet at one lock). Writers of this program serialise on it; readers need
// none, since a save replaces the file in one step. The lock file holds its
// writer's pid in the layout of QLockFile ("PID\nNAME\nHOST\n") and its
// writer keeps a flock on it, as QLockFile does, so the two take turns.
//
// The lock of a writer that died (killed, crashed) is taken over: nobody
// holds its flock, and its process is gone or it is older than a few
// seconds (a writer killed while it made the lock). A live writer's lock is
// never taken, whatever its age.
//
// In a folder others may write to (/tmp), a lock file may be planted: a
// pipe, a link, a file of another user. It is only ever opened without
// following a link and without waiting, and only a regular file of this
// user is taken over; anything else fails the save within the wait, with a
// message that names the lock file.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace orv::files {

class BookLock {
public:
    BookLock();
    ~BookLock();
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

    // Takes the lock of `file` (a SaveTarget's file), waiting up to
    // `wait_ms` for another writer. False and the message, which names
    // `path`, when another program keeps it ("<path> is being changed by
    // another program (pid N)"), when the lock file is not one this program
    // can take, or when it cannot be made.
    bool Acquire(const QString& path, const QByteArray& file, int wait_ms, QString& message);
    // Whether this object holds the lock of `file`.
    bool Covers(const QByteArray& file) const;
    void Release();

    // The name of the lock file of a file named `name`: "NAME.lock", or for a
    // name too long for that, its first bytes, "~", a hash of the whole name
    // and ".lock".
    static QByteArray LockName(const QByteArray& name);

private:
    QByteArray m_file;
    QByteArray m_lockName;
    int m_folder = -1;  // the lock file is reached through its folder
    int m_fd = -1;      // of the lock file, with the flock on it
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace orv::files
