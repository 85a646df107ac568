// SPDX-License-Identifier: MIT
#pragma once
// Folders and files whose names are bytes that need not be UTF-8, which
// Qt's own file classes cannot list or remove.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "app/files/file_path.h"

namespace orv::test {

using namespace orv::files;

// Every name in the folder, sorted, as the system stores it.
inline QList<QByteArray> Entries(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = opendir(folder.constData())) {
        while (const dirent* entry = readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline void RemoveTree(const QByteArray& path) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0) return;
    if (S_ISDIR(info.st_mode)) {
        for (const QByteArray& name : Entries(path)) RemoveTree(path + '/' + name);
        rmdir(path.constData());
    } else {
        unlink(path.constData());
    }
}

// A temporary folder that also removes names Qt cannot spell.
class Folder {
public:
    ~Folder() { RemoveTree(QFile::encodeName(m_dir.path())); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A name in the folder, as bytes: the QString keeps bytes that are not UTF-8.
    QString Named(const QByteArray& name) const { return PathFromBytes(QFile::encodeName(m_dir.path()) + '/' + name); }
    QList<QByteArray> Entries() const { return orv::test::Entries(QFile::encodeName(m_dir.path())); }

private:
    QTemporaryDir m_dir;
};

}  // namespace orv::test
