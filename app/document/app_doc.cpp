#include "app/document/app_doc.h"

#include <unistd.h>

#include <new>
#include <utility>

#include "app/document/book_uids.h"
#include "app/document/message_box.h"
#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "app/storage/vdir_book.h"
#include "model/book_file.h"
#include "model/registrations.h"
#include "model/windows_copy.h"
#include "serialization/error.h"
#include "serialization/output.h"

namespace orv::doc {

using namespace orv::files;
using namespace orv::storage;

namespace {

// "Not enough memory to open <path>", or without the path when even that
// text cannot be made.
void show_out_of_memory(const CDocument& doc, const QString& format, const QString& path) {
    try {
        doc.ShowMessage(format.arg(DisplayPath(path)));
    } catch (...) {
        doc.ShowMessage(QStringLiteral("Not enough memory"));
    }
}

}  // namespace

CAppDoc::CAppDoc(MessageSink sink, QObject* parent) : CDocument(std::move(sink), parent) {
    orv::register_model_classes();
    // Undoing back to the state last saved makes the book unmodified again.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModifiedFlag(!clean); });
}

CAppDoc::~CAppDoc() {
    m_contacts.clear();
    ReleaseLock();
}

bool CAppDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    m_undoStack.clear();
    m_contacts.clear();
    ClearStatus();
    m_disk = FileIdentity();
    UpdateAllViews(nullptr, HINT_CLEAR);
    return true;
}

