// SPDX-License-Identifier: MIT
#include "app/gui/doc_manager.h"

#include "app/files/file_path.h"
#include "app/files/message_text.h"
#include "app/gui/book_check.h"
#include "app/gui/commands.h"
#include "app/gui/contact_transfer.h"
#include "app/gui/file_paths.h"
#include "app/gui/resource.h"
#include "app/gui/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

using namespace orv::doc;
using namespace orv::files;

namespace orv::gui {

namespace {

// A file Save cannot write that Save As should name anew: gone, or
// read-only (as the old file dialog flow did). Anything else that keeps a
// save from replacing the file (a hard link, a folder that is not
// writable, a pipe) is for the save to say.
bool NeedsNewName(const QString& path) {
    if (path.isEmpty()) return true;
    switch (KindOfFile(path)) {
        case FileKind::Missing: return true;
        case FileKind::Regular:
            // errno means something only after access has failed, so the order of the two tests
            // matters. Any error other than these two returns false, and the save then reports it.
            return access(FollowSymlinks(path).constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
        default: return false;
    }
}

}  // namespace

// The prompts are held by reference, here and in the document's message callback, so they must
// outlive the manager.
CAppDocManager::CAppDocManager(const QString& filter, IUserPrompts& prompts)
    : m_strFilter(filter), m_prompts(prompts),
      // The text stays whole for the log; the box shows a few hundred
      // characters of a long token, which is all a reader needs.
      m_doc([&prompts](const QString& text) { prompts.ShowMessage(ShortenForDisplay(text)); }),
      m_recentFiles(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"), QStringLiteral("Recent File List"),
                    QStringLiteral("File%1"), kMaxRecentFiles) {
    // The default extension: the second field of what comes before the
    // first ";", without its "*.".
    const QStringList fields = filter.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    // From "XML Files (*.xml)|*.xml;|All files (*.*)|*.*||" the part before ";" splits into the
    // name and "*.xml", which leaves "xml". A filter without "|" leaves the extension empty.
    if (fields.size() >= 2) m_strDefExt = fields[1].mid(2);

    m_doc.SetOverwriteQuestion([this](const QString& path) { return AskOverwrite(path); });
    connect(&m_doc, &CDocument::fileOpened, this, &CAppDocManager::AddToRecentFileList);
    connect(&m_doc, &CDocument::fileSaved, this, &CAppDocManager::AddToRecentFileList);
    // A new version of the file, read or written here, has not been asked about.
    for (auto signal : {&CDocument::fileOpened, &CDocument::fileSaved, &CDocument::pathChanged})
        connect(&m_doc, signal, this, [this] { m_noticed.reset(); });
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
    commands.Connect(ID_FILE_IMPORT, this, &CAppDocManager::OnFileImport);
    commands.Connect(ID_FILE_EXPORT, this, &CAppDocManager::OnFileExport);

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
            action->setText(step.isEmpty()
                                ? plain
                                : QCoreApplication::translate("Commands", "%1 %2", "Undo or Redo, then the step")
                                      .arg(plain, escaped));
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
    const Busy busy(m_busy);
    if (!SaveModified()) return false;
    // Created only after the question is answered, so that it does not cover the time spent in the
    // prompt.
    CWaitCursor wait;
    return m_doc.DoNew();
}

void CAppDocManager::OnFileOpen() {
    const Busy busy(m_busy);
    QString path;
    // Goes on only with a chosen name, because Open takes a path that is empty after cleaning as a
    // request for a new book.
    if (DoPromptFileName(path, true)) OpenDocumentFile(path);
}

void CAppDocManager::OnFileImport() {
    const Busy busy(m_busy);
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Files", "Import Contacts");
    request.directory = StartFolder();
    request.filters = {QCoreApplication::translate("Files", "vCard Files (*.vcf *.vcard)"),
                       QCoreApplication::translate("Files", "Address books of other programs (*.csv *.ldif *.ldi)"),
                       QCoreApplication::translate("Files", "All files (*)")};
    request.fileMode = QFileDialog::ExistingFiles;
    if (const std::optional<FileChoice> choice = m_prompts.ChooseFiles(request)) ImportFiles(m_doc, choice->paths);
}

void CAppDocManager::OnFileExport() {
    const Busy busy(m_busy);
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Files", "Export Contacts");
    request.directory = StartFolder();
    request.open = false;
    request.filters = ExportFilters();
    request.suffixFromFilter = true;
    request.fileMode = QFileDialog::AnyFile;
    request.acceptMode = QFileDialog::AcceptSave;
    request.confirmOverwrite = true;
    // The book's name with the vCard suffix, in the book's folder.
    if (!m_doc.GetPathName().isEmpty()) {
        QString name = m_doc.GetPathName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > name.lastIndexOf(QLatin1Char('/'))) name.truncate(dot);
        request.initialName = name + QStringLiteral(".vcf");
    }
    const std::optional<FileChoice> choice = m_prompts.ChooseFiles(request);
    if (!choice || choice->paths.isEmpty()) return;
    const std::optional<std::vector<quint32>> shown = m_exported ? m_exported() : std::nullopt;
    if (shown)
        ExportToFile(m_doc, choice->paths.constFirst(), FormatOfFilter(choice->filter), *shown);
    else
        ExportToFile(m_doc, choice->paths.constFirst(), FormatOfFilter(choice->filter));
}

// Cancelled and failed both become null here. OpenRecentFile has to tell them apart and so calls
// Open itself.
CAppDoc* CAppDocManager::OpenDocumentFile(const QString& path) { return Open(path) == Opened::yes ? &m_doc : nullptr; }

CAppDocManager::Opened CAppDocManager::Open(const QString& path) {
    const Busy busy(m_busy);
    const QString full = CleanDocumentPath(path);
    if (full.isEmpty()) return OnFileNew() ? Opened::yes : Opened::cancelled;
    if (KindOfFile(full) == FileKind::Pipe) {
        // Its reader would wait for a writer, the window with it; and what
        // a pipe carries can be read once, so it could be neither reloaded
        // nor saved back.
        m_doc.ShowMessage(
            QCoreApplication::translate("Files",
                                        "Cannot open %1: it is a pipe, not a file. Save what it carries to a file "
                                        "first (orv resave reads a pipe), then open that file.")
                .arg(DisplayPath(full)));
        return Opened::failed;
    }
    if (!m_doc.GetPathName().isEmpty() && SameFilePath(m_doc.GetPathName(), full)) {
        emit activated();
        return Opened::yes;
    }
    // A file that is no book leaves the open book as it is, unasked.
    if (const std::optional<NotABook> refusal = CheckBookFile(full)) {
        m_doc.ShowMessage(refusal->message);
        return Opened::failed;
    }
    if (!SaveModified()) return Opened::cancelled;
    CWaitCursor wait;
    return m_doc.DoOpen(full) ? Opened::yes : Opened::failed;
}

void CAppDocManager::OpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.GetSize()) return;
    const QString path = m_recentFiles.GetFiles().at(index);
    // A cancel keeps the entry, since it says nothing about the file.
    if (Open(path) != Opened::failed) return;
    // Looked up again by its text: answering Yes at "Save changes?" adds the saved book to the
    // list, which can shift the entry away from `index`.
    m_recentFiles.Remove(static_cast<int>(m_recentFiles.GetFiles().indexOf(path)));
    WriteRecentFiles();
}

