// SPDX-License-Identifier: MIT
#include "app/document/app_doc.h"

#include <QCoreApplication>

#include <new>
#include <optional>
#include <set>
#include <typeinfo>
#include <utility>

#include "app/document/book_uids.h"
#include "app/document/message_box.h"
#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/files/file_read.h"
#include "app/files/file_save.h"
#include "app/storage/book_file_store.h"
#include "app/storage/vcf_book.h"
#include "app/storage/vdir_book.h"
#include "model/registrations.h"
#include "model/windows_copy.h"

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
        doc.ShowMessage(QCoreApplication::translate("Document", "Not enough memory"));
    }
}

}  // namespace

CAppDoc::CAppDoc(MessageSink sink, QObject* parent)
    : CDocument(std::move(sink), parent), m_store(std::make_unique<BookFileStore>()) {
    orv::register_model_classes();
    // Undoing back to the state last saved makes the book unmodified again.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { SetModifiedFlag(!clean); });
}

CAppDoc::~CAppDoc() {
    m_contacts.clear();
    ReleaseLock();
}

bool CAppDoc::OnNewDocument() {
    std::unique_ptr<BookStore> store;
    try {
        store = std::make_unique<BookFileStore>();
    } catch (...) {
        ShowCaughtException();
        return false;
    }
    if (!CDocument::OnNewDocument()) return false;
    ForgetUndoSteps();
    m_contacts.clear();
    ClearStatus();
    m_store = std::move(store);
    UpdateAllViews(nullptr, HINT_CLEAR);
    return true;
}

