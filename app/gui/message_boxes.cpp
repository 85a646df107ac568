/*
 * Shows warnings and Yes/No/Cancel questions, or hands their text to an installed handler instead
 * of opening a box. Both handlers are program-wide and start out empty, which means real boxes.
 */
#include "app/gui/message_boxes.h"

#include "app/gui/dialog.h"
#include "app/gui/resource.h"
#include "app/gui/strings.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

namespace {

// Created on first use, so a handler can be set even during static initialisation.
MessageBoxHandler& messageHandler() {
    static MessageBoxHandler handler;
    return handler;
}

QuestionHandler& questionHandler() {
    static QuestionHandler handler;
    return handler;
}

int AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, LoadString(AFX_IDS_APP_TITLE), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, AfxGetMainWnd());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    // Keeps markup-like characters in a file or contact name visible as typed.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDCANCEL;
    }
}

}  // namespace

QuestionHandler SetQuestionHandler(QuestionHandler handler) {
    // Returns the previous handler, so a caller can put it back afterwards.
    return std::exchange(questionHandler(), std::move(handler));
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(messageHandler(), std::move(handler));
}

void ShowMessageBox(const QString& text) {
    if (messageHandler()) {
        messageHandler()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, LoadString(AFX_IDS_APP_TITLE), text, QMessageBox::Ok, AfxGetMainWnd());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int AfxMessageBox(const QString& text, unsigned nType) {
    // Every other type becomes a plain message answered with IDOK.
    if (nType == MB_YESNOCANCEL) return questionHandler() ? questionHandler()(text) : AskYesNoCancel(text);
    ShowMessageBox(text);
    return IDOK;
}

// Override cursors stack, so nested objects each undo only their own.
CWaitCursor::CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

CWaitCursor::~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
