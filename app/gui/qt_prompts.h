#pragma once
// The user prompts of the running program: Qt's message boxes and file
// dialogs, modal over the window the user works in.

#include "app/gui/user_prompts.h"

class CQtPrompts : public IUserPrompts {
public:
    void ShowMessage(const QString& text) override;
    Answer Ask(const QString& text, const QList<Answer>& offered) override;
    std::optional<QString> AskFileName(const FileDialogRequest& request) override;
    int RunModal(QDialog& dialog) override;
};
