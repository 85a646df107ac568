// SPDX-License-Identifier: MIT
#pragma once
// The user prompts of the running program: Qt's message boxes and file
// dialogs, modal over the window the user works in. A box shows at most a
// thousand characters of any long token of its text (ShortenForDisplay),
// so a huge name in a message cannot stall the window. A file dialog gives
// back the true name of a file whose name is not UTF-8 (FindShownPath).

#include "app/gui/user_prompts.h"

namespace orv::gui {

class CQtPrompts : public IUserPrompts {
public:
    // Boxes titled with the program's name, with the icon of their kind.
    void ShowMessage(const QString& text) override;
    void ShowInformation(const QString& text) override;
    Answer Ask(const QString& text, const QList<Answer>& offered) override;
    std::optional<QString> AskFileName(const FileDialogRequest& request) override;
    // Qt's dialog: several files with QFileDialog::ExistingFiles, and the
    // filter selected.
    std::optional<FileChoice> ChooseFiles(const FileDialogRequest& request) override;
    int RunModal(QDialog& dialog) override;
};

}  // namespace orv::gui
