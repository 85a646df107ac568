#include "app/gui/qt_prompts.h"

#include "app/gui/resource.h"
#include "app/gui/strings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The dialog in front, else the active window; none before the main window
// shows (a failed start-up), and then the box stands on its own.
QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        case Answer::Cancel: break;
    }
    return QMessageBox::Cancel;
}

}  // namespace

void CQtPrompts::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, LoadString(AFX_IDS_APP_TITLE), text, QMessageBox::Ok, Owner());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Answer CQtPrompts::Ask(const QString& text, const QList<Answer>& offered) {
    QMessageBox box(QMessageBox::Question, LoadString(AFX_IDS_APP_TITLE), text, QMessageBox::NoButton, Owner());
    box.setTextFormat(Qt::PlainText);
    for (Answer answer : offered) {
        QPushButton* button = box.addButton(ButtonOf(answer));
        if (answer == offered.constFirst()) box.setDefaultButton(button);
        if (answer == Answer::Cancel) box.setEscapeButton(button);
    }
    box.exec();
    for (Answer answer : offered)
        if (box.clickedButton() == box.button(ButtonOf(answer))) return answer;
    return Answer::Cancel;
}

std::optional<QString> CQtPrompts::AskFileName(const FileDialogRequest& request) {
    QFileDialog dialog(Owner());
    dialog.setAcceptMode(request.acceptMode);
    dialog.setFileMode(request.fileMode);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

int CQtPrompts::RunModal(QDialog& dialog) { return dialog.exec(); }
