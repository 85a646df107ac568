// SPDX-License-Identifier: MIT
#pragma once
// The most recently used files, newest first, kept in the per-user
// settings. The settings hold each name's bytes (PathToBytes), so a name
// that is not UTF-8 comes back as it was.

#include <QString>
#include <QStringList>

namespace orv::gui {

class CRecentFileList {
public:
    // At most `nSize` entries, named by `entryFormat` (%1 counts from 1) in
    // the group `section` of the settings of `organization` and
    // `application`.
    CRecentFileList(QString organization, QString application, QString section, QString entryFormat, int nSize);

    void ReadList();
    void WriteList() const;

    // Puts the file first, dropping an older entry for it and the oldest
    // entry beyond the size.
    void Add(const QString& path);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(m_files.size()); }
    const QStringList& GetFiles() const { return m_files; }

    // Names for the File menu: a file in `currentDir` by its name, others by
    // their path shortened in the middle to about `maxLength` characters;
    // each part as messages show it (DisplayPath).
    QStringList DisplayNames(const QString& currentDir, int maxLength = 30) const;

private:
    QString m_strOrganization;
    QString m_strApplication;
    QString m_strSectionName;
    QString m_strEntryFormat;
    int m_nSize;
    QStringList m_files;
};

}  // namespace orv::gui
