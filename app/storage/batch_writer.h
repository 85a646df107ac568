// SPDX-License-Identifier: MIT
#pragma once
// Writing many files of one folder, each through a temporary file beside it
// and a rename, so that every file is always complete, old or new.
//
// The files go in batches. The temporary files of a batch are made and
// written, then flushed on many threads at once, then renamed in the items'
// order on the calling thread while another thread makes the next batch's
// files; the caller flushes the folder once at the end (SyncFolder). A flush
// mostly waits for the disk, and flushes that wait together are carried out
// together (one journal commit, one cache flush of the device), so a folder
// of 100,000 cards is written at the disk's pace rather than one flush after
// the other. The flushes never run beside renames or new files: on an ext4
// without a journal, flushing a new file writes its folder too, and a folder
// that changes all the while is written again for every file, one after the
// other.
//
// A crash at any moment leaves every file complete, old or new, and every
// item before one that is not renamed yet is in place.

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

private:
    // The flushed temporary file renamed to the item's name.
    bool Commit(Item& item, files::TemporaryFile& file, QString& message);

    QByteArray folder_bytes_;
    QString folder_path_;
    QByteArray owner_;
};

}  // namespace orv::storage
