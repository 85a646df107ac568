#pragma once
// The application object: start-up, the per-user settings with the
// recent-file list, the document manager and the commands that belong to
// the program rather than to a document (New, Open, Print Setup, About,
// Exit, the recent files).

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/gui/app_printer.h"
#include "app/gui/cmd_target.h"

class CAppDocManager;
class IUserPrompts;
class CDocument;
class CMainFrame;

// The most recently used files, newest first, kept in the settings.
class CRecentFileList {
public:
    CRecentFileList(QString section, QString entryFormat, int nSize);

    void ReadList(const QString& organization, const QString& application);
    void WriteList(const QString& organization, const QString& application) const;

    // Puts the file first, dropping an older entry for it and the oldest
    // entry beyond the size.
    void Add(const QString& path);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(m_files.size()); }
    int GetMaxSize() const { return m_nSize; }
    const QStringList& GetFiles() const { return m_files; }

    // Names for the File menu: a file in `currentDir` by its name, others by
    // their path shortened in the middle to about `maxLength` characters.
    QStringList DisplayNames(const QString& currentDir, int maxLength = 30) const;

private:
    QString m_strSectionName;
    QString m_strEntryFormat;
    int m_nSize;
    QStringList m_files;
};

class CApp : public QObject, public CCmdTarget {
    Q_OBJECT

public:
    // Everything the program asks or tells the user goes to `prompts`.
    explicit CApp(IUserPrompts& prompts);
    ~CApp() override;

    // Settings, recent files, document manager, template, then the command
    // line: no argument makes a new document, the first argument is a file
    // to open. False when that fails.
    bool InitInstance(const QStringList& arguments);

    CDocument* OpenDocumentFile(const QString& path);
    void AddToRecentFileList(const QString& path);
    const CRecentFileList& GetRecentFileList() const { return *m_pRecentFileList; }
    // Asks to save a modified document; false when the user cancels.
    bool SaveAllModified();

    CAppDocManager* GetDocManager() const { return m_pDocManager.get(); }
    CMainFrame* GetMainFrame() const;

    static constexpr int kMaxRecentFiles = 9;

private:
    void SetRegistryKey(const QString& company);
    void LoadStdProfileSettings(int nMaxMRU);
    bool ProcessShellCommand(const QString& fileName);
    void UpdateRecentFileMenu();

    void OnAppAbout();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(int id);

    IUserPrompts& m_prompts;
    QString m_strRegistryKey;
    QString m_strProfileName;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    CAppPrinter m_printer;
    std::unique_ptr<CAppDocManager> m_pDocManager;
};
