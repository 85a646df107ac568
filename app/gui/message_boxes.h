#pragma once
// Message boxes of the desktop program. The document layer's AfxMessageBox
// shows a text with OK; questions with Yes, No and Cancel go through a
// handler of their own, which tests replace to answer them.

#include <QString>

#include <functional>

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNOCANCEL = 0x3;

using QuestionHandler = std::function<int(const QString& text)>;  // IDYES, IDNO or IDCANCEL

// Installs the handler and returns the previous one; an empty handler asks
// with a modal box.
QuestionHandler SetQuestionHandler(QuestionHandler handler);

// MB_OK: the document layer's AfxMessageBox, returns IDOK. MB_YESNOCANCEL:
// returns the answer.
int AfxMessageBox(const QString& text, unsigned nType);

// Makes the document layer's messages modal boxes over the main window.
void InstallGuiMessageBoxes();

// Shows the wait cursor while long work runs on the window's thread.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
