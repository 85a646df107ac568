// SPDX-License-Identifier: MIT
#pragma once
// The contact book's document: opens and saves the book through the store
// of where it lives (its XML file or a vdir folder, book_store.h), keeps the
// undo stack of the editing steps, and tells its views what changed: the
// whole book through update hints, one contact through its signals.

#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

#include "app/document/document.h"
#include "app/files/file_identity.h"
#include "app/storage/book_store.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::files {
class BookLock;
}  // namespace orv::files

namespace orv::doc {

class CAppDoc : public CDocument {
    Q_OBJECT

public:
    // Update hints for UpdateAllViews.
    static constexpr int HINT_REBUILD = 8;  // rebuild the tree from m_contacts
    static constexpr int HINT_CLEAR = 11;   // empty the tree

    // Registers the model's classes, without which no event can be loaded.
    explicit CAppDoc(MessageSink sink = {}, QObject* parent = nullptr);
    ~CAppDoc() override;

    // Empties the book, the undo stack and the status text, forgets where
    // the book lived and sends HINT_CLEAR.
    bool OnNewDocument() override;
    // Loads the file into a book of its own, which on success replaces the
    // book, the undo stack and the status text; sends HINT_REBUILD. Every
    // failure is shown with ShowMessage. When nothing could be read the open
    // book stays as it was, with its file, undo steps and modified flag;
    // the contacts read of a damaged book become the book, untitled.
    bool OnOpenDocument(const QString& path) override;
    // Saves through the store of the book's place, or of `path` when that
    // is elsewhere (StoreFor), which becomes the book's on success. A book
    // file's contacts have their UIDs settled first (book_uids.h). The
    // store holds the book's lock and never damages what it replaces. On
    // success marks the undo stack clean, which clears the modified flag;
    // on failure shows the reason and keeps the flag.
    bool OnSaveDocument(const QString& path) override;

    // --- The Windows program's layout ------------------------------------

    // What a save for the Windows program would leave out of the book:
    // "Left out: 3 e-mail addresses, 2 phone numbers, 1 note (layout 1
    // cannot hold them)"; empty when layout 1 holds all of it.
    QString LeftOutForWindows() const;
    // Saves the book at `path` in layout 1, which the Windows program
    // reads. When that leaves nothing out this is Save As (DoSave).
    // Otherwise it writes a copy: the book keeps all its data, its name and
    // its modified flag, and becomes modified when the copy replaced its own
    // file. False, with the reason shown, when the file cannot be written
    // (a folder is refused).
    bool SaveForWindows(const QString& path);

    // The status text becomes "text [value]".
    void SetStatus(const QString& text, qint32 value);
    // The text of the first status-bar pane; empty until the first SetStatus
    // after New or Open.
    const QString& OnUpdateStatus() const { return m_status; }

    // --- Editing ---------------------------------------------------------

    // Every change of the book goes through a command on this stack (see
    // contact_edits.h); the modified flag follows its clean state.
    QUndoStack& GetUndoStack() { return m_undoStack; }

    // Called by the commands once the book has changed, so that the views
    // update the rows of that contact only.
    void NotifyContactAdded(quint32 key) { emit contactAdded(key); }
    void NotifyContactChanged(quint32 key) { emit contactChanged(key); }
    void NotifyContactRemoved(quint32 key) { emit contactRemoved(key); }
    void NotifyStepBegins() { emit stepBegins(); }
    void NotifyStepEnds() { emit stepEnds(); }

    // The whole file, bytes as stored (ReadWholeFile). False when it cannot
    // be opened. Throws orv::Error for a device, a file larger than
    // 4294967295 bytes (it is never read in part) and when reading fails
    // after the file was opened.
    static bool read_file(const QString& path, orv::Bytes& bytes);

    // --- Sharing the file with other programs ---------------------------

