#pragma once
// Writing many files of one folder, each through a temporary file beside it
// and a rename, so that every file is always complete, old or new.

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

    // Writes the items; `done` is called for each one in place. False with the
    // message at the first failure (the items before it stay written).
    bool Write(std::vector<Item>& items, const std::function<void(Item&)>& done, QString& message);

private:
    bool Commit(Item& item, files::TemporaryFile& file, QString& message);

    QByteArray folder_bytes_;
    QString folder_path_;
    QByteArray owner_;
};

}  // namespace orv::storage
