// SPDX-License-Identifier: MIT
#pragma once
// The document controller: the program's one document and what the File
// menu does with it (New, Open, Save, Save As), the "Save changes?"
// question before the book is replaced or the program ends, the XML file
// dialogs, the list of recently used files, and what the program does when
// another program changed the file (the questions to reload and to
// overwrite).

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "app/document/app_doc.h"
#include "app/gui/file_watch.h"
#include "app/gui/recent_files.h"
#include "app/gui/user_prompts.h"

namespace orv::gui {

class CCommands;

class CAppDocManager : public QObject {
    Q_OBJECT

public:
    // `filter`: name|patterns| pairs ending in "||", patterns separated by
    // ";", as in "XML Files (*.xml)|*.xml;|All files (*.*)|*.*||".
    // `prompts` asks the questions and file names and shows the document's
    // messages, cut to what a window can show (ShortenForDisplay).
    CAppDocManager(const QString& filter, IUserPrompts& prompts);

    doc::CAppDoc& GetDocument() { return m_doc; }
    const CRecentFileList& GetRecentFileList() const { return m_recentFiles; }
    // Reads the recent files from the per-user settings.
    void LoadRecentFiles();

    // Carries out New, Open, Save, Save As, Import, Export, Undo and Redo.
    // Import adds the cards of the vCard files chosen as one step; Export
    // writes the book as the filter chosen says (vCard 4.0, 3.0 or the
    // events as iCalendar). Undo and Redo
    // are enabled while the document's undo stack has a step for them, and
    // say which ("&Undo Delete Ann Lee").
    void ConnectCommands(const CCommands& commands);

    // An empty book, once "Save changes?" allows it.
    bool OnFileNew();
    // A file from the command line, the Open dialog or the recent files. A
    // file that is open already is not read again; activated() asks for its
    // window instead. A pipe is refused before anything else, since reading
    // one would wait for its writer. Null when the user cancelled at "Save
    // changes?" or the file could not be opened.
    doc::CAppDoc* OpenDocumentFile(const QString& path);
    // Opens the recent file at `index` (0 is the newest); one that cannot
    // be opened leaves the list.
    void OpenRecentFile(int index);

    // Asks "Save changes to <title>?" when the document is modified. False
    // when the user cancels or the save fails.
    bool SaveModified();

    // Compares the file with the document when the user comes back to the
    // window or the file changed. A changed file: "Reload it?" without
    // unsaved changes; with them "Reload it and lose the changes made
    // here?", No being the default; nothing is reloaded without Yes. A file
    // that is gone is reported. Each version of the file is asked about
    // once, and again after Save was cancelled at "Overwrite it?" (the
    // question Save asks before it overwrites such a file). Nothing happens
    // while a File command runs.
    void CheckDiskChanges();

    // Where the file dialogs start: the folder of the open book, else of the
    // newest recent file, else the home folder.
    QString StartFolder() const;

    // The filter as Qt file dialog filters, one per name.
    QStringList QtFilters() const;
    // The second filter of Save As: the book in layout 1, the file the
    // Windows program reads (CAppDoc::SaveForWindows).
    static QString WindowsFilter();
    // The filter of files of vCards, which the dialogs show first while the
    // book is one.
    static QString VcardFilter();

    QString m_strFilter;
    QString m_strDefExt;

    // The contacts File > Export saves; none: the whole book.
    void SetExportedContacts(std::function<std::optional<std::vector<quint32>>()> contacts) {
        m_exported = std::move(contacts);
    }

signals:
    // A file that is open already was asked for.
    void activated();
    void recentFilesChanged();

private:
    static constexpr int kMaxRecentFiles = 9;

    // Save: under the document's path, or as Save As when it has none, the
    // file is gone or it is read-only.
    bool DoFileSave();
    // Save As: asks for a name and a filter, then saves under it, or with
    // the Windows program's filter saves for that program.
    bool DoSaveAs();
    // When the book holds what layout 1 cannot, asks first whether to save
    // a copy without it, naming what is left out; Cancel writes nothing.
    bool SaveForWindows(const QString& path);
    // Asks for a file, then opens it as OpenDocumentFile does.
    void OnFileOpen();
    void OnFileImport();
    void OnFileExport();
    std::function<std::optional<std::vector<quint32>>()> m_exported;
    // What DoPromptFileName asks the file dialog for.
    FileDialogRequest MakeRequest(bool bOpenFileDialog) const;
    // Asks for a file name; false when the user cancelled.
    bool DoPromptFileName(QString& fileName, bool bOpenFileDialog);

    enum class Opened { yes, cancelled, failed };
    Opened Open(const QString& path);
    void AddToRecentFileList(const QString& path);
    void WriteRecentFiles();
    // The document's question before a save replaces a file that another
    // program changed: true overwrites.
    bool AskOverwrite(const QString& path);

    // Counts the File commands under way (one may run another, or ask);
    // CheckDiskChanges waits until none is.
    class Busy {
    public:
        explicit Busy(int& count) : m_count(++count) {}
        ~Busy() { --m_count; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        int& m_count;
    };

    IUserPrompts& m_prompts;
    doc::CAppDoc m_doc;
    CRecentFileList m_recentFiles;
    int m_busy = 0;
    // The version of the file last asked or told about.
    std::optional<FileStamp> m_noticed;
};

}  // namespace orv::gui
