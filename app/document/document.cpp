// SPDX-License-Identifier: MIT
#include "app/document/document.h"

#include <QCoreApplication>

#include "app/files/file_path.h"

#include <utility>

namespace orv::doc {

using namespace orv::files;

CDocument::CDocument(MessageSink sink, QObject* parent) : QObject(parent), m_messageSink(std::move(sink)) {}

CDocument::~CDocument() = default;

// Without a sink, or when the sink throws, the text goes to stderr instead.
void CDocument::ShowMessage(const QString& text) const {
    if (m_messageSink) {
        try {
            m_messageSink(text);
            return;
        } catch (...) {
            // A box that cannot be made (out of memory) must not lose the message.
        }
    }
    WriteToStderr(text);
}

void CDocument::ShowCaughtException() const { ShowMessage(CaughtExceptionText()); }

void CDocument::SetModifiedFlag(bool modified) {
    if (m_modified == modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// The new path is stored before either signal, so receivers already read the new state. Going from
// /a/book to /b/book changes the path but not the title, and then only pathChanged is sent.
void CDocument::SetPathName(const QString& path) {
    const QString full = AbsolutePath(path);
    if (full == m_pathName) return;
    const QString oldTitle = GetTitle();
    m_pathName = full;
    emit pathChanged(m_pathName);
    if (GetTitle() != oldTitle) emit titleChanged(GetTitle());
}

QString CDocument::GetTitle() const {
    if (m_pathName.isEmpty()) return QCoreApplication::translate("Document", "Untitled");
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole name is used.
    return DisplayPath(m_pathName.sliced(m_pathName.lastIndexOf(QLatin1Char('/')) + 1));
}

void CDocument::AddView(CView* view) {
    // A view is listed once, so it gets one OnUpdate per round.
    if (view != nullptr && !m_views.contains(view)) m_views.append(view);
}

void CDocument::RemoveView(CView* view) { m_views.removeAll(view); }

void CDocument::UpdateAllViews(CView* sender, int hint) {
    // A view may add or remove views while it updates.
    const QList<CView*> views = m_views;
    // The copy keeps the loop valid, and the look into m_views skips a view removed meanwhile,
    // whose pointer may be dangling. Views added meanwhile wait for the next round.
    for (CView* view : views)
        if (view != sender && m_views.contains(view)) view->OnUpdate(sender, hint);
}

bool CDocument::OnNewDocument() {
    SetPathName(QString());
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString&) { return false; }

bool CDocument::OnSaveDocument(const QString&) { return false; }

void CDocument::OnOpenFailed() {
    SetModifiedFlag(false);
    SetPathName(QString());
}

bool CDocument::DoNew() { return OnNewDocument(); }

// A failed open leaves an untitled, unmodified document, not the previous path. On success the
// flag and path are set before fileOpened is sent.
bool CDocument::DoOpen(const QString& path) {
    if (!OnOpenDocument(path)) {
        OnOpenFailed();
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    emit fileOpened(m_pathName);
    return true;
}

// A failed save keeps the old path. The modified flag is not touched here.
bool CDocument::DoSave(const QString& path) {
    if (!OnSaveDocument(path)) return false;
    SetPathName(path);
    emit fileSaved(m_pathName);
    return true;
}

}  // namespace orv::doc
