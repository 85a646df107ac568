#pragma once
// Replacing a book file in one step: the new text is written and flushed to
// a temporary file beside it, which then takes the old file's owner, group
// and mode and is renamed over it. Readers and a crash at any moment see the
// complete old or the complete new text.
//
// A file with more than one hard link is not saved: a rename would cut its
// other names off (they would keep the old text), and writing in place
// would let those names show a half-written book during the write and
// after a crash, and would let two writers through different names (whose
// locks differ) mix their texts. The message says to use Save As or remove
// the other links.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <string_view>

#include "app/document/file_identity.h"

struct SaveTarget {
    QByteArray file;    // symlinks followed (FollowSymlinks)
    QByteArray folder;  // the folder of `file`, where the temporary file goes
    QByteArray name;    // the last part of `file`
    bool exists = false;
    struct stat info {};  // of the existing file
};

// Finds the file a save at `path` replaces and checks that it can be
// replaced: a regular file (or none yet) with one link, writable, in a
// writable folder. Otherwise false and the message, which names `path`.
bool FindSaveTarget(const QString& path, SaveTarget& target, QString& message);

// Replaces the target with `text`. The caller holds the book's lock, so
// temporary files another writer of this program left behind (killed while
// saving) are removed first. On success `written` is the new file's
// identity; on failure the old file is as it was and `message` says why.
bool ReplaceFile(const QString& path, const SaveTarget& target, std::string_view text, FileIdentity& written,
                 QString& message);

// "Cannot save <path>: the folder <folder> is not writable, ..."
QString FolderNotWritableMessage(const QString& path, const QByteArray& folder);