    // How long a writer waits for another writer's lock; 5 s unless set.
    void SetLockWait(int milliseconds) { m_lockWait = milliseconds; }
    // Takes the lock of the book at `path` for a whole read-change-write
    // (the command-line tool): other writers of this program wait until
    // ReleaseLock or the end of the document; a DoSave to that file uses
    // it. False, with the reason shown, when another program keeps the lock
    // or the file could not be saved at all (a device, a hard-linked file,
    // a folder that is not writable): then nothing has been touched.
    bool LockForChange(const QString& path);
    void ReleaseLock();

    // Whether the document's file or folder changed on disk since this
    // document last opened or saved it (FileIdentity). Unchanged while
    // untitled.
    files::DiskState CheckDisk();
    // Opens the document's file again, as File > Open of it does.
    bool DoReload();

    // Asked during a save, with the lock held, when the file to be replaced
    // is the document's own and another program changed it since it was
    // opened or saved here. True overwrites; false cancels the save without
    // a message (the modified flag stays). Without a question such a save
    // fails with a message: a change made elsewhere is never overwritten
    // silently.
    using OverwriteQuestion = std::function<bool(const QString& path)>;
    void SetOverwriteQuestion(OverwriteQuestion question) { m_overwriteQuestion = std::move(question); }

    // --- Where the book lives (book_store.h) -----------------------------
    // Open takes a folder as a vdir book (vdir_book.h) and anything else as
    // a book file; a save into a folder writes the book as a vdir: into the
    // folder it was read from only what changed.

    // The store of the book's place: its XML file (also while untitled) or
    // its vdir folder.
    const storage::BookStore& GetStore() const { return *m_store; }
    bool IsVdir() const;
    // Whether the book is kept in one file of vCards (vcf_book.h).
    bool IsVcardFile() const;
    // Whether opening a vdir book records the ids it gave new cards in the
    // folder's index without the lock of LockForChange (the desktop program
    // does). The command-line tool records them only under that lock, so a
    // command that only reads writes nothing.
    void SetOpenRecordsIds(bool records) { m_openRecordsIds = records; }

    // The id for a new contact after `after` (0: after the largest one), as
    // the store gives it: the next one the book has not given and, in a
    // vdir book, its index has not given either (a card that could not be
    // read keeps its id); past the highest id a vdir book takes the free
    // ones from 1 on. Throws orv::Error "No contact id is left" when there
    // is none.
    quint32 NewContactId(quint32 after = 0) const;
    // Reads again the files of the open vdir book that others changed (a
    // sync, for one), keeping the contacts of the files that are as they
    // were, and tells the views which contacts came, changed or went. The
    // undo stack is emptied, as by an open. `changed` receives the ids of
    // those contacts. For a book without unsaved changes.
    bool ReloadVdir(std::vector<quint32>& changed);

    orv::ContactBook m_contacts;

signals:
    // One contact of m_contacts was added, changed or removed, after the
    // fact. Replacing the whole book (New, Open) sends HINT_CLEAR or
    // HINT_REBUILD instead.
    void contactAdded(quint32 key);
    void contactChanged(quint32 key);
    void contactRemoved(quint32 key);
    // Around the notices of a step that touches several contacts, so that
    // a view may bring its rows in line once for all of them.
    void stepBegins();
    void stepEnds();

protected:
    // Unless the open book stayed: leaves the document untitled, rebuilds the
    // views from what was read and marks the document modified when that is
    // anything, so those contacts can be saved under a new name.
    void OnOpenFailed() override;

private:
    // The store a save at `path` goes through: the book's own, or, elsewhere,
    // `fresh` when the path is of another kind than the book's place.
    storage::BookStore& StoreToSave(const QString& path, std::unique_ptr<storage::BookStore>& fresh);
    storage::StoreAccess Access() const;
    void ClearStatus();
    // No steps to undo or redo, and the book as it is counts as clean.
    void ForgetUndoSteps();

    QString m_status;
    QUndoStack m_undoStack;
    std::unique_ptr<storage::BookStore> m_store;  // never null
    std::unique_ptr<files::BookLock> m_lock;      // taken by LockForChange
    int m_lockWait = 5000;
    OverwriteQuestion m_overwriteQuestion;
    bool m_openRecordsIds = true;
    bool m_openKeptBook = false;  // the last failed open read nothing
};

}  // namespace orv::doc
