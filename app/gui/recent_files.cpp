#include "app/gui/recent_files.h"

#include "app/gui/file_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

CRecentFileList::CRecentFileList(QString organization, QString application, QString section, QString entryFormat,
                                 int nSize)
    : m_strOrganization(std::move(organization)), m_strApplication(std::move(application)),
      m_strSectionName(std::move(section)), m_strEntryFormat(std::move(entryFormat)), m_nSize(nSize) {}

void CRecentFileList::ReadList() {
    QSettings settings(m_strOrganization, m_strApplication);
    settings.beginGroup(m_strSectionName);
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(m_strEntryFormat.arg(i + 1)).toString();
        if (!path.isEmpty()) m_files << path;
    }
}

void CRecentFileList::WriteList() const {
    QSettings settings(m_strOrganization, m_strApplication);
    settings.remove(m_strSectionName);
    settings.beginGroup(m_strSectionName);
    for (int i = 0; i < m_files.size(); ++i) settings.setValue(m_strEntryFormat.arg(i + 1), m_files[i]);
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::Add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    for (qsizetype i = m_files.size() - 1; i >= 0; --i)
        if (SameFilePath(m_files[i], full)) m_files.removeAt(i);
    m_files.prepend(full);
    while (m_files.size() > m_nSize) m_files.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_files.size()) m_files.removeAt(index);
}

QStringList CRecentFileList::DisplayNames(const QString& currentDir, int maxLength) const {
    QStringList names;
    const QString here = QDir::cleanPath(currentDir);
    for (const QString& path : m_files) {
        const QFileInfo info(path);
        if (QDir::cleanPath(info.absolutePath()) == here) {
            names << info.fileName();
            continue;
        }
        // Keep the first folder and as many of the last parts as fit.
        QStringList parts = path.split(QLatin1Char('/'));
        QString shown = path;
        if (shown.size() > maxLength && parts.size() > 3) {
            const QString head = parts[0] + QLatin1Char('/') + parts[1];
            QStringList tail{parts.last()};
            for (qsizetype i = parts.size() - 2; i > 1; --i) {
                const QString candidate = parts[i] + QLatin1Char('/') + tail.join(QLatin1Char('/'));
                if (head.size() + 5 + candidate.size() > maxLength) break;
                tail.prepend(parts[i]);
            }
            shown = head + QStringLiteral("/.../") + tail.join(QLatin1Char('/'));
        }
        names << shown;
    }
    return names;
}
