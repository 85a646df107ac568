// SPDX-License-Identifier: MIT
#pragma once
// File names as the system stores them: bytes, which need not be UTF-8. A
// path held in a QString here keeps valid UTF-8 as its characters and every
// other byte b as the lone surrogate U+DC00 + b, so any name survives the
// trip into a QString and back. Qt's own file classes would replace such
// bytes, so the document layer reaches files through PathToBytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orv::files {

// The name as a QString; PathToBytes gives back exactly these bytes.
QString PathFromBytes(QByteArrayView bytes);
// The bytes the system sees. Lone surrogates other than U+DC80 to U+DCFF
// cannot name a byte and become U+FFFD.
QByteArray PathToBytes(const QString& path);

// The path as messages show it: decoded as the view decodes texts, control
// characters escaped (see MessageText), a line feed as \n and a TAB as \t.
QString DisplayPath(const QString& path);

// The path made absolute from the working folder and cleaned of "." and
// "..", without looking at the file system.
QString AbsolutePath(const QString& path);

// The absolute path with the symlinks of its last part followed (up to 40,
// relative targets from the link's folder), not cleaned; a missing target
// ends the walk at its name. The file a save replaces, and beside which its
// lock goes.
QByteArray FollowSymlinks(const QString& path);

// FollowSymlinks for a file about to be written: only through links the
// system lets this process follow. A link in a folder that is sticky and
// writable by everyone (/tmp) is followed only when this user or the
// folder's owner made it, as the system's protected_symlinks rule has it,
// whether or not that rule is switched on; and the system's own walk of
// `path` must end at the same file. Otherwise `file` is empty and `error`
// an errno, or `SharedLinkRefused` for such a link.
struct WritePlace {
    static constexpr int SharedLinkRefused = -1;
    QByteArray file;
    int error = 0;
};
WritePlace FollowSymlinksToWrite(const QString& path);

enum class FileKind {
    Missing,  // nothing of that name, or a folder on the way is missing
    Regular,
    Folder,
    Pipe,    // a FIFO: reading it blocks until a writer comes and finishes
    Device,  // a character or block device
    Other,   // a socket, or a name that cannot be looked at
};

// What the path names once symlinks are followed. Only looks at the name
// (stat), so it never blocks, not even on a pipe without a writer: the
// desktop program asks before it reads.
FileKind KindOfFile(const QString& path);

}  // namespace orv::files
