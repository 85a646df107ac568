#include "app/gui/doc_manager.h"

#include "app/document/app_doc.h"
#include "app/gui/app_view.h"
#include "app/gui/main_frame.h"
#include "app/gui/resource.h"
#include "app/gui/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

// ---------------------------------------------------------------------------

CDocCommands::CDocCommands(CAppDoc& doc, CAppDocManager& manager, IUserPrompts& prompts)
    : m_doc(doc), m_manager(manager), m_prompts(prompts) {
    OnCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSaveAs(); });
    // The pane shows its resource text only until the first update; the
    // document's status is empty until the view first reports a row.
    OnUpdateCommandUI(ID_STATUS, [this](CCmdUI& ui) { ui.SetText(m_doc.OnUpdateStatus()); });
}

bool CDocCommands::SaveModified() {
    if (!m_doc.IsModified()) return true;
    switch (m_prompts.Ask(QStringLiteral("Save changes to %1?").arg(m_doc.GetTitle()),
                          {Answer::Yes, Answer::No, Answer::Cancel})) {
        case Answer::Yes: return DoFileSave();
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

bool CDocCommands::DoFileSave() {
    const QString path = m_doc.GetPathName();
    const QFileInfo info(path);
    // A file that is gone or read-only gets a new name, as Save As.
    if (path.isEmpty() || !info.exists() || !info.isWritable()) return DoSaveAs();
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

bool CDocCommands::DoSaveAs() {
    QString path;
    if (!m_manager.DoPromptFileName(path, false)) return false;
    CWaitCursor wait;
    return m_doc.DoSave(path);
}

// ---------------------------------------------------------------------------

CSingleDocTemplate::CSingleDocTemplate(int nIDResource, CAppDocManager& manager, IUserPrompts& prompts,
                                       CAppPrinter& printer)
    : m_nIDResource(nIDResource), m_strDocStrings(LoadString(nIDResource)), m_manager(manager), m_prompts(prompts),
      m_printer(printer) {}

CSingleDocTemplate::~CSingleDocTemplate() { DestroyDocAndFrame(); }

QString CSingleDocTemplate::GetDocString(DocStringIndex index) const { return TemplateString(m_strDocStrings, index); }

CSingleDocTemplate::Confidence CSingleDocTemplate::MatchDocType(const QString& path, CDocument*& match) const {
    match = nullptr;
    if (m_pOnlyDoc && !m_pOnlyDoc->GetPathName().isEmpty() && SameFilePath(m_pOnlyDoc->GetPathName(), path)) {
        match = m_pOnlyDoc.get();
        return yesAlreadyOpen;
    }
    const QString extensions = GetDocString(DocStringIndex::filterExt);
    if (!extensions.isEmpty()) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot < 0 ? QString() : path.mid(dot);
        for (const QString& candidate : extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (ext.compare(candidate, Qt::CaseInsensitive) == 0) return yesAttemptNative;
    }
    return yesAttemptForeign;
}

bool CSingleDocTemplate::CreateDocAndFrame() {
    m_pOnlyDoc = std::make_unique<CAppDoc>([this](const QString& text) { m_prompts.ShowMessage(text); });
    m_pDocCommands = std::make_unique<CDocCommands>(*m_pOnlyDoc, m_manager, m_prompts);
    m_pFrame = std::make_unique<CMainFrame>(m_prompts);
    if (!m_pFrame->LoadFrame(m_nIDResource)) {
        DestroyDocAndFrame();
        return false;
    }
    m_pView = new CAppView(m_prompts, m_printer, m_pFrame.get());
    m_pView->SetDocument(m_pOnlyDoc.get());
    m_pFrame->SetView(m_pView, m_pView);
    m_pFrame->SetDocTarget(m_pDocCommands.get());

    CMainFrame* frame = m_pFrame.get();
    CAppDoc* doc = m_pOnlyDoc.get();
    QObject::connect(doc, &CDocument::titleChanged, frame, &CMainFrame::OnUpdateFrameTitle);
    for (auto signal : {&CDocument::statusChanged, &CDocument::pathChanged})
        QObject::connect(doc, signal, frame, &CMainFrame::RequestIdleUpdate);
    QObject::connect(doc, &CDocument::modifiedChanged, frame, &CMainFrame::RequestIdleUpdate);
    const auto used = [this](const QString& path) {
        if (onFileUsed) onFileUsed(path);
    };
    QObject::connect(doc, &CDocument::fileOpened, frame, used);
    QObject::connect(doc, &CDocument::fileSaved, frame, used);

    if (onFrameCreated) onFrameCreated(frame);
    return true;
}

void CSingleDocTemplate::DestroyDocAndFrame() {
    m_pView = nullptr;
    m_pFrame.reset();
    m_pDocCommands.reset();
    m_pOnlyDoc.reset();
}

void CSingleDocTemplate::InitialUpdateFrame(bool makeVisible) {
    m_pView->OnInitialUpdate();
    m_pFrame->OnUpdateFrameTitle(m_pOnlyDoc->GetTitle());
    if (makeVisible) {
        m_pFrame->show();
        m_pFrame->activateWindow();
    }
    m_pFrame->RequestIdleUpdate();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible) {
    m_bCancelled = false;
    bool created = false;
    if (m_pOnlyDoc) {
        if (!m_pDocCommands->SaveModified()) {
            m_bCancelled = true;
            return nullptr;
        }
    } else {
        if (!CreateDocAndFrame()) return nullptr;
        created = true;
    }

    bool ok = false;
    {
        CWaitCursor wait;
        ok = path.isEmpty() ? m_pOnlyDoc->DoNew() : m_pOnlyDoc->DoOpen(path);
    }
    if (!ok) {
        // A program that could not open its first file has nothing to show.
        if (created) DestroyDocAndFrame();
        return nullptr;
    }
    InitialUpdateFrame(makeVisible);
    return m_pOnlyDoc.get();
}

// ---------------------------------------------------------------------------

void CDocManager::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> tmpl) { m_templates.push_back(std::move(tmpl)); }

void CDocManager::OnFileNew() {
    if (CSingleDocTemplate* tmpl = GetTemplate()) tmpl->OpenDocumentFile(QString());
}

void CDocManager::OnFileOpen() {
    QString path;
    if (!DoPromptFileName(path, true)) return;
    OpenDocumentFile(path);
}

CDocument* CDocManager::OpenDocumentFile(const QString& path) {
    CSingleDocTemplate* tmpl = GetTemplate();
    return tmpl ? tmpl->OpenDocumentFile(path) : nullptr;
}

// ---------------------------------------------------------------------------

CAppDocManager::CAppDocManager(const QString& filter, IUserPrompts& prompts) : m_strFilter(filter), m_prompts(prompts) {
    const QString beforeSemicolon = filter.section(QLatin1Char(';'), 0, 0);
    const QStringList fields = beforeSemicolon.split(QLatin1Char('|'));
    if (fields.size() >= 2) m_strDefExt = fields[1].mid(2);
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
    const FileDialogRequest request = MakeRequest(bOpenFileDialog);
    const std::optional<QString> chosen = m_prompts.AskFileName(request);
    if (!chosen || chosen->isEmpty()) return false;
    fileName = *chosen;
    return true;
}

CDocument* CAppDocManager::OpenDocumentFile(const QString& path) {
    const QString full = CleanDocumentPath(path);
    CSingleDocTemplate* best = nullptr;
    CSingleDocTemplate::Confidence bestMatch = CSingleDocTemplate::noAttempt;
    CDocument* openDoc = nullptr;
    for (const auto& tmpl : m_templates) {
        CDocument* match = nullptr;
        const auto confidence = tmpl->MatchDocType(full, match);
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = tmpl.get();
        }
        if (confidence == CSingleDocTemplate::yesAlreadyOpen) {
            openDoc = match;
            break;
        }
    }
    if (openDoc) {
        CMainFrame* frame = best->GetFrame();
        frame->show();
        frame->raise();
        frame->activateWindow();
        return openDoc;
    }
    if (!best) {
        m_prompts.ShowMessage(QStringLiteral("Failed to open document."));
        return nullptr;
    }
    return best->OpenDocumentFile(full);
}

// ---------------------------------------------------------------------------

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
