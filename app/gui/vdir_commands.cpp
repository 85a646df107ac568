#include "app/gui/vdir_commands.h"

#include "app/document/app_doc.h"
#include "app/files/file_path.h"
#include "app/gui/commands.h"
#include "app/gui/doc_manager.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "app/gui/wait_cursor.h"
#include "app/sync/vdir_sync_config.h"

#include <QAction>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QProgressDialog>

#include <vector>

using namespace orv::doc;
using namespace orv::files;
using namespace orv::sync;

namespace orv::gui {

CVdirCommands::CVdirCommands(CAppDocManager& manager, IUserPrompts& prompts, QWidget* window)
    : QObject(window), m_manager(manager), m_prompts(prompts), m_window(window) {
    CAppDoc& doc = m_manager.GetDocument();
    for (auto signal : {&CDocument::pathChanged, &CDocument::fileOpened, &CDocument::fileSaved})
        connect(&doc, signal, this, &CVdirCommands::UpdateSynchronise);
    // The configuration may have changed while the user was elsewhere.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) UpdateSynchronise();
    });
}

CVdirCommands::~CVdirCommands() = default;

void CVdirCommands::ConnectCommands(const CCommands& commands) {
    commands.Connect(ID_FILE_OPEN_FOLDER, this, &CVdirCommands::OnOpenFolder);
    commands.Connect(ID_FILE_SYNCHRONISE, this, &CVdirCommands::OnSynchronise);
    m_synchronise = commands.Find(ID_FILE_SYNCHRONISE);
    UpdateSynchronise();
}

void CVdirCommands::UpdateSynchronise() {
    if (m_synchronise) m_synchronise->setEnabled(CanSynchronise());
}

bool CVdirCommands::CanSynchronise() const {
    const CAppDoc& doc = m_manager.GetDocument();
    if (m_sync || !doc.IsVdir()) return false;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const ConfigLocation location = FindVdirsyncerConfig(environment);
    if (location.file.isEmpty()) return false;
    VdirsyncerConfig config;
    QString error;
    // A configuration that cannot be read may well mean this folder:
    // Synchronise then says what is wrong with it.
    if (!ReadVdirsyncerConfig(location.file, config, error)) return true;
    return !FindSyncTargets(config, doc.GetPathName(), HomeOf(environment)).targets.isEmpty();
}

void CVdirCommands::OnOpenFolder() {
    FileDialogRequest request;
    request.open = true;
    request.fileMode = QFileDialog::Directory;
    request.acceptMode = QFileDialog::AcceptOpen;
    const std::optional<QString> folder = m_prompts.AskFileName(request);
    if (folder && !folder->isEmpty()) m_manager.OpenDocumentFile(*folder);
}

void CVdirCommands::OnSynchronise() {
    CAppDoc& doc = m_manager.GetDocument();
    if (m_sync || !doc.IsVdir()) return;
    const QString folder = doc.GetPathName();
    if (doc.IsModified()) {
        // vdirsyncer takes the cards as they are in the folder.
        if (m_prompts.Ask(QStringLiteral("Save the changes to %1 before synchronising?").arg(doc.GetTitle()),
                          {Answer::Yes, Answer::Cancel}) != Answer::Yes)
            return;
        CWaitCursor wait;
        if (!doc.DoSave(folder)) return;
    }

    m_sync = std::make_unique<VdirSync>();
    connect(m_sync.get(), &VdirSync::progress, this, &CVdirCommands::OnProgress);
    connect(m_sync.get(), &VdirSync::finished, this, &CVdirCommands::OnFinished);
    if (!m_sync->Start(folder)) {
        const SyncResult result = m_sync->Result();
        m_sync.reset();
        m_prompts.ShowMessage(result.message);
        emit synchronised(result);
        return;
    }
    m_folder = folder;
    UpdateSynchronise();

    // Window-modal: the window goes on drawing, but the book is not changed
    // while vdirsyncer writes its cards.
    m_progress = new QProgressDialog(m_window);
    m_progress->setObjectName(QStringLiteral("synchroniseProgress"));
    m_progress->setWindowTitle(QStringLiteral("Synchronise"));
    m_progress->setLabelText(QStringLiteral("Synchronising %1 ...").arg(DisplayPath(folder)));
    m_progress->setRange(0, 0);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setWindowModality(Qt::WindowModal);
    connect(m_progress, &QProgressDialog::canceled, m_sync.get(), &VdirSync::Cancel);
    m_progress->show();
}

void CVdirCommands::OnProgress(const QString& line) {
    if (m_progress)
        m_progress->setLabelText(QStringLiteral("Synchronising %1 ...\n%2").arg(DisplayPath(m_folder), line));
}

void CVdirCommands::OnFinished(const SyncResult& result) {
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    m_progress = nullptr;
    // Not in the signal that the runner emits: it goes now.
    m_sync.release()->deleteLater();

    // What vdirsyncer wrote into the folder, also before a failure or a stop.
    CAppDoc& doc = m_manager.GetDocument();
    if (doc.IsVdir() && doc.GetPathName() == m_folder && !doc.IsModified()) {
        CWaitCursor wait;
        std::vector<quint32> changed;
        doc.ReloadVdir(changed);
    }
    UpdateSynchronise();
    m_prompts.ShowMessage(result.message);
    emit synchronised(result);
}

}  // namespace orv::gui
