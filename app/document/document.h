// SPDX-License-Identifier: MIT
#pragma once
// A widget-free document in the manner of MFC's: a modified flag, a path, a
// set of views told about changes through update hints, and the New / Open /
// Save sequences that the GUI's File menu and the command-line tool share.

#include <QList>
#include <QObject>
#include <QString>

#include "app/document/message_box.h"

namespace orv::doc {

class CDocument;

// Anything that shows a document. The document does not own its views.
class CView {
public:
    virtual ~CView() = default;
    // `sender` is the view that caused the change (null for the document);
    // `hint` says what changed.
    virtual void OnUpdate(CView* sender, int hint) = 0;
};

class CDocument : public QObject {
    Q_OBJECT

public:
    // `sink` receives every message the document shows; without one they
    // go to standard error.
    explicit CDocument(MessageSink sink = {}, QObject* parent = nullptr);
    ~CDocument() override;

    // Shows the text with an OK button only, through the sink; when the sink
    // throws (a box that cannot be made for want of memory) or there is none,
    // the text goes to standard error.
    void ShowMessage(const QString& text) const;
    // Inside a catch block: shows the text of the exception being handled.
    void ShowCaughtException() const;
    // A short report of what was just done that needs no answer ("14
    // contacts imported"), for a status bar to show for a while.
    void ShowNote(const QString& text) { emit noteShown(text); }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true);

    // Absolute path of the file the document belongs to; empty when untitled.
    // Any bytes of a file name are kept (PathFromBytes).
    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    // The file name of the path as messages show it (DisplayPath), or
    // "Untitled".
    QString GetTitle() const;

    void AddView(CView* view);
    void RemoveView(CView* view);
    // Calls OnUpdate of every view except the sender.
    void UpdateAllViews(CView* sender, int hint);

    // The overridable steps. The base OnNewDocument forgets the path and
    // clears the modified flag; the base open and save do nothing and fail.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& path);
    virtual bool OnSaveDocument(const QString& path);

    // File > New.
    bool DoNew();
    // File > Open: OnOpenDocument; on success the modified flag is clear
    // and the path becomes `path`. On failure OnOpenFailed says what the
    // document holds now.
    bool DoOpen(const QString& path);
    // File > Save and Save As: OnSaveDocument, and on success the path
    // becomes `path`. A failed save keeps path and modified flag.
    bool DoSave(const QString& path);

signals:
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);
    void titleChanged(const QString& title);
    // Text of the first status-bar pane.
    void statusChanged(const QString& status);
    // After a successful DoOpen or DoSave, for the recent-file list.
    void fileOpened(const QString& path);
    void fileSaved(const QString& path);
    void noteShown(const QString& text);

protected:
    // Called by DoOpen after a failed OnOpenDocument. The base leaves the
    // document untitled and unmodified, so that a later Save asks for a name
    // instead of overwriting the file that failed.
    virtual void OnOpenFailed();

private:
    MessageSink m_messageSink;
    bool m_modified = false;
    QString m_pathName;
    QList<CView*> m_views;
};

}  // namespace orv::doc
