// SPDX-License-Identifier: MIT
#include "app/gui/qt_prompts.h"

#include "app/files/file_path.h"
#include "app/files/message_text.h"
#include "app/gui/file_paths.h"
#include "app/gui/resource.h"
#include "app/gui/strings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

using namespace orv::files;

namespace orv::gui {

namespace {

// The dialog in front, else the active window; none before the main window
// shows (a failed start-up), and then the box stands on its own.
QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QAbstractButton* AddButton(QMessageBox& box, Answer answer) {
    switch (answer) {
        case Answer::Yes: return box.addButton(QMessageBox::Yes);
        case Answer::No: return box.addButton(QMessageBox::No);
        case Answer::Cancel: return box.addButton(QMessageBox::Cancel);
        case Answer::Overwrite:
            return box.addButton(QCoreApplication::translate("Prompts", "&Overwrite"), QMessageBox::DestructiveRole);
        case Answer::AddNew:
            return box.addButton(QCoreApplication::translate("Prompts", "&Add as a new contact"),
                                 QMessageBox::AcceptRole);
        case Answer::Replace:
            return box.addButton(QCoreApplication::translate("Prompts", "&Replace the existing contact"),
                                 QMessageBox::DestructiveRole);
    }
    return nullptr;
}

// Qt's file dialog, which also accepts a file whose name is not UTF-8. Qt
// shows such a name with U+FFFD and then finds no file of that name: Open
// would say "File not found", and Save would make a second file under the
// changed name. Such a choice is matched to the entry it stands for.
class CFileDialog : public QFileDialog {
public:
    explicit CFileDialog(QWidget* parent) : QFileDialog(parent) {}

    // The file chosen, by its true name.
    QString Chosen() const { return m_real.isEmpty() ? selectedFiles().value(0) : m_real; }

    void accept() override {
        m_real.clear();
        const QStringList files = selectedFiles();
        if (files.size() != 1 || QFileInfo::exists(files[0])) return QFileDialog::accept();
        QString real;
        switch (FindShownPath(files[0], real)) {
            case ShownPath::AsGiven: return QFileDialog::accept();
            case ShownPath::Ambiguous:
                QMessageBox::warning(
                    this, windowTitle(),
                    QCoreApplication::translate("Prompts",
                                                "Several files in this folder are shown as %1. Rename them so "
                                                "that their names differ, then choose again.")
                        .arg(QFileInfo(files[0]).fileName()));
                return;
            case ShownPath::Found: break;
        }
        const FileKind kind = KindOfFile(real);
        if (kind == FileKind::Folder) return QFileDialog::accept();  // Qt cannot list it either
        if (acceptMode() == AcceptSave && kind != FileKind::Missing && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("Prompts", "%1 already exists.\nDo you want to replace it?")
                    .arg(DisplayPath(real.section(QLatin1Char('/'), -1))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_real = real;
        QDialog::accept();
    }

private:
    QString m_real;
};

// The title of what the dialog is for, and the folder it starts in.
void Begin(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
    if (!request.directory.isEmpty()) dialog.setDirectory(request.directory);
}

// Messages of the document come shortened already (ShortenForDisplay with
// its defaults, which this leaves as they are); this keeps any other text,
// such as that of an exception, from stalling the window.
QString ForBox(const QString& text) { return ShortenForDisplay(text, 1000, 4000, 60); }

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, LoadString(AFX_IDS_APP_TITLE), ForBox(text), QMessageBox::Ok, Owner());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void CQtPrompts::ShowMessage(const QString& text) { ShowBox(QMessageBox::Warning, text); }

void CQtPrompts::ShowInformation(const QString& text) { ShowBox(QMessageBox::Information, text); }

Answer CQtPrompts::Ask(const QString& text, const QList<Answer>& offered) {
    QMessageBox box(QMessageBox::Question, LoadString(AFX_IDS_APP_TITLE), ForBox(text), QMessageBox::NoButton, Owner());
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, Answer>> buttons;
    for (Answer answer : offered) {
        QAbstractButton* button = AddButton(box, answer);
        buttons.emplace_back(button, answer);
        if (answer == offered.constFirst()) box.setDefaultButton(qobject_cast<QPushButton*>(button));
        if (answer == Answer::Cancel) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return Answer::Cancel;
}

std::optional<QString> CQtPrompts::AskFileName(const FileDialogRequest& request) {
    CFileDialog dialog(Owner());
    Begin(dialog, request);
    dialog.setAcceptMode(request.acceptMode);
    dialog.setFileMode(request.fileMode);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty()) return std::nullopt;
    return dialog.Chosen();
}

std::optional<FileChoice> CQtPrompts::ChooseFiles(const FileDialogRequest& request) {
    CFileDialog dialog(Owner());
    Begin(dialog, request);
    dialog.setAcceptMode(request.acceptMode);
    dialog.setFileMode(request.fileMode);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    // "iCalendar (*.ics)" gives "ics"; a filter of every file, "(*.*)", the
    // request's own suffix.
    const QString fallback = request.defaultSuffix;
    const auto suffix_of = [fallback](const QString& filter) {
        const qsizetype star = filter.indexOf(QLatin1String("(*."));
        const QString suffix =
            star < 0 ? QString() : filter.mid(star + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
        return suffix.isEmpty() || suffix == QLatin1String("*") ? fallback : suffix;
    };
    if (request.suffixFromFilter) {
        dialog.setDefaultSuffix(suffix_of(ShownFilter(request)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffix_of](const QString& filter) { dialog.setDefaultSuffix(suffix_of(filter)); });
    } else {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FileChoice choice;
    choice.filter = dialog.selectedNameFilter();
    const QStringList files = dialog.selectedFiles();
    // One file by its true name (Chosen), several as Qt lists them.
    if (files.size() > 1)
        choice.paths = files;
    else if (!dialog.Chosen().isEmpty())
        choice.paths = {dialog.Chosen()};
    if (choice.paths.isEmpty()) return std::nullopt;
    return choice;
}

int CQtPrompts::RunModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace orv::gui
