// SPDX-License-Identifier: MIT
#pragma once
// The program's commands: one row each in the command table, and from it
// one QAction per command that the menus, the tool bar and the keys share.
// A command works once its owner connects it (CCommands::Connect); until
// then it is disabled wherever it shows, and its keys do nothing.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <type_traits>
#include <vector>

#include "app/document/message_box.h"
#include "app/gui/user_prompts.h"

class QWidget;

namespace orv::gui {

struct CommandDef {
    int id = 0;                     // the action's data()
    const char* text = "";          // menu text, with & before the mnemonic
    QList<QKeySequence> keys;       // shortcuts; menus show the first
    const char* prompt = "";        // status pane 1 while highlighted
    const char* toolTip = nullptr;  // over the tool bar button; null: the text
    const char* icon = nullptr;     // tool bar image, drawn (icon_drawings.h)
    bool checkable = false;
};

// Every command of the program, in no particular order.
const std::vector<CommandDef>& CommandTable();
// The row of a command, or null.
const CommandDef* FindCommandDef(int id);

class CCommands {
public:
    // One action per row, each a child of `window`, which takes their keys
    // and the prompts of menus without a menu bar (the context menu). A
    // command that throws is reported to `prompts`.
    CCommands(QWidget* window, IUserPrompts& prompts);
    CCommands(const CCommands&) = delete;
    CCommands& operator=(const CCommands&) = delete;

    // The action of a command, or null.
    QAction* Find(int id) const;
    const std::vector<QAction*>& Actions() const { return m_actions; }

    // Runs `slot` (a member function of `receiver` or a callable) whenever
    // the command is chosen, and enables the command for as long as the
    // receiver exists.
    template <class Receiver, class Slot>
    void Connect(int id, Receiver* receiver, Slot slot) const {
        QAction* action = Find(id);
        if (!action) return;
        action->setEnabled(true);
        QObject::connect(receiver, &QObject::destroyed, action, [action] { action->setEnabled(false); });
        IUserPrompts& prompts = m_prompts;
        QObject::connect(action, &QAction::triggered, receiver, [receiver, slot, &prompts] {
            // Nothing may leave a slot: Qt's event loop cannot pass exceptions on.
            try {
                if constexpr (std::is_member_function_pointer_v<Slot>)
                    (receiver->*slot)();
                else
                    slot();
            } catch (...) {
                prompts.ShowMessage(doc::CaughtExceptionText());
            }
        });
    }

private:
    std::vector<QAction*> m_actions;
    IUserPrompts& m_prompts;
};

}  // namespace orv::gui
