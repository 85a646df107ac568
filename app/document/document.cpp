#include "app/document/document.h"

#include <QFileInfo>

#include <utility>

CDocument::CDocument(MessageSink sink, QObject* parent) : QObject(parent), m_messageSink(std::move(sink)) {}

CDocument::~CDocument() = default;

void CDocument::ShowMessage(const QString& text) const {
    if (m_messageSink)
        m_messageSink(text);
    else
        WriteToStderr(text);
}

void CDocument::ShowCaughtException() const { ShowMessage(CaughtExceptionText()); }

void CDocument::SetModifiedFlag(bool modified) {
    if (m_modified == modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CDocument::SetPathName(const QString& path) {
    const QString full = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (full == m_pathName) return;
    const QString oldTitle = GetTitle();
    m_pathName = full;
    emit pathChanged(m_pathName);
    if (GetTitle() != oldTitle) emit titleChanged(GetTitle());
}

QString CDocument::GetTitle() const {
    return m_pathName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_pathName).fileName();
}

void CDocument::AddView(CView* view) {
    if (view != nullptr && !m_views.contains(view)) m_views.append(view);
}

void CDocument::RemoveView(CView* view) { m_views.removeAll(view); }

void CDocument::UpdateAllViews(CView* sender, int hint) {
    // A view may add or remove views while it updates.
    const QList<CView*> views = m_views;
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

void CDocument::OnOpenFailed() {}

bool CDocument::DoNew() { return OnNewDocument(); }

bool CDocument::DoOpen(const QString& path) {
    SetModifiedFlag(false);
    if (!OnOpenDocument(path)) {
        SetPathName(QString());
        OnOpenFailed();
        return false;
    }
    SetPathName(path);
    emit fileOpened(m_pathName);
    return true;
}

bool CDocument::DoSave(const QString& path) {
    if (!OnSaveDocument(path)) return false;
    SetPathName(path);
    emit fileSaved(m_pathName);
    return true;
}
