#include "app/gui/app.h"

#include "app/gui/about_dlg.h"
#include "app/gui/app_view.h"
#include "app/gui/doc_manager.h"
#include "app/gui/main_frame.h"
#include "app/gui/resource.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>

// ---------------------------------------------------------------------------

CRecentFileList::CRecentFileList(QString section, QString entryFormat, int nSize)
    : m_strSectionName(std::move(section)), m_strEntryFormat(std::move(entryFormat)), m_nSize(nSize) {}

void CRecentFileList::ReadList(const QString& organization, const QString& application) {
    QSettings settings(organization, application);
    settings.beginGroup(m_strSectionName);
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(m_strEntryFormat.arg(i + 1)).toString();
        if (!path.isEmpty()) m_files << path;
    }
}

void CRecentFileList::WriteList(const QString& organization, const QString& application) const {
    QSettings settings(organization, application);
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

// ---------------------------------------------------------------------------

CApp::CApp(IUserPrompts& prompts) : m_prompts(prompts) {
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_FILE_NEW, [this] {
        if (m_pDocManager) m_pDocManager->OnFileNew();
    });
    OnCommand(ID_FILE_OPEN, [this] {
        if (m_pDocManager) m_pDocManager->OnFileOpen();
    });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, [this](int id) { OnOpenRecentFile(id); });
    // The "Recent File" placeholder stays grey while the list is empty.
    OnUpdateCommandUIRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, [this](CCmdUI& ui) {
        ui.Enable(m_pRecentFileList && ui.GetID() - ID_FILE_MRU_FILE1 < m_pRecentFileList->GetSize());
    });
}

CApp::~CApp() {
    // Frame, view and document go before the printer they may use.
    m_pDocManager.reset();
}

void CApp::SetRegistryKey(const QString& company) { m_strRegistryKey = company; }

void CApp::LoadStdProfileSettings(int nMaxMRU) {
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(QStringLiteral("Recent File List"), QStringLiteral("File%1"), nMaxMRU);
    m_pRecentFileList->ReadList(m_strRegistryKey, m_strProfileName);
}

bool CApp::InitInstance(const QStringList& arguments) {
    SetRegistryKey(QStringLiteral("Velmoth"));
    m_strProfileName = QStringLiteral("ORV_GUI");
    LoadStdProfileSettings(kMaxRecentFiles);

    m_pDocManager =
        std::make_unique<CAppDocManager>(QStringLiteral("XML Files (*.xml)|*.xml;|All files (*.*)|*.*||"), m_prompts);
    auto tmpl = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, *m_pDocManager, m_prompts, m_printer);
    tmpl->onFrameCreated = [this](CMainFrame* frame) {
        frame->SetAppTarget(this);
        frame->SetCloseQuery([this] { return SaveAllModified(); });
        UpdateRecentFileMenu();
    };
    tmpl->onFileUsed = [this](const QString& path) { AddToRecentFileList(path); };
    m_pDocManager->AddDocTemplate(std::move(tmpl));

    // Arguments starting with '/' are paths here, so there are no switches:
    // the first argument is the file.
    const QString fileName = arguments.isEmpty() ? QString() : arguments.constFirst();
    if (!ProcessShellCommand(fileName)) return false;
    if (CMainFrame* frame = GetMainFrame()) frame->show();
    return true;
}

bool CApp::ProcessShellCommand(const QString& fileName) {
    if (fileName.isEmpty()) {
        m_pDocManager->OnFileNew();
        return GetMainFrame() != nullptr;
    }
    return OpenDocumentFile(fileName) != nullptr;
}

CMainFrame* CApp::GetMainFrame() const {
    CSingleDocTemplate* tmpl = m_pDocManager ? m_pDocManager->GetTemplate() : nullptr;
    return tmpl ? tmpl->GetFrame() : nullptr;
}

CDocument* CApp::OpenDocumentFile(const QString& path) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(path) : nullptr;
}

void CApp::AddToRecentFileList(const QString& path) {
    if (!m_pRecentFileList || path.isEmpty()) return;
    m_pRecentFileList->Add(path);
    m_pRecentFileList->WriteList(m_strRegistryKey, m_strProfileName);
    UpdateRecentFileMenu();
}

void CApp::UpdateRecentFileMenu() {
    if (CMainFrame* frame = GetMainFrame(); frame && m_pRecentFileList)
        frame->SetRecentFileMenu(m_pRecentFileList->DisplayNames(QDir::currentPath()));
}

bool CApp::SaveAllModified() {
    CSingleDocTemplate* tmpl = m_pDocManager ? m_pDocManager->GetTemplate() : nullptr;
    return !tmpl || !tmpl->GetDocCommands() || tmpl->GetDocCommands()->SaveModified();
}

void CApp::OnAppAbout() {
    CAboutDlg about(GetMainFrame());
    about.DoModal(m_prompts);
}

void CApp::OnFilePrintSetup() {
    QPageSetupDialog dialog(&m_printer.Get(), GetMainFrame());
    m_prompts.RunModal(dialog);
}

void CApp::OnAppExit() {
    if (CMainFrame* frame = GetMainFrame()) frame->close();
}

void CApp::OnOpenRecentFile(int id) {
    const int index = id - ID_FILE_MRU_FILE1;
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize()) return;
    const QString path = m_pRecentFileList->GetFiles().at(index);
    if (OpenDocumentFile(path)) return;
    // A file that cannot be opened leaves the list, unless the user only
    // cancelled at "Save changes?".
    CSingleDocTemplate* tmpl = m_pDocManager->GetTemplate();
    if (tmpl && tmpl->WasCancelled()) return;
    const int now = static_cast<int>(m_pRecentFileList->GetFiles().indexOf(path));
    m_pRecentFileList->Remove(now);
    m_pRecentFileList->WriteList(m_strRegistryKey, m_strProfileName);
    UpdateRecentFileMenu();
}
