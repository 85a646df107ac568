// SPDX-License-Identifier: MIT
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

#include <functional>
#include <string_view>

#include "app/files/file_identity.h"

namespace orv::files {

struct SaveTarget {
    QByteArray file;    // symlinks followed (FollowSymlinksToWrite), or the link itself
    QByteArray folder;  // the folder of `file`, where the temporary file goes
    QByteArray name;    // the last part of `file`
    bool exists = false;
    struct stat info {};  // of the existing file
};

// What a save does with a symlink at the path: a book's link is followed
// (the link stays, its target is replaced), a vdir's card or index that is
// a link is replaced by a regular file in the folder, as vdirsyncer does,
// so nothing is written outside the folder.
enum class LinkAtEnd { Follow, Replace };

// Whether FindSaveTarget checks that the folder is writable: a writer of
// many files of one folder checks it with the first.
enum class FolderCheck { Each, Done };

// Finds the file a save at `path` replaces and checks that it can be
// replaced: a regular file (or none yet) with one link, writable, in a
// writable folder. Otherwise false and the message, which names `path`.
bool FindSaveTarget(const QString& path, SaveTarget& target, QString& message, LinkAtEnd links = LinkAtEnd::Follow,
                    FolderCheck folder = FolderCheck::Each);

// Replaces the target with `text`. The caller holds the book's lock, so
// temporary files another writer of this program left behind (killed while
// saving) are removed first. On success `written` is the new file's
// identity; on failure the old file is as it was and `message` says why.
bool ReplaceFile(const QString& path, const SaveTarget& target, std::string_view text, FileIdentity& written,
                 QString& message);

// "Cannot save <path>: the folder <folder> is not writable, ..."
QString FolderNotWritableMessage(const QString& path, const QByteArray& folder);

// --- The steps of ReplaceFile, for a save that writes many files ----------
// A folder of many files (a vdir) is written file by file through the same
// steps, so that a crash at any moment leaves each file complete, old or
// new. Leftovers are removed once per folder, the temporary files of a batch
// are flushed one after the other before they are renamed (one journal
// commit covers many), and the folder is synchronised once at the end.

// A temporary file being written beside its target.
struct TemporaryFile {
    QString path;  // the target's name, for messages
    SaveTarget target;
    QByteArray name;  // the temporary file
    int fd = -1;
    struct stat info {};  // once Finish has run
};

// A temporary file is named ".orv-save-HASH-XXXXXXXX", short whatever the
// length of the target's name: HASH stands for `owner`, the name of the
// file whose lock its writer holds (the book, or a vdir's index), and
// XXXXXXXX is random.
//
// Removes the temporary files that writers of this program killed while
// saving left in the folder under the lock of `owner`, and those of earlier
// versions (".NAME.orv-save-XXXXXX") for every NAME that `earlier` accepts.
// The caller holds that lock.
void RemoveLeftoversIn(const QByteArray& folder, const QByteArray& owner,
                       const std::function<bool(std::string_view name)>& earlier);

// Creates the temporary file beside the target, gives it the old file's
// owner, group and mode, and writes the text (not yet flushed). `owner` as
// for RemoveLeftoversIn.
bool WriteTemporary(const QString& path, const SaveTarget& target, const QByteArray& owner, std::string_view text,
                    TemporaryFile& file, QString& message);
// Flushes the text to the disk and closes the temporary file.
bool FinishTemporary(TemporaryFile& file, QString& message);
// Renames the finished temporary file to its target. With `replace` false an
// existing target is kept and the result is false with `exists` set (the
// temporary file stays for another try or Discard).
bool CommitTemporary(TemporaryFile& file, bool replace, bool& exists, QString& message);
// Closes and removes a temporary file that will not be committed.
void DiscardTemporary(TemporaryFile& file);
// Flushes the folder's names (the renames) to the disk.
void SyncFolder(const QByteArray& folder);

// --- New files written without a name ---------------------------------------
// A new file can be written unnamed in its folder and given its name once it
// is flushed: one change of the folder instead of two (a temporary name, then
// the rename), and a kill or a crash before that leaves nothing behind. Not
// every file system has unnamed files; `unsupported` then says to write a
// named temporary file instead. An unnamed file stays open until it is
// linked or discarded (DiscardTemporary), as nothing else reaches it.

// Creates an unnamed file in the target's folder with the mode of a new
// file (0666 less the umask) and writes the text, not yet flushed.
bool WriteUnnamed(const QString& path, const SaveTarget& target, std::string_view text, TemporaryFile& file,
                  bool& unsupported, QString& message);
// Flushes the text to the disk.
bool FlushUnnamed(TemporaryFile& file, QString& message);
// Gives the flushed file its target's name and closes it: the name in
// `folder`, an open descriptor of the target's folder, or the whole path
// with AT_FDCWD. A file of that name is never replaced: false with `exists`
// set, the file kept open for another name or DiscardTemporary.
bool LinkUnnamed(TemporaryFile& file, int folder, bool& exists, bool& unsupported, QString& message);

}  // namespace orv::files