bool CAppDoc::OnOpenDocument(const QString& path) {
    m_openKeptBook = false;
    orv::ContactBook book;
    std::unique_ptr<BookStore> untitled;
    try {
        untitled = std::make_unique<BookFileStore>();
        std::unique_ptr<BookStore> store = StoreFor(path);
        QString message;
        const bool opened = store->Open(path, book, Access(), message);
        // A vdir names the files it cannot read; the rest of the book opens.
        if (!message.isEmpty()) ShowMessage(message);
        if (opened) {
            ForgetUndoSteps();
            m_contacts = std::move(book);
            ClearStatus();
            m_store = std::move(store);
            UpdateAllViews(nullptr, HINT_REBUILD);
            return true;
        }
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QCoreApplication::translate("Document", "Not enough memory to open %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    if (book.empty() || !untitled) {
        m_openKeptBook = true;
        return false;
    }
    // What was read of a damaged book, as an untitled book file.
    ForgetUndoSteps();
    m_contacts = std::move(book);
    ClearStatus();
    m_store = std::move(untitled);
    return false;
}

bool CAppDoc::OnSaveDocument(const QString& path) {
    try {
        std::unique_ptr<BookStore> fresh;
        BookStore& store = StoreToSave(path, fresh);
        std::optional<UidSettlement> uids;
        if (!store.EveryContactStoresUid()) uids.emplace(m_contacts);
        QString message, notes;
        if (!store.Save(path, m_contacts, Access(), message, notes)) {
            // An empty message: the question cancelled the save.
            if (!message.isEmpty()) ShowMessage(message);
            return false;
        }
        if (uids) uids->Keep();
        if (fresh) m_store = std::move(fresh);
        m_undoStack.setClean();
        SetModifiedFlag(false);
        if (!notes.isEmpty()) ShowMessage(notes);
        return true;
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QCoreApplication::translate("Document", "Not enough memory to save %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

BookStore& CAppDoc::StoreToSave(const QString& path, std::unique_ptr<BookStore>& fresh) {
    if (m_store->KeepsSavingAt(path)) return *m_store;
    fresh = StoreFor(path);
    // One of the book's own kind goes on saving: it knows the file it read
    // or wrote, also under another name, and what it was then.
    const BookStore& made = *fresh;
    const BookStore& own = *m_store;
    if (typeid(made) != typeid(own)) return *fresh;
    fresh.reset();
    return *m_store;
}

StoreAccess CAppDoc::Access() const {
    StoreAccess access;
    access.lock = m_lock.get();
    access.lockWait = m_lockWait;
    access.overwrite = m_overwriteQuestion;
    access.recordIds = m_openRecordsIds;
    return access;
}

QString CAppDoc::LeftOutForWindows() const {
    return QString::fromStdString(orv::left_out_text(orv::left_out_of_windows_copy(
        m_contacts, [](orv::UnsignedLong id, const orv::Contact& c) { return UidComesBack(id, c); })));
}

bool CAppDoc::SaveForWindows(const QString& path) {
    try {
        if (KindOfFile(path) == FileKind::Folder) {
            ShowMessage(
                QCoreApplication::translate("Document",
                                            "Cannot save %1 for the Windows program: it is a folder, and the Windows "
                                            "program reads a book from one file")
                    .arg(DisplayPath(path)));
            return false;
        }
        // Nothing lost: the file holds the whole book, which becomes it.
        if (LeftOutForWindows().isEmpty()) return DoSave(path);
        BookFileStore elsewhere;
        BookFileStore* own = dynamic_cast<BookFileStore*>(m_store.get());
        BookFileStore& store = own != nullptr ? *own : elsewhere;
        QString message;
        bool replacedOwn = false;
        if (!store.SaveCopy(path, orv::windows_copy(m_contacts), Access(), message, replacedOwn)) {
            if (!message.isEmpty()) ShowMessage(message);
            return false;
        }
        // What the book holds is now nowhere on disk: no undo makes it
        // unmodified.
        if (replacedOwn) {
            m_undoStack.resetClean();
            SetModifiedFlag(true);
        }
        return true;
    } catch (const std::bad_alloc&) {
        show_out_of_memory(*this, QCoreApplication::translate("Document", "Not enough memory to save %1"), path);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

void CAppDoc::ForgetUndoSteps() {
    m_undoStack.clear();
    // An empty stack marked as never clean (after a failed open) keeps that
    // mark through clear(); the next edit would then not mark the book
    // modified.
    m_undoStack.setClean();
}

void CAppDoc::OnOpenFailed() {
    if (m_openKeptBook) return;
    CDocument::OnOpenFailed();
    UpdateAllViews(nullptr, HINT_REBUILD);
    // What was read is nowhere on disk: no undo makes it unmodified.
    if (!m_contacts.empty()) m_undoStack.resetClean();
    SetModifiedFlag(!m_contacts.empty());
}

// SetStatus("Saved", 2) shows "Saved [2]". A text equal to the present one emits no signal.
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

bool CAppDoc::IsVdir() const { return dynamic_cast<const VdirBook*>(m_store.get()) != nullptr; }

bool CAppDoc::IsVcardFile() const { return dynamic_cast<const VcfBook*>(m_store.get()) != nullptr; }

quint32 CAppDoc::NewContactId(quint32 after) const { return m_store->NewContactId(m_contacts, after); }

// --- Sharing the file with other programs -------------------------------

bool CAppDoc::LockForChange(const QString& path) {
    ReleaseLock();
    SaveTarget target;
    QString message;
    auto lock = std::make_unique<BookLock>();
    if (!StoreFor(path)->FindLockTarget(path, target, message) ||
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
    return m_store->CheckDisk();
}

bool CAppDoc::DoReload() {
    // A copy, so the name stays valid whatever DoOpen does to the document's own path.
    const QString path = GetPathName();
    return !path.isEmpty() && DoOpen(path);
}

bool CAppDoc::ReloadVdir(std::vector<quint32>& changed) {
    changed.clear();
    std::set<quint32> before;
    for (const auto& [id, contact] : m_contacts) before.insert(id);
    QString message;
    const bool reloaded = m_store->Reload(m_contacts, Access(), message, changed);
    if (!message.isEmpty()) ShowMessage(message);
    if (!reloaded) return false;
    // The steps on the stack were made on the cards as they were, and pane 0
    // told of a row as it was.
    ForgetUndoSteps();
    ClearStatus();
    SetModifiedFlag(false);
    // The views update the contacts that changed, keeping what they show of
    // the others; past a few hundred, building anew is quicker.
    if (changed.size() > 500) {
        UpdateAllViews(nullptr, HINT_REBUILD);
        return true;
    }
    for (const quint32 id : changed) {
        if (m_contacts.find(id) == nullptr)
            NotifyContactRemoved(id);
        else if (before.count(id) != 0)
            NotifyContactChanged(id);
        else
            NotifyContactAdded(id);
    }
    return true;
}

}  // namespace orv::doc
