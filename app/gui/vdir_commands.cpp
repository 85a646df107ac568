// SPDX-License-Identifier: MIT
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
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include <vector>

using namespace orv::doc;
using namespace orv::files;
using namespace orv::sync;

namespace orv::gui {

namespace {

// The line of a sync's message that says what went wrong, short enough for
// the status bar; the whole message is the pane's tip.
QString ShortReason(const QString& message) {
    const QStringList lines = message.split(u'\n', Qt::SkipEmptyParts);
    QString reason = lines.value(lines.size() > 1 ? 1 : 0).trimmed();
    // vdirsyncer's way of putting it; the pair is this book's.
    static const QRegularExpression unknown(QStringLiteral("^Unknown error occurred for \\S+: "));
    reason.remove(unknown);
    if (reason.size() > 80) reason = reason.left(79) + QChar(0x2026);
    return reason;
}

}  // namespace

CVdirCommands::CVdirCommands(CAppDocManager& manager, IUserPrompts& prompts, QWidget* window)
    : QObject(window), m_manager(manager), m_prompts(prompts), m_window(window) {
    const QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    m_scheduler.SetInterval(settings.value(QStringLiteral("Synchronise/IntervalMinutes"), 15).toInt() * 60 * 1000);
    m_scheduler.SetDelayAfterSave(settings.value(QStringLiteral("Synchronise/SecondsAfterSave"), 5).toInt() * 1000);
    connect(&m_scheduler, &SyncScheduler::progress, this, &CVdirCommands::OnProgress);
    connect(&m_scheduler, &SyncScheduler::finished, this, &CVdirCommands::OnFinished);
    connect(&m_scheduler, &SyncScheduler::started, this, [this](const QString& folder) {
        if (folder == m_manager.GetDocument().GetPathName()) emit writingBook(true);
        if (!m_asked) ShowSyncStatus(QCoreApplication::translate("Sync", "Synchronising ..."), {});
    });
    if (auto* frame = qobject_cast<QMainWindow*>(window)) {
        m_statusPane = new QLabel(frame->statusBar());
        m_statusPane->setObjectName(QStringLiteral("syncPane"));
        m_statusPane->setTextFormat(Qt::PlainText);
        // What is left of the bar, never more: a long reason is cut, and its
        // tip has the whole of it.
        m_statusPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_statusPane->hide();
        frame->statusBar()->addPermanentWidget(m_statusPane, 1);
    }

    CAppDoc& doc = m_manager.GetDocument();
    for (auto signal : {&CDocument::pathChanged, &CDocument::fileOpened, &CDocument::fileSaved})
        connect(&doc, signal, this, &CVdirCommands::UpdateSynchronise);
    // A save goes to the server a few seconds later.
    connect(&doc, &CDocument::fileSaved, this, [this](const QString& path) {
        if (path == m_scheduler.Folder()) m_scheduler.NoteSaved();
    });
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
    const bool paired = IsPaired();
    const QString folder = paired ? m_manager.GetDocument().GetPathName() : QString();
    if (folder != m_scheduler.Folder()) {
        m_scheduler.SetFolder(folder);
        const int minutes = m_scheduler.Interval() / 60000;
        ShowSyncStatus(
            QCoreApplication::translate("Sync", "Kept in step with the server"),
            QCoreApplication::translate("Sync",
                                        "vdirsyncer synchronises the book %1 s after each save%2, and File > "
                                        "Synchronise at once.")
                .arg(m_scheduler.DelayAfterSave() / 1000)
                .arg(minutes > 0 ? QCoreApplication::translate("Sync", " and every %1 minutes").arg(minutes)
                                 : QString()));
    }
    // One at a time: a run by the clock can be taken over, one asked for not.
    if (m_synchronise) m_synchronise->setEnabled(paired && !m_asked);
}

bool CVdirCommands::IsPaired() const {
    const CAppDoc& doc = m_manager.GetDocument();
    if (!doc.IsVdir()) return false;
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
    request.title = QCoreApplication::translate("Sync", "Open Folder");
    request.directory = m_manager.StartFolder();
    request.open = true;
    request.fileMode = QFileDialog::Directory;
    request.acceptMode = QFileDialog::AcceptOpen;
    const std::optional<QString> folder = m_prompts.AskFileName(request);
    if (folder && !folder->isEmpty()) m_manager.OpenDocumentFile(*folder);
}

void CVdirCommands::OnSynchronise() {
    CAppDoc& doc = m_manager.GetDocument();
    if (m_asked || !doc.IsVdir()) return;
    const QString folder = doc.GetPathName();
    bool saved = false;
    if (doc.IsModified()) {
        // vdirsyncer takes the cards as they are in the folder.
        if (m_prompts.Ask(
                QCoreApplication::translate("Sync", "Save the changes to %1 before synchronising?").arg(doc.GetTitle()),
                {Answer::Yes, Answer::Cancel}) != Answer::Yes)
            return;
        CWaitCursor wait;
        if (!doc.DoSave(folder)) return;
        saved = true;
    }

    m_asked = true;
    m_folder = folder;
    m_scheduler.SetFolder(folder);
    // A run by the clock that goes on now is taken over; after a save one
    // more follows it, so that the save goes up.
    if (!m_scheduler.IsRunning() || saved) m_scheduler.SyncNow();
    if (!m_asked) return;  // it could not start, and has said why
    UpdateSynchronise();
    ShowProgress();
}

void CVdirCommands::ShowProgress() {
    // Window-modal: the window goes on drawing, but the book is not changed
    // while vdirsyncer writes its cards.
    m_progress = new QProgressDialog(m_window);
    m_progress->setObjectName(QStringLiteral("synchroniseProgress"));
    m_progress->setWindowTitle(QCoreApplication::translate("Sync", "Synchronise"));
    m_progress->setLabelText(QCoreApplication::translate("Sync", "Synchronising %1 ...").arg(DisplayPath(m_folder)));
    m_progress->setRange(0, 0);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setWindowModality(Qt::WindowModal);
    connect(m_progress, &QProgressDialog::canceled, &m_scheduler, &SyncScheduler::Cancel);
    m_progress->show();
}

void CVdirCommands::OnProgress(const QString& line) {
    if (m_progress)
        m_progress->setLabelText(
            QCoreApplication::translate("Sync", "Synchronising %1 ...\n%2").arg(DisplayPath(m_folder), line));
}

void CVdirCommands::OnFinished(const QString& folder, const SyncResult& result) {
    // The run asked for is the one after a pending one.
    const bool shown = m_asked && !m_scheduler.IsPending();
    if (shown && m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }

    // What vdirsyncer wrote into the folder, also before a failure or a stop.
    // Beneath an open dialog, or over unsaved changes, the file watch offers
    // it instead, as for any other program's change.
    CAppDoc& doc = m_manager.GetDocument();
    if (doc.IsVdir() && doc.GetPathName() == folder && !doc.IsModified() &&
        (shown || QApplication::activeModalWidget() == nullptr)) {
        CWaitCursor wait;
        std::vector<quint32> changed;
        doc.ReloadVdir(changed);
    }
    emit writingBook(false);
    if (m_asked && !shown) return;
    // A run for a book that is no longer open has nothing to say about this one.
    if (!m_asked && folder != m_scheduler.Folder()) return;

    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
    if (result.Ok())
        ShowSyncStatus(result.received > 0
                           ? QCoreApplication::translate("Sync", "Synchronised at %1: %2 card(s) arrived")
                                 .arg(time)
                                 .arg(result.received)
                           : QCoreApplication::translate("Sync", "Synchronised at %1").arg(time),
                       result.message);
    else
        ShowSyncStatus(
            QCoreApplication::translate("Sync", "Not synchronised at %1: %2").arg(time, ShortReason(result.message)),
            result.message);
    const bool asked = m_asked;
    m_asked = false;
    UpdateSynchronise();
    if (asked && result.Ok())
        m_prompts.ShowInformation(result.message);
    else if (asked)
        m_prompts.ShowMessage(result.message);
    emit synchronised(result);
}

void CVdirCommands::ShowSyncStatus(const QString& text, const QString& details) {
    if (!m_statusPane) return;
    m_statusPane->setText(text);
    m_statusPane->setToolTip(details);
    m_statusPane->setVisible(!m_scheduler.Folder().isEmpty());
}

}  // namespace orv::gui
