#include "app/storage/batch_writer.h"

#include <algorithm>
#include <utility>

#include "app/files/file_path.h"

namespace orv::storage {

using namespace orv::files;

namespace {

constexpr std::string_view card_suffix = ".vcf";
// Temporary files open at once during a save: they are flushed one after
// the other, so one journal commit of the file system covers many.
constexpr std::size_t batch_size = 256;

QString path_in(const QByteArray& folder, const QByteArray& name) { return PathFromBytes(folder + '/' + name); }

}  // namespace

bool BatchWriter::Write(std::vector<Item>& items, const std::function<void(Item&)>& done, QString& message) {
    for (std::size_t from = 0; from < items.size(); from += batch_size) {
        const std::size_t to = std::min(items.size(), from + batch_size);
        std::vector<TemporaryFile> files(to - from);
        const auto discard = [&] {
            for (TemporaryFile& file : files) DiscardTemporary(file);
        };
        for (std::size_t i = from; i < to; ++i) {
            SaveTarget target;
            const QString path = path_in(folder_bytes_, *items[i].name);
            if (!FindSaveTarget(path, target, message, LinkAtEnd::Replace) ||
                !WriteTemporary(path, target, owner_, items[i].text, files[i - from], message)) {
                discard();
                return false;
            }
        }
        for (TemporaryFile& file : files)
            if (!FinishTemporary(file, message)) {
                discard();
                return false;
            }
        for (std::size_t i = from; i < to; ++i) {
            TemporaryFile& file = files[i - from];
            if (!Commit(items[i], file, message)) {
                discard();
                return false;
            }
            items[i].written = IdentityOf(file.target.file, file.info, items[i].text);
            file.name.clear();  // in place now
            done(items[i]);
        }
    }
    return true;
}

bool BatchWriter::Commit(Item& item, TemporaryFile& file, QString& message) {
    for (int attempt = 2; attempt < 1000; ++attempt) {
        bool exists = false;
        if (CommitTemporary(file, !item.fresh, exists, message)) return true;
        if (!exists) return false;
        // Another program made a file of that name meanwhile: the next name.
        QByteArray base = *item.name;
        base.chop(qsizetype(card_suffix.size()));
        const qsizetype dash = base.lastIndexOf('-');
        if (dash > 0 && attempt > 2) base.truncate(dash);
        *item.name = base + '-' + QByteArray::number(attempt) + QByteArray(card_suffix.data());
        file.target.file = folder_bytes_ + '/' + *item.name;
        file.target.name = *item.name;
        file.path = path_in(folder_bytes_, *item.name);
    }
    message = QStringLiteral("Cannot save %1: %2")
                  .arg(DisplayPath(folder_path_), QStringLiteral("no free file name for a new card"));
    return false;
}

}  // namespace orv::storage
