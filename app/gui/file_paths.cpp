#include "app/gui/file_paths.h"

#include <QDir>
#include <QFileInfo>

QString CleanDocumentPath(const QString& path) {
    QString copy = path.startsWith(QLatin1Char('"')) ? path.mid(1) : path;
    const qsizetype quote = copy.lastIndexOf(QLatin1Char('"'));
    if (quote >= 0) copy.truncate(quote);
    return copy.isEmpty() ? copy : QFileInfo(copy).absoluteFilePath();
}

bool SameFilePath(const QString& a, const QString& b) {
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
