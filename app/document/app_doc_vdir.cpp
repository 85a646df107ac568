// The document's side of a book kept as a vdir folder: opening, saving and
// reloading it through VdirBook with the document's lock, question and
// messages.

#include <limits>
#include <set>
#include <utility>

#include "app/document/app_doc.h"
#include "app/files/book_lock.h"
#include "app/files/file_path.h"
#include "app/storage/vdir_book.h"
#include "serialization/error.h"

namespace orv::doc {

using namespace orv::files;
using namespace orv::storage;

VdirAccess CAppDoc::CurrentVdirAccess() {
    VdirAccess access;
    access.lock = m_lock.get();
    access.lockWait = m_lockWait;
    access.overwrite = m_overwriteQuestion;
    access.recordIds = m_openRecordsIds;
    return access;
}

quint32 CAppDoc::NewContactId(quint32 after) const {
    constexpr quint32 highest = std::numeric_limits<quint32>::max();
    if (!m_vdir) {
        if (after == 0) return m_contacts.next_id();
        if (after == highest) orv::throw_error("No contact id is left");
        return after + 1;
    }
    if (after == 0 && !m_contacts.empty()) after = m_contacts.largest_id();
    const auto taken = [this](quint32 id) { return m_contacts.find(id) != nullptr || m_vdir->IndexHolds(id); };
    quint32 id = after;
    bool wrapped = false;
    do {
        if (id == highest) {
            if (wrapped) orv::throw_error("No contact id is left");
            wrapped = true;
            id = 1;
        } else {
            ++id;
        }
    } while (taken(id));
    return id;
}

bool CAppDoc::OpenVdir(const QString& path) {
    auto vdir = std::make_unique<VdirBook>();
    QString message;
    const bool opened = vdir->Open(path, m_contacts, CurrentVdirAccess(), message);
    // Files that cannot be read are named; the rest of the book opens. A
    // card left out for want of an id fails the open: no command may act as
    // if the book were whole.
    if (!message.isEmpty()) ShowMessage(message);
    if (!opened || vdir->LeftOut() > 0) {
        m_vdir.reset();
        return false;
    }
    m_vdir = std::move(vdir);
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

bool CAppDoc::SavesAsVdir(const QString& path) const {
    if (m_vdir && AbsolutePath(path) == GetPathName()) return true;
    return KindOfFile(path) == FileKind::Folder;
}

bool CAppDoc::SaveVdir(const QString& path) {
    std::unique_ptr<VdirBook> written;
    VdirBook* vdir = m_vdir.get();
    if (vdir == nullptr) {
        written = std::make_unique<VdirBook>();
        vdir = written.get();
    }
    QString message, notes;
    if (!vdir->Save(path, m_contacts, CurrentVdirAccess(), message, notes)) {
        // An empty message: the question cancelled the save.
        if (!message.isEmpty()) ShowMessage(message);
        return false;
    }
    if (written) m_vdir = std::move(written);
    m_disk = FileIdentity();
    m_undoStack.setClean();
    SetModifiedFlag(false);
    if (!notes.isEmpty()) ShowMessage(notes);
    return true;
}

bool CAppDoc::ReloadVdir(std::vector<quint32>& changed) {
    changed.clear();
    if (!m_vdir) return false;
    std::set<quint32> before;
    for (const auto& [id, contact] : m_contacts) before.insert(id);
    QString message;
    const bool reloaded = m_vdir->Reload(m_contacts, CurrentVdirAccess(), message, changed);
    if (!message.isEmpty()) ShowMessage(message);
    if (!reloaded) return false;
    // The steps on the stack were made on the cards as they were.
    m_undoStack.clear();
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
