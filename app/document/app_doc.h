#pragma once
// The contact book's document: loads and saves the book as XML and tells its
// views to rebuild or clear their tree.

#include <QString>

#include "app/document/document.h"
#include "model/contact_book.h"
#include "serialization/types.h"

class CAppDoc : public CDocument {
    Q_OBJECT

public:
    // Update hints for UpdateAllViews.
    static constexpr int HINT_REBUILD = 8;  // rebuild the tree from m_contacts
    static constexpr int HINT_CLEAR = 11;   // empty the tree

    // Registers the model's classes, without which no event can be loaded.
    explicit CAppDoc(MessageSink sink = {}, QObject* parent = nullptr);
    ~CAppDoc() override;

    // Empties the book and sends HINT_CLEAR.
    bool OnNewDocument() override;
    // Empties the book and loads the file; sends HINT_REBUILD on success.
    // Every failure is shown with ShowMessage; the contacts read before
    // it stay in the book.
    bool OnOpenDocument(const QString& path) override;
    // Writes the whole text first, then replaces the file in one step
    // (temporary file and rename), so a failure never damages the old file.
    // On success clears the modified flag; on failure shows the reason and
    // keeps the flag.
    bool OnSaveDocument(const QString& path) override;

    // The status text becomes "text [value]".
    void SetStatus(const QString& text, qint32 value);
    // The text of the first status-bar pane; empty until the first SetStatus.
    const QString& OnUpdateStatus() const { return m_status; }

    // The whole file, bytes as stored. False when it cannot be opened.
    // Throws orv::Error for a file larger than 4294967295 bytes (it is never
    // read in part) and when reading fails after the file was opened.
    static bool read_file(const QString& path, orv::Bytes& bytes);

    orv::ContactBook m_contacts;

protected:
    // Rebuilds the views from what was read and marks the document modified
    // when that is anything, so those contacts can be saved under a new name.
    void OnOpenFailed() override;

private:
    QString m_status;
};
