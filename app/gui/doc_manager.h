#pragma once
// The document controller: the program's one document and what the File
// menu does with it (New, Open, Save, Save As), the "Save changes?"
// question before the book is replaced or the program ends, the XML file
// dialogs, and the list of recently used files.

#include <QObject>
#include <QString>
#include <QStringList>

#include "app/document/app_doc.h"
#include "app/gui/recent_files.h"
#include "app/gui/user_prompts.h"

class CCommands;

class CAppDocManager : public QObject {
    Q_OBJECT

public:
    // `filter`: name|patterns| pairs ending in "||", patterns separated by
    // ";", as in "XML Files (*.xml)|*.xml;|All files (*.*)|*.*||".
    // `prompts` asks the questions and file names and shows the document's
    // messages.
    CAppDocManager(const QString& filter, IUserPrompts& prompts);

    CAppDoc& GetDocument() { return m_doc; }
    const CRecentFileList& GetRecentFileList() const { return m_recentFiles; }
    // Reads the recent files from the per-user settings.
    void LoadRecentFiles();

    // Carries out New, Open, Save, Save As, Undo and Redo. Undo and Redo
    // are enabled while the document's undo stack has a step for them, and
    // say which ("&Undo Delete Ann Lee").
    void ConnectCommands(const CCommands& commands);

    // An empty book, once "Save changes?" allows it.
    bool OnFileNew();
    // A file from the command line, the Open dialog or the recent files. A
    // file that is open already is not read again; activated() asks for its
    // window instead. Null when the user cancelled at "Save changes?" or the
    // file could not be opened.
    CAppDoc* OpenDocumentFile(const QString& path);
    // Opens the recent file at `index` (0 is the newest); one that cannot
    // be opened leaves the list.
    void OpenRecentFile(int index);

    // Asks "Save changes to <title>?" when the document is modified. False
    // when the user cancels or the save fails.
    bool SaveModified();

    // The filter as Qt file dialog filters, one per name.
    QStringList QtFilters() const;

    QString m_strFilter;
    QString m_strDefExt;

signals:
    // A file that is open already was asked for.
    void activated();
    void recentFilesChanged();

private:
    static constexpr int kMaxRecentFiles = 9;

    // Save: under the document's path, or as Save As when it has none or
    // the file cannot be written.
    bool DoFileSave();
    // Save As: asks for a name, then saves under it.
    bool DoSaveAs();
    // Asks for a file, then opens it as OpenDocumentFile does.
    void OnFileOpen();
    // What DoPromptFileName asks the file dialog for.
    FileDialogRequest MakeRequest(bool bOpenFileDialog) const;
    // Asks for a file name; false when the user cancelled.
    bool DoPromptFileName(QString& fileName, bool bOpenFileDialog);

    enum class Opened { yes, cancelled, failed };
    Opened Open(const QString& path);
    void AddToRecentFileList(const QString& path);
    void WriteRecentFiles();

    IUserPrompts& m_prompts;
    CAppDoc m_doc;
    CRecentFileList m_recentFiles;
};
