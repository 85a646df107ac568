// SPDX-License-Identifier: MIT
#pragma once
// Writing many files of one folder so that every file is always complete,
// old or new: through a temporary file beside it and a rename, or, for a new
// file, an unnamed one that gets its name once it is flushed.
//
// The files go in batches. The files of a batch are made and written, then
// flushed on many threads at once, then given their names in the items'
// order on the calling thread while other threads make the next batch's
// files. A flush mostly waits for the disk, and flushes that wait together
// are carried out together (one journal commit, one cache flush of the
// device), so a folder of 100,000 cards is written at the disk's pace rather
// than one flush after the other. The flushes never run beside renames or
// new names: on an ext4 without a journal, the first flush of a new file
// writes its folder too, and a folder that changes all the while is written
// again for every file, one after the other.
//
// New files are unnamed where the file system has unnamed files (else they
// go the way of the others): making and flushing one does not change the
// folder, so several threads make them; naming one is its only change of
// the folder (a temporary file takes two: its own name, then the rename),
// and a kill or a crash leaves no temporary file at all. A name that another
// program took meanwhile is never replaced: the new file gets the next one.
//
// The caller flushes the folder once at the end (SyncFolder). A crash at
// any moment leaves every file complete, old or new, and every item before
// one that is not in place yet is in place.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/files/file_identity.h"
#include "app/files/file_save.h"

namespace orv::storage {

class BatchWriter {
public:
    struct Item {
        QByteArray* name;  // may change when a new file's name is taken meanwhile
        bool fresh;        // a new file: an existing one of that name is never replaced
        std::string_view text;
        files::FileIdentity written;
    };

    // `owner`: the file whose lock the writer holds, which names its
    // temporary files (RemoveLeftoversIn).
    BatchWriter(QByteArray folder_bytes, QString folder_path, QByteArray owner)
        : folder_bytes_(std::move(folder_bytes)), folder_path_(std::move(folder_path)), owner_(std::move(owner)) {}

    // Writes the items; `done` is called for each one in place, in the
    // items' order, on the calling thread. False with the message at the
    // first failure: the items before it stay written, the temporary files
    // of the others are removed.
    bool Write(std::vector<Item>& items, const std::function<void(Item&)>& done, QString& message);

    // How new files are written: unnamed where the file system allows it,
    // or through named temporary files as the others are (the way taken
    // where it does not).
    enum class NewFiles { Unnamed, Named };
    void SetNewFiles(NewFiles way) { new_files_ = way; }

private:
    class Pool;
    enum class Outcome { Written, Failed, Unsupported };

    // The items [from, to): the new ones as unnamed files (`unnamed`), or
    // through named temporary files. Unsupported: the file system has no
    // unnamed files, and `from` is the first item not written; Failed:
    // `message` says why.
    Outcome WriteInBatches(Pool& pool, std::vector<Item>& items, std::size_t& from, std::size_t to, bool unnamed,
                           const std::function<void(Item&)>& done, QString& message);
    // The flushed file given the item's name: renamed (a named temporary
    // file) or linked (an unnamed one).
    bool Commit(Item& item, files::TemporaryFile& file, bool unnamed, bool& unsupported, QString& message);

    QByteArray folder_bytes_;
    QString folder_path_;
    QByteArray owner_;
    NewFiles new_files_ = NewFiles::Unnamed;
    int folder_fd_ = -1;  // while Write runs: the folder, where new files are named
};

}  // namespace orv::storage