bool CAppDocManager::SaveModified() {
    if (!m_doc.IsModified()) return true;
    const Busy busy(m_busy);
    switch (m_prompts.Ask(QCoreApplication::translate("Files", "Save changes to %1?").arg(m_doc.GetTitle()),
                          {Answer::Yes, Answer::No, Answer::Cancel})) {
        case Answer::Yes: return DoFileSave();
        case Answer::No: return true;
        case Answer::Cancel:
        case Answer::Overwrite:
        case Answer::AddNew:
        case Answer::Replace: break;  // not offered
    }
    return false;
}

bool CAppDocManager::DoFileSave() {
    const Busy busy(m_busy);
    const QString path = m_doc.GetPathName();
    // Save As brings its own file name dialog, so the wait cursor below is for the direct save
    // only.
    if (NeedsNewName(path)) return DoSaveAs();
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

bool CAppDocManager::DoSaveAs() {
    const Busy busy(m_busy);
    const std::optional<FileChoice> choice = m_prompts.ChooseFiles(MakeRequest(false));
    if (!choice || choice->paths.isEmpty() || choice->paths.constFirst().isEmpty()) return false;
    const QString& path = choice->paths.constFirst();
    if (choice->filter == WindowsFilter()) return SaveForWindows(path);
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

QString CAppDocManager::VcardFilter() { return QCoreApplication::translate("Files", "vCard files (*.vcf *.vcard)"); }

QString CAppDocManager::WindowsFilter() {
    return QCoreApplication::translate("Files", "Contact book for the Windows program (layout 1) (*.xml)");
}

bool CAppDocManager::SaveForWindows(const QString& path) {
    const QString leftOut = m_doc.LeftOutForWindows();
    if (!leftOut.isEmpty()) {
        const QString name = DisplayPath(path.section(QLatin1Char('/'), -1));
        const QString question =
            QCoreApplication::translate(
                "Files",
                "Save a copy of the book for the Windows program as %1?\n\n%2\n\nThe book open here keeps "
                "everything.")
                .arg(name, leftOut);
        if (m_prompts.Ask(question, {Answer::Yes, Answer::Cancel}) != Answer::Yes) return false;
    }
    CWaitCursor wait;
    return m_doc.SaveForWindows(path);
}

bool CAppDocManager::AskOverwrite(const QString& path) {
    const QString name = DisplayPath(path.section(QLatin1Char('/'), -1));
    // Cancel first, so that Enter keeps the other program's changes.
    if (m_prompts.Ask(
            QCoreApplication::translate("Files", "%1 was changed by another program. Overwrite it?").arg(name),
            {Answer::Cancel, Answer::Overwrite}) == Answer::Overwrite)
        return true;
    // The other way out: on return to the window the reload is offered
    // again, even for a version of the file asked about before.
    m_noticed.reset();
    return false;
}

void CAppDocManager::CheckDiskChanges() {
    if (m_busy > 0 || m_doc.GetPathName().isEmpty()) return;
    const DiskState state = m_doc.CheckDisk();
    if (state == DiskState::Unchanged) return;
    const FileStamp stamp = StampOf(m_doc.GetPathName());
    if (m_noticed == stamp) return;
    m_noticed = stamp;
    const Busy busy(m_busy);
    const QString name = m_doc.GetTitle();
    if (state == DiskState::Gone) {
        m_doc.ShowMessage(
            QCoreApplication::translate("Files",
                                        "%1 was deleted or renamed by another program. Save asks for a name to save "
                                        "the book under.")
                .arg(name));
        return;
    }
    const bool modified = m_doc.IsModified();
    const Answer answer =
        modified ? m_prompts.Ask(
                       QCoreApplication::translate("Files",
                                                   "%1 was changed by another program. Reload it and lose the changes "
                                                   "made here?")
                           .arg(name),
                       {Answer::No, Answer::Yes})
                 : m_prompts.Ask(
                       QCoreApplication::translate("Files", "%1 was changed by another program. Reload it?").arg(name),
                       {Answer::Yes, Answer::No});
    if (answer != Answer::Yes) return;
    CWaitCursor wait;
    m_doc.DoReload();
}

QString CAppDocManager::StartFolder() const {
    // The folder a book lives in; a vdir's is the folder that holds it.
    const auto holding = [](const QString& path) { return QFileInfo(path).absolutePath(); };
    if (!m_doc.GetPathName().isEmpty()) return holding(m_doc.GetPathName());
    for (const QString& recent : m_recentFiles.GetFiles())
        if (QFileInfo(holding(recent)).isDir()) return holding(recent);
    return QDir::homePath();
}

QStringList CAppDocManager::QtFilters() const {
    QStringList filters;
    const QStringList fields = m_strFilter.split(QLatin1Char('|'));
    // Takes name and patterns in pairs. The closing "||" leaves empty fields at the end, and the
    // empty name there ends the loop; a last field without a partner is not read.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString& name = fields[i];
        if (name.isEmpty()) break;
        // Qt reads the patterns from the parentheses of the name itself.
        const QStringList patterns = fields[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A name that ends in parentheses is used whole. "Text" with "*.txt;*.md" becomes "Text
        // (*.txt *.md)".
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            filters << name;
        else
            filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

FileDialogRequest CAppDocManager::MakeRequest(bool bOpenFileDialog) const {
    FileDialogRequest request;
    request.title = bOpenFileDialog ? QCoreApplication::translate("Files", "Open Contact Book")
                                    : QCoreApplication::translate("Files", "Save Contact Book As");
    request.directory = StartFolder();
    request.open = bOpenFileDialog;
    request.filters = QtFilters();
    // Open reads every layout alike; only a save chooses one.
    if (!bOpenFileDialog) request.filters.insert(std::min<qsizetype>(1, request.filters.size()), WindowsFilter());
    // A book kept as a file of vCards shows those files first, and saves as one.
    if (m_doc.IsVcardFile() && request.filters.contains(VcardFilter())) request.selectedFilter = VcardFilter();
    if (bOpenFileDialog) {
        request.fileMode = QFileDialog::ExistingFile;
        request.acceptMode = QFileDialog::AcceptOpen;
    } else {
        request.defaultSuffix = m_strDefExt;
        // A name typed without a suffix gets the one of the filter chosen,
        // which makes it a book of that kind (a .vcf name a file of vCards).
        request.suffixFromFilter = true;
        request.fileMode = QFileDialog::AnyFile;
        request.acceptMode = QFileDialog::AcceptSave;
        request.confirmOverwrite = true;
    }
    return request;
}

bool CAppDocManager::DoPromptFileName(QString& fileName, bool bOpenFileDialog) {
    const std::optional<QString> chosen = m_prompts.AskFileName(MakeRequest(bOpenFileDialog));
    // On a cancel or an empty name `fileName` is left untouched.
    if (!chosen || chosen->isEmpty()) return false;
    fileName = *chosen;
    return true;
}

void CAppDocManager::AddToRecentFileList(const QString& path) {
    if (path.isEmpty()) return;
    m_recentFiles.Add(path);
    WriteRecentFiles();
}

// Stores the list before telling listeners, so the settings already match what they are about to
// show.
void CAppDocManager::WriteRecentFiles() {
    m_recentFiles.WriteList();
    emit recentFilesChanged();
}

}  // namespace orv::gui