bool CAppDoc::OnOpenDocument(const QString& path) {
    m_undoStack.clear();
    m_contacts.clear();
    ClearStatus();
    m_disk = FileIdentity();
    try {
        if (KindOfFile(path) == FileKind::Folder) return OpenVdir(path);
        m_vdir.reset();
        orv::Bytes bytes;
        FileIdentity identity;
        if (!ReadWholeFile(path, bytes, &identity)) {
            ShowMessage(QStringLiteral("Cannot open %1").arg(DisplayPath(path)));
            return false;
        }
        orv::load_book(bytes, m_contacts);
        m_disk = identity;
        UpdateAllViews(nullptr, HINT_REBUILD);
        return true;
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QStringLiteral("Not enough memory to open %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

bool CAppDoc::OnSaveDocument(const QString& path) {
    try {
        if (SavesAsVdir(path)) return SaveVdir(path);
        // The whole text exists before the file is touched, so a failure
        // while it is made leaves the file as it was.
        UidSettlement uids(m_contacts);
        orv::StringOutput output;
        orv::save_book(m_contacts, output);
        if (!SaveText(path, output.view())) return false;
        uids.Keep();
        m_vdir.reset();
        m_undoStack.setClean();
        SetModifiedFlag(false);
        return true;
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QStringLiteral("Not enough memory to save %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

QString CAppDoc::LeftOutForWindows() const {
    return QString::fromStdString(orv::left_out_text(orv::left_out_of_windows_copy(
        m_contacts, [](orv::UnsignedLong id, const orv::Contact& c) { return UidComesBack(id, c); })));
}

bool CAppDoc::SaveForWindows(const QString& path) {
    try {
        if (KindOfFile(path) == FileKind::Folder) {
            ShowMessage(QStringLiteral("Cannot save %1 for the Windows program: it is a folder, and the Windows "
                                       "program reads a book from one file")
                            .arg(DisplayPath(path)));
            return false;
        }
        // Nothing lost: the file holds the whole book, which becomes it.
        if (LeftOutForWindows().isEmpty()) return DoSave(path);
        orv::StringOutput output;
        orv::save_book(orv::windows_copy(m_contacts), output);
        bool replacedOwn = false;
        if (!SaveText(path, output.view(), &replacedOwn)) return false;
        // What the book holds is now nowhere on disk: no undo makes it
        // unmodified.
        if (replacedOwn) {
            m_undoStack.resetClean();
            SetModifiedFlag(true);
        }
        return true;
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QStringLiteral("Not enough memory to save %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

void CAppDoc::OnOpenFailed() {
    UpdateAllViews(nullptr, HINT_REBUILD);
    // What was read is nowhere on disk: no undo makes it unmodified.
    if (!m_contacts.empty()) m_undoStack.resetClean();
    SetModifiedFlag(!m_contacts.empty());
}

void CAppDoc::SetStatus(const QString& text, qint32 value) {
    // Not QString::arg: a text holding "%1" must stay as it is.
    QString status = text + QStringLiteral(" [") + QString::number(value) + QLatin1Char(']');
    if (status == m_status) return;
    m_status = std::move(status);
    emit statusChanged(m_status);
}

void CAppDoc::ClearStatus() {
    if (m_status.isEmpty()) return;
    m_status.clear();
    emit statusChanged(m_status);
}

bool CAppDoc::read_file(const QString& path, orv::Bytes& bytes) { return ReadWholeFile(path, bytes); }

// --- Sharing the file with other programs -------------------------------

bool CAppDoc::SaveText(const QString& path, std::string_view text, bool* replacedOwn) {
    SaveTarget target;
    QString message;
    if (!FindSaveTarget(path, target, message)) {
        ShowMessage(message);
        return false;
    }
    BookLock forThisSave;
    if (!(m_lock && m_lock->Covers(target.file))) {
        if (!forThisSave.Acquire(path, target.file, m_lockWait, message)) {
            ShowMessage(message);
            return false;
        }
        // What the file is now that no other writer can change it.
        if (!FindSaveTarget(path, target, message)) {
            ShowMessage(message);
            return false;
        }
    }
    if (!MayOverwrite(path, target.file)) return false;
    const bool own = IsOwnFile(path, target.file);
    FileIdentity written;
    if (!ReplaceFile(path, target, text, written, message)) {
        ShowMessage(message);
        return false;
    }
    // A copy elsewhere leaves what is known of the document's own file.
    if (replacedOwn == nullptr || own) m_disk = written;
    if (replacedOwn != nullptr) *replacedOwn = own;
    return true;
}

bool CAppDoc::IsOwnFile(const QString& path, const QByteArray& file) const {
    return AbsolutePath(path) == GetPathName() || (m_disk.known && m_disk.file == file);
}

bool CAppDoc::MayOverwrite(const QString& path, const QByteArray& file) {
    if (!IsOwnFile(path, file) || CompareWithDisk(path, m_disk) != DiskState::Changed) return true;
    if (m_overwriteQuestion) return m_overwriteQuestion(path);
    ShowMessage(
        QStringLiteral("Cannot save %1: another program changed it after it was opened here").arg(DisplayPath(path)));
    return false;
}

bool CAppDoc::LockForChange(const QString& path) {
    ReleaseLock();
    SaveTarget target;
    QString message;
    auto lock = std::make_unique<BookLock>();
    // A vdir book's lock goes beside its index, inside the folder.
    const bool folder = KindOfFile(path) == FileKind::Folder;
    if (folder && access(FollowSymlinks(path).constData(), W_OK | X_OK) != 0) {
        ShowMessage(FolderNotWritableMessage(path, FollowSymlinks(path)));
        return false;
    }
    const QString file = folder ? PathFromBytes(VdirBook::IndexFile(FollowSymlinks(path))) : path;
    if (!FindSaveTarget(file, target, message, folder ? LinkAtEnd::Replace : LinkAtEnd::Follow) ||
        !lock->Acquire(path, target.file, m_lockWait, message)) {
        ShowMessage(message);
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

void CAppDoc::ReleaseLock() { m_lock.reset(); }

DiskState CAppDoc::CheckDisk() {
    if (GetPathName().isEmpty()) return DiskState::Unchanged;
    if (m_vdir) return m_vdir->CheckDisk();
    return CompareWithDisk(GetPathName(), m_disk);
}

bool CAppDoc::DoReload() {
    const QString path = GetPathName();
    return !path.isEmpty() && DoOpen(path);
}

}  // namespace orv::doc
