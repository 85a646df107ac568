// SPDX-License-Identifier: MIT
#include "app/gui/file_paths.h"

#include "app/files/file_path.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

using namespace orv::files;

namespace orv::gui {

namespace {

// The path with every symlink and "." or ".." resolved, or empty when it
// does not exist.
QByteArray RealPath(const QString& path) {
    // Given a null buffer, realpath allocates the result with malloc, so free has to release it.
    // The result is also empty when the lookup fails for another reason, such as a folder that may
    // not be searched.
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(PathToBytes(path).constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

bool Exists(const QByteArray& path) {
    struct stat info {};
    // lstat does not follow a final symlink, so a link whose target is gone still counts as an
    // existing name.
    return lstat(path.constData(), &info) == 0;
}

}  // namespace

QString CleanDocumentPath(const QString& path) {
    QString copy = path.startsWith(QLatin1Char('"')) ? path.mid(1) : path;
    const qsizetype quote = copy.lastIndexOf(QLatin1Char('"'));
    // With the leading quote gone, the last one ends the name: "/a/b.xml" -x in the input becomes
    // /a/b.xml.
    if (quote >= 0) copy.truncate(quote);
    return AbsolutePath(copy);
}

bool SameFilePath(const QString& a, const QString& b) {
    const QByteArray ra = RealPath(a);
    const QByteArray rb = RealPath(b);
    if (!ra.isEmpty() && !rb.isEmpty()) return ra == rb;
    // When either path cannot be resolved, as for a file not yet saved, only the absolute
    // spellings are compared.
    return AbsolutePath(a) == AbsolutePath(b);
}

ShownPath FindShownPath(const QString& shown, QString& real) {
    real = shown;
    const QString absolute = AbsolutePath(shown);
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool changed = false;
    QByteArray path;
    for (const QString& part : parts) {
        // An empty path stands for the root, so the first part is looked up in "/".
        const QByteArray folder = path.isEmpty() ? QByteArray("/") : path;
        const QByteArray asGiven = path + '/' + PathToBytes(part);
        if (!part.contains(QChar::ReplacementCharacter) || Exists(asGiven)) {
            path = asGiven;
            continue;
        }
        QList<QByteArray> matches;
        if (DIR* dir = opendir(folder.constData())) {
            while (const dirent* entry = readdir(dir)) {
                const QByteArray name(entry->d_name);
                // Compares names as Qt decodes them, while the match keeps the raw bytes from the
                // folder.
                if (QFile::decodeName(name) == part) matches << name;
            }
            closedir(dir);
        }
        // No guess is made between several matches; real still holds the name as shown.
        if (matches.size() > 1) return ShownPath::Ambiguous;
        if (matches.isEmpty()) {
            path = asGiven;  // a new name, typed with U+FFFD
            continue;
        }
        path += '/' + matches.constFirst();
        // One replaced part is enough for Found, even if a later part is a new name inside that
        // folder.
        changed = true;
    }
    if (!changed) return ShownPath::AsGiven;
    real = PathFromBytes(path);
    return ShownPath::Found;
}

}  // namespace orv::gui
