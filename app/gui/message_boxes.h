#pragma once
// Message boxes of the desktop program. The document layer's AfxMessageBox
// shows a text with OK; questions with Yes, No and Cancel go through a
// handler of their own, which tests replace to answer them.

#include <QString>

#include <functional>

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNOCANCEL = 0x3;

#include "app/document/message_box.h"

using QuestionHandler = std::function<int(const QString& text)>;  // IDYES, IDNO or IDCANCEL
using MessageBoxHandler = MessageSink;

// Installs the handler of OK message boxes and returns the previous one; an
// empty handler shows a modal box over the main window.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// Shows the text with an OK button; the document's messages come here.
void ShowMessageBox(const QString& text);

// Installs the handler and returns the previous one; an empty handler asks
// with a modal box.
QuestionHandler SetQuestionHandler(QuestionHandler handler);

// MB_OK: ShowMessageBox, returns IDOK. MB_YESNOCANCEL: returns the answer.
int AfxMessageBox(const QString& text, unsigned nType);

// Shows the wait cursor while long work runs on the window's thread.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
