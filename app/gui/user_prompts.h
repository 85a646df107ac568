// SPDX-License-Identifier: MIT
#pragma once
// Everything the program asks or tells its user goes through one interface.
// The application hands the same one to every part (message boxes and file
// dialogs over the window in use); tests hand in a scripted one.

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;

namespace orv::gui {

// What a file dialog is asked to do.
struct FileDialogRequest {
    QString title;  // what the dialog is for: "Import Contacts"
    bool open = true;
    QStringList filters;     // "XML Files (*.xml)", "All files (*.*)"
    QString defaultSuffix;   // added to a typed name without one (saving)
    QString initialName;     // empty: nothing is proposed
    QString selectedFilter;  // the filter shown when the dialog opens; empty: the first
    QString directory;       // where the dialog starts; empty: Qt's choice
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool confirmOverwrite = false;
    // The suffix added to a typed name is the one of the filter selected
    // ("*.ics" gives "ics"); defaultSuffix only for a filter of every file.
    bool suffixFromFilter = false;
};

// What a file dialog hands back beyond one name: every file chosen (with
// QFileDialog::ExistingFiles) and the filter left selected.
struct FileChoice {
    QStringList paths;
    QString filter;
};

// The buttons a question can offer. AddNew and Replace answer whether a
// pasted card the book has already is added as a new contact or replaces it.
enum class Answer { Yes, No, Cancel, Overwrite, AddNew, Replace };

class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;

    // A message with an OK button only: a warning, of something that went
    // wrong or was left out.
    virtual void ShowMessage(const QString& text) = 0;
    // The same for news of something that went well (a synchronisation, a
    // new account).
    virtual void ShowInformation(const QString& text) { ShowMessage(text); }
    // A question with the offered buttons, the first one the default. When
    // Cancel is offered, Escape and closing the box answer it.
    virtual Answer Ask(const QString& text, const QList<Answer>& offered) = 0;
    // The path the user chose, or nothing when cancelled.
    virtual std::optional<QString> AskFileName(const FileDialogRequest& request) = 0;
    // The files and the filter chosen, or nothing when cancelled. Unless a
    // prompt does better: the one file of AskFileName with the filter shown.
    virtual std::optional<FileChoice> ChooseFiles(const FileDialogRequest& request) {
        const std::optional<QString> path = AskFileName(request);
        if (!path) return std::nullopt;
        return FileChoice{{*path}, ShownFilter(request)};
    }
    // The filter a dialog for the request shows when it opens.
    static QString ShownFilter(const FileDialogRequest& request) {
        return request.selectedFilter.isEmpty() ? request.filters.value(0) : request.selectedFilter;
    }
    // Shows a dialog, the program's own or one of Qt's (printing, print
    // preview, page setup), until the user closes it; returns
    // QDialog::Accepted or QDialog::Rejected.
    virtual int RunModal(QDialog& dialog) = 0;
};

}  // namespace orv::gui
