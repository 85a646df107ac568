// SPDX-License-Identifier: MIT
#include "app/gui/recent_files.h"

#include "app/files/file_path.h"
#include "app/gui/file_paths.h"

#include <QSettings>

#include <utility>

using namespace orv::files;

namespace orv::gui {

// Keeps a list of file paths in step with a numbered group of QSettings entries and turns it into
// menu texts. ReadList replaces the list in memory with the stored one; Add and Remove change only
// memory, so a change outlasts the program only once WriteList has run. DisplayNames gives one
// text per path in list order, so a text's position is also the index that Remove takes.
CRecentFileList::CRecentFileList(QString organization, QString application, QString section, QString entryFormat,
                                 int nSize)
    : m_strOrganization(std::move(organization)), m_strApplication(std::move(application)),
      m_strSectionName(std::move(section)), m_strEntryFormat(std::move(entryFormat)), m_nSize(nSize) {}

void CRecentFileList::ReadList() {
    QSettings settings(m_strOrganization, m_strApplication);
    settings.beginGroup(m_strSectionName);
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QVariant value = settings.value(m_strEntryFormat.arg(i + 1));
        // Bytes; a text from before names were kept as bytes.
        const QString path =
            value.typeId() == QMetaType::QByteArray ? PathFromBytes(value.toByteArray()) : value.toString();
        // A missing number is skipped and does not end the list: stored entries 1 and 3 become
        // indexes 0 and 1.
        if (!path.isEmpty()) m_files << path;
    }
}

void CRecentFileList::WriteList() const {
    QSettings settings(m_strOrganization, m_strApplication);
    // The whole group goes first, or a list grown shorter would leave its old higher numbers to be
    // read back. Keys are relative to the open group, so this comes before beginGroup.
    settings.remove(m_strSectionName);
    settings.beginGroup(m_strSectionName);
    for (int i = 0; i < m_files.size(); ++i) settings.setValue(m_strEntryFormat.arg(i + 1), PathToBytes(m_files[i]));
    settings.endGroup();
    settings.sync();
}

void CRecentFileList::Add(const QString& path) {
    const QString full = AbsolutePath(path);
    // Backwards, so that a removal shifts only entries already compared.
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
    const QString here = AbsolutePath(currentDir);
    for (const QString& path : m_files) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (AbsolutePath(slash <= 0 ? QStringLiteral("/") : path.first(slash)) == here) {
            names << DisplayPath(path.sliced(slash + 1));
            continue;
        }
        // Keep the first folder and as many of the last parts as fit.
        QStringList parts = path.split(QLatin1Char('/'));
        for (QString& part : parts) part = DisplayPath(part);
        QString shown = parts.join(QLatin1Char('/'));
        if (shown.size() > maxLength && parts.size() > 3) {
            const QString head = parts[0] + QLatin1Char('/') + parts[1];
            QStringList tail{parts.last()};
            // With a limit of 30, /home/user/docs/work/2024/list.vcf (34) has the head /home (5)
            // and 5 more for the dots and their slashes: 2024 makes 23, work 28, docs would make
            // 33, so /home/.../work/2024/list.vcf results. The last part stays whole even when it
            // alone is too long.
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

}  // namespace orv::gui
