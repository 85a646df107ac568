// SPDX-License-Identifier: MIT
#include "app/gui/book_check.h"

#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/message_text.h"
#include "app/storage/book_file_store.h"
#include "app/storage/book_store.h"
#include "model/book_file.h"

#include <QCoreApplication>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

#include <typeinfo>

using namespace orv::files;
using namespace orv::storage;

namespace orv::gui {

namespace {

// A book's root comes within its first lines.
constexpr qint64 kStart = 64 * 1024;
// What a message shows of a file: a few short lines.
constexpr int kExcerptLines = 3;
constexpr qsizetype kExcerptWidth = 60;

// The first `limit` bytes of a regular file, and whether that is all of it.
bool ReadStart(const QString& path, qint64 limit, orv::Bytes& bytes, bool& whole) {
    const FileDescriptor fd(::open(PathToBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (fd.get() < 0 || fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const ReadEnd end = ReadToEnd(fd.get(), std::min<qint64>(status.st_size, limit), limit, bytes);
    whole = end == ReadEnd::Done;
    return end != ReadEnd::Failed;
}

// The first lines that show something, short, for a message.
QString Excerpt(std::string_view start) {
    if (start.find('\0') != std::string_view::npos) return QCoreApplication::translate("BookCheck", "It begins with bytes that are not text.");
    QStringList lines;
    while (!start.empty() && lines.size() < kExcerptLines) {
        const std::size_t end = std::min(start.find('\n'), start.size());
        std::string_view bytes = start.substr(0, end);
        start.remove_prefix(std::min(end + 1, start.size()));
        if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
        // A few more bytes than a line shows, so that no character is cut.
        const QString line = MessageText(bytes.substr(0, 4 * kExcerptWidth)).trimmed();
        if (line.isEmpty()) continue;
        lines << QStringLiteral("    ") +
                     (line.size() > kExcerptWidth ? line.left(kExcerptWidth) + QChar(0x2026) : line);
    }
    if (lines.isEmpty()) return QCoreApplication::translate("BookCheck", "The file holds nothing but blank lines.");
    return QCoreApplication::translate("BookCheck", "It begins with:\n") + lines.join(QLatin1Char('\n'));
}

}  // namespace

std::optional<NotABook> CheckBookFile(const QString& path) {
    // Only the book file's reader needs its root; a folder is a vdir.
    const std::unique_ptr<BookStore> store = StoreFor(path);
    const BookStore& kind = *store;
    if (typeid(kind) != typeid(BookFileStore) || KindOfFile(path) != FileKind::Regular) return std::nullopt;
    orv::Bytes start;
    bool whole = false;
    if (!ReadStart(path, kStart, start, whole)) return std::nullopt;
    if (orv::has_book_root(start)) return std::nullopt;
    // A root further in than any book has it is still the reader's.
    if (!whole) {
        orv::Bytes all;
        try {
            if (!ReadWholeFile(path, all) || orv::has_book_root(all)) return std::nullopt;
        } catch (...) {
            return std::nullopt;  // the opening says what is wrong
        }
    }

    NotABook refusal;
    const QString name = DisplayPath(path.section(QLatin1Char('/'), -1));
    QString why = QCoreApplication::translate("BookCheck", "This is not an orv contact book: the file does not begin with <root>.");
    if (start.empty())
        why += QStringLiteral(" The file is empty.");
    else
        why += QLatin1Char(' ') + Excerpt(start);
    refusal.message = QCoreApplication::translate("BookCheck", "Cannot open %1 as a book.\n\n%2").arg(name, why);
    return refusal;
}

}  // namespace orv::gui
