// SPDX-License-Identifier: MIT
#include "app/gui/app.h"

#include "app/gui/about_dlg.h"
#include "app/gui/account_commands.h"
#include "app/gui/app_view.h"
#include "app/gui/dlg_shortcuts.h"
#include "app/gui/doc_manager.h"
#include "app/gui/file_watch.h"
#include "app/gui/main_frame.h"
#include "app/gui/resource.h"
#include "app/gui/side_panes.h"
#include "app/gui/vdir_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>

#include <utility>

using namespace orv::doc;

namespace orv::gui {

CApp::CApp(IUserPrompts& prompts, LockStateSource lockStates)
    : m_prompts(prompts), m_lockStates(std::move(lockStates)),
      m_pDocManager(std::make_unique<CAppDocManager>(
          QCoreApplication::translate(
              "Files", "XML Files (*.xml)|*.xml;|vCard files (*.vcf *.vcard)|*.vcf;*.vcard;|All files (*.*)|*.*||"),
          prompts)) {}

CApp::~CApp() = default;

bool CApp::InitInstance(const QStringList& arguments) {
    CreateFrame();
    m_pDocManager->LoadRecentFiles();

    // Arguments starting with '/' are paths here, so there are no switches:
    // the first argument is the file.
    const QString fileName = arguments.isEmpty() ? QString() : arguments.constFirst();
    // A file of vCards opens as the book too (StoreFor tells the kinds apart).
    const bool ok =
        fileName.isEmpty() ? m_pDocManager->OnFileNew() : m_pDocManager->OpenDocumentFile(fileName) != nullptr;
    if (!ok) {
        // A program that could not open its first file has nothing to show.
        m_pView = nullptr;
        m_pFrame.reset();
        return false;
    }
    if (!m_pFrame->isVisible()) ShowFrame();
    return true;
}

void CApp::ShowFrame() {
    m_pFrame->LoadGeometry();
    m_pFrame->show();
    m_pFrame->activateWindow();
}

void CApp::CreateFrame() {
    m_pFrame = std::make_unique<CMainFrame>(m_prompts, m_lockStates);
    CMainFrame* frame = m_pFrame.get();
    CAppDoc& doc = m_pDocManager->GetDocument();
    m_pView = new CAppView(m_prompts, m_printer, frame);
    m_pView->SetDocument(&doc);
    m_pView->SetContextMenu(frame->GetContextMenu());
    frame->SetView(m_pView);

    const CCommands& commands = frame->GetCommands();
    m_pView->ConnectCommands(commands);
    m_pDocManager->ConnectCommands(commands);
    commands.Connect(ID_APP_ABOUT, this, &CApp::OnAppAbout);
    commands.Connect(ID_HELP_KEYBOARD, this, &CApp::OnHelpKeyboard);
    commands.Connect(ID_FILE_PRINT_SETUP, this, &CApp::OnFilePrintSetup);
    // Open Folder and Synchronise, for books kept as vdir folders.
    auto* vdirCommands = new CVdirCommands(*m_pDocManager, m_prompts, frame);
    vdirCommands->ConnectCommands(commands);
    // Add CardDAV Account: a new book of that kind, set up from the window.
    (new CAccountCommands(*m_pDocManager, m_prompts, frame))->ConnectCommands(commands);

    // The contact card, the groups and the upcoming birthdays.
    m_pPanes = new CSidePanes(*frame, *m_pView, doc);
    // File > Export saves what the tree shows while Find or a group narrows it.
    m_pDocManager->SetExportedContacts([this] { return m_pView->GetNarrowedContacts(); });

    m_pView->LoadSettings();

    frame->OnUpdateFrameTitle(doc.GetTitle());
    frame->setWindowModified(doc.IsModified());
    frame->SetStatusText(doc.OnUpdateStatus());
    connect(&doc, &CDocument::titleChanged, frame, &CMainFrame::OnUpdateFrameTitle);
    connect(&doc, &CDocument::modifiedChanged, frame, &QWidget::setWindowModified);
    connect(&doc, &CDocument::statusChanged, frame, &CMainFrame::SetStatusText);
    connect(m_pView, &CAppView::idleMessageChanged, frame, &CMainFrame::SetIdleMessage);
    frame->SetCloseQuery([this] {
        if (!m_pDocManager->SaveModified()) return false;
        // The window as the user left it comes back at the next start.
        m_pFrame->SaveGeometry();
        m_pView->SaveSettings();
        return true;
    });

    connect(m_pDocManager.get(), &CAppDocManager::recentFilesChanged, frame, [this] { UpdateRecentFileMenu(); });
    connect(frame, &CMainFrame::recentFileChosen, m_pDocManager.get(), &CAppDocManager::OpenRecentFile);
    connect(m_pDocManager.get(), &CAppDocManager::activated, frame, [frame] {
        frame->show();
        frame->raise();
        frame->activateWindow();
    });

    // Changes made to the file by other programs.
    auto* watch = new CFileWatch(frame);
    watch->Watch(doc.GetPathName());
    for (auto signal : {&CDocument::pathChanged, &CDocument::fileOpened, &CDocument::fileSaved})
        connect(&doc, signal, watch, &CFileWatch::Watch);
    connect(watch, &CFileWatch::checkWanted, m_pDocManager.get(), &CAppDocManager::CheckDiskChanges);
    // The cards a sync brings are read in at its end, or offered then over
    // unsaved changes: one question at most, and none while vdirsyncer writes.
    connect(vdirCommands, &CVdirCommands::writingBook, watch, &CFileWatch::Hold);
}

void CApp::UpdateRecentFileMenu() {
    m_pFrame->SetRecentFileMenu(m_pDocManager->GetRecentFileList().DisplayNames(QDir::currentPath()));
}

void CApp::OnAppAbout() {
    CAboutDlg about(m_pFrame.get());
    about.DoModal(m_prompts);
}

void CApp::OnHelpKeyboard() {
    CShortcutsDlg keys(m_pFrame.get());
    keys.DoModal(m_prompts);
}

void CApp::OnFilePrintSetup() {
    // The dialog edits the shared printer itself, so the choices made here hold for later
    // printing.
    QPageSetupDialog dialog(&m_printer.Get(), m_pFrame.get());
    m_prompts.RunModal(dialog);
}

}  // namespace orv::gui
