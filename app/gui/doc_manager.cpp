#include "app/gui/doc_manager.h"

#include "app/gui/commands.h"
#include "app/gui/file_paths.h"
#include "app/gui/resource.h"
#include "app/gui/wait_cursor.h"

#include <QAction>
#include <QFileInfo>
#include <QUndoStack>

#include <utility>

CAppDocManager::CAppDocManager(const QString& filter, IUserPrompts& prompts)
    : m_strFilter(filter), m_prompts(prompts), m_doc([&prompts](const QString& text) { prompts.ShowMessage(text); }),
      m_recentFiles(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"), QStringLiteral("Recent File List"),
                    QStringLiteral("File%1"), kMaxRecentFiles) {
    // The default extension: the second field of what comes before the
    // first ";", without its "*.".
    const QStringList fields = filter.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    if (fields.size() >= 2) m_strDefExt = fields[1].mid(2);

    connect(&m_doc, &CDocument::fileOpened, this, &CAppDocManager::AddToRecentFileList);
    connect(&m_doc, &CDocument::fileSaved, this, &CAppDocManager::AddToRecentFileList);
}

void CAppDocManager::LoadRecentFiles() {
    m_recentFiles.ReadList();
    emit recentFilesChanged();
}

void CAppDocManager::ConnectCommands(const CCommands& commands) {
    commands.Connect(ID_FILE_NEW, this, &CAppDocManager::OnFileNew);
    commands.Connect(ID_FILE_OPEN, this, &CAppDocManager::OnFileOpen);
    commands.Connect(ID_FILE_SAVE, this, &CAppDocManager::DoFileSave);
    commands.Connect(ID_FILE_SAVE_AS, this, &CAppDocManager::DoSaveAs);

    QUndoStack& stack = m_doc.GetUndoStack();
    for (const auto& [id, undo] : {std::pair{ID_EDIT_UNDO, true}, std::pair{ID_EDIT_REDO, false}}) {
        QAction* action = commands.Find(id);
        if (!action) continue;
        const QString plain = action->text();
        const QString prompt = action->statusTip();
        const auto follow = [action, plain, prompt, undo, &stack] {
            const QString step = undo ? stack.undoText() : stack.redoText();
            // A name may hold an ampersand, which a menu would take for a mnemonic.
            QString escaped = step;
            escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
            action->setText(step.isEmpty() ? plain : plain + QLatin1Char(' ') + escaped);
            action->setStatusTip(step.isEmpty() ? prompt : prompt + QStringLiteral(": ") + step);
            action->setEnabled(undo ? stack.canUndo() : stack.canRedo());
        };
        commands.Connect(id, this, [undo, &stack] { undo ? stack.undo() : stack.redo(); });
        connect(&stack, &QUndoStack::indexChanged, action, follow);
        connect(&stack, &QUndoStack::cleanChanged, action, follow);
        follow();
    }
}

bool CAppDocManager::OnFileNew() {
    if (!SaveModified()) return false;
    CWaitCursor wait;
    return m_doc.DoNew();
}

void CAppDocManager::OnFileOpen() {
    QString path;
    if (DoPromptFileName(path, true)) OpenDocumentFile(path);
}

CAppDoc* CAppDocManager::OpenDocumentFile(const QString& path) { return Open(path) == Opened::yes ? &m_doc : nullptr; }

CAppDocManager::Opened CAppDocManager::Open(const QString& path) {
    const QString full = CleanDocumentPath(path);
    if (full.isEmpty()) return OnFileNew() ? Opened::yes : Opened::cancelled;
    if (!m_doc.GetPathName().isEmpty() && SameFilePath(m_doc.GetPathName(), full)) {
        emit activated();
        return Opened::yes;
    }
    if (!SaveModified()) return Opened::cancelled;
    CWaitCursor wait;
    return m_doc.DoOpen(full) ? Opened::yes : Opened::failed;
}

void CAppDocManager::OpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.GetSize()) return;
    const QString path = m_recentFiles.GetFiles().at(index);
    if (Open(path) != Opened::failed) return;
    m_recentFiles.Remove(static_cast<int>(m_recentFiles.GetFiles().indexOf(path)));
    WriteRecentFiles();
}

bool CAppDocManager::SaveModified() {
    if (!m_doc.IsModified()) return true;
    switch (m_prompts.Ask(QStringLiteral("Save changes to %1?").arg(m_doc.GetTitle()),
                          {Answer::Yes, Answer::No, Answer::Cancel})) {
        case Answer::Yes: return DoFileSave();
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

bool CAppDocManager::DoFileSave() {
    const QString path = m_doc.GetPathName();
    const QFileInfo info(path);
    // A file that is gone or read-only gets a new name, as Save As.
    if (path.isEmpty() || !info.exists() || !info.isWritable()) return DoSaveAs();
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

bool CAppDocManager::DoSaveAs() {
    QString path;
    if (!DoPromptFileName(path, false)) return false;
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

QStringList CAppDocManager::QtFilters() const {
    QStringList filters;
    const QStringList fields = m_strFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString& name = fields[i];
        if (name.isEmpty()) break;
        // Qt reads the patterns from the parentheses of the name itself.
        const QStringList patterns = fields[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            filters << name;
        else
            filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

FileDialogRequest CAppDocManager::MakeRequest(bool bOpenFileDialog) const {
    FileDialogRequest request;
    request.open = bOpenFileDialog;
    request.filters = QtFilters();
    if (bOpenFileDialog) {
        request.fileMode = QFileDialog::ExistingFile;
        request.acceptMode = QFileDialog::AcceptOpen;
    } else {
        request.defaultSuffix = m_strDefExt;
        request.fileMode = QFileDialog::AnyFile;
        request.acceptMode = QFileDialog::AcceptSave;
        request.confirmOverwrite = true;
    }
    return request;
}

bool CAppDocManager::DoPromptFileName(QString& fileName, bool bOpenFileDialog) {
    const std::optional<QString> chosen = m_prompts.AskFileName(MakeRequest(bOpenFileDialog));
    if (!chosen || chosen->isEmpty()) return false;
    fileName = *chosen;
    return true;
}

void CAppDocManager::AddToRecentFileList(const QString& path) {
    if (path.isEmpty()) return;
    m_recentFiles.Add(path);
    WriteRecentFiles();
}

void CAppDocManager::WriteRecentFiles() {
    m_recentFiles.WriteList();
    emit recentFilesChanged();
}
