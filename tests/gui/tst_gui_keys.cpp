// SPDX-License-Identifier: MIT
// The keyboard: no two mnemonics of one menu, window or dialog are the
// same letter (a clash makes Alt and the letter do nothing), and Help >
// Keyboard Shortcuts lists the keys every command answers to.

#include "tests/gui/gui_test_support.h"

#include "app/gui/about_dlg.h"
#include "app/gui/commands.h"
#include "app/gui/dlg_account.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_choose_book.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/dlg_shortcuts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>

using namespace orv::gui;

namespace orv::test {
namespace {

// Gathers the mnemonics of one scope and names each letter taken twice:
// "Alt+F: &File, &Find:".
class Mnemonics {
public:
    // Text without a mnemonic gives an empty key sequence and is left out. "&File" and "&Find:"
    // both give "Alt+F", so they land in one entry in the order they were added.
    void Add(const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) m_owners[key.toString(QKeySequence::PortableText)] << text;
    }
    // An empty result means that no letter has two owners. A letter taken three times still gives
    // one line, which names all three texts.
    QStringList Clashes() const {
        QStringList clashes;
        for (const auto& [key, texts] : m_owners)
            if (texts.size() > 1) clashes << key + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
        return clashes;
    }

private:
    // Portable key text mapped to the texts that claim it. The same text added twice counts twice,
    // so two buttons with one label are a clash too. The map's order keeps the report stable from
    // run to run.
    std::map<QString, QStringList> m_owners;
};

// Looks at this menu's own entries and does not descend: a submenu counts by its title here, as
// its entries are a scope of their own. Disabled entries count, since they may be enabled at
// another time.
QStringList MenuClashes(const QMenu* menu) {
    Mnemonics keys;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible()) keys.Add(action->text());
    return keys.Clashes();
}

// What a window offers to Alt: its menu bar's titles, and its buttons,
// labels of fields, group boxes and tabs that show.
QStringList WindowClashes(const QWidget* window) {
    Mnemonics keys;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if the window did, so the result does
        // not hang on the window being on screen. The window() test drops children that are
        // windows themselves, such as popup menus, whose letters do not compete with these.
        if (!widget->isVisibleTo(window) || widget->window() != window) continue;
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            // The titles are actions of the bar and not child widgets, so the walk over the
            // children would not meet them.
            for (const QAction* title : bar->actions()) keys.Add(title->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            keys.Add(button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // QLabel turns an ampersand into a shortcut only when it has a buddy. Counting a label
            // without one would report clashes that Alt cannot cause.
            if (label->buddy()) keys.Add(label->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            keys.Add(box->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) keys.Add(tabs->tabText(i));
        }
    }
    return keys.Clashes();
}

// The clashes of a dialog as it shows once it has opened.
QStringList DialogClashes(CDialog& dialog) {
    // The lambda does the looking while the dialog is up, and its return value closes the dialog
    // as Cancel would. It writes to clashes by reference, so the list is filled only once DoModal
    // has returned.
    Hooks hooks;
    QStringList clashes;
    hooks.modalAnswers.push_back([&](CDialog& d) {
        clashes = WindowClashes(&d);
        return IDCANCEL;
    });
    dialog.DoModal(hooks);
    return clashes;
}

// Qt Test runs initTestCase once before the other slots, so the settings and the directory made
// there serve them all. The menu and window checks run on a whole Program, the dialog checks on a
// dialog built alone.
class TestGuiKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    // Every menu, with the recent files in the File menu, and the main
    // window with the Find field shown.
    void menusAndTheWindowHaveNoClash() {
        Hooks hooks;
        const QString book = m_dir->filePath(QStringLiteral("keys.xml"));
        QVERIFY(SaveBook(book, [](orv::ContactBook& b) { b[1] = orv::Contact("Ann", "Lee", ""); }));
        Program program(hooks, {book});
        QVERIFY(program.started);
        const QList<QAction*> titles = program.frame()->menuBar()->actions();
        // Without a fixed count, an empty menu bar would pass the loop below with nothing checked.
        // A menu added on purpose has to change this number.
        QCOMPARE(titles.size(), 4);
        for (const QAction* title : titles)
            QVERIFY2(MenuClashes(title->menu()).isEmpty(),
                     qPrintable(title->text() + QStringLiteral(": ") + MenuClashes(title->menu()).join(u'\n')));
        // The context menu hangs under no title of the menu bar, so the loop above does not reach
        // it.
        QVERIFY2(MenuClashes(program.frame()->GetContextMenu()).isEmpty(),
                 qPrintable(MenuClashes(program.frame()->GetContextMenu()).join(u'\n')));
        QVERIFY2(WindowClashes(program.frame()).isEmpty(), qPrintable(WindowClashes(program.frame()).join(u'\n')));
        // The field was hidden at the first look, so whatever letters come with it were not
        // counted. The check of its visibility shows that the second look really covers more than
        // the first.
        program.Command(ID_EDIT_FIND);
        QVERIFY(program.view()->GetFindEdit()->isVisibleTo(program.frame()));
        QVERIFY2(WindowClashes(program.frame()).isEmpty(), qPrintable(WindowClashes(program.frame()).join(u'\n')));
    }

    // Alt+F opens the File menu while the Find field has the focus.
    void altFOpensFileWhileFindShows() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.active);
        program.Command(ID_EDIT_FIND);
        QLineEdit* find = program.view()->GetFindEdit();
        // Focus arrives through the event loop, so it is polled for and not read once.
        QTRY_VERIFY(find->hasFocus());
        QMenu* file = program.frame()->GetSubMenu(0);
        // The key goes to the line edit, as it does for someone typing there. It has to reach the
        // menu bar as a shortcut and not end as input to the field.
        QTest::keyClick(find, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        // An open popup takes the keyboard and mouse, so it is closed, and seen to be closed,
        // before the program is torn down.
        file->close();
        QTRY_VERIFY(!file->isVisible());
    }

    void dialogsHaveNoClash_data() {
        QTest::addColumn<int>("dialog");
        // Each id here needs its case in dialogsHaveNoClash(), except IDD_SHORTCUTS, which the
        // default case builds.
        for (int id : {IDD_EDITOR, IDD_EVENT_EDITOR, IDD_ADDRESS, IDD_ACCOUNT, IDD_CHOOSE_ADDRESS_BOOK, IDD_ABOUTBOX,
                       IDD_SHORTCUTS})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void dialogsHaveNoClash() {
        QFETCH(int, dialog);
        std::unique_ptr<CDialog> shown;
        switch (dialog) {
            case IDD_EDITOR: shown = std::make_unique<CDlgEdit>(QStringLiteral("Edit Contact")); break;
            case IDD_EVENT_EDITOR: shown = std::make_unique<CDlgEvent>(); break;
            case IDD_ADDRESS: shown = std::make_unique<CDlgAddress>(QStringLiteral("Change the address")); break;
            case IDD_ACCOUNT: shown = std::make_unique<CDlgAccount>(); break;
            case IDD_CHOOSE_ADDRESS_BOOK: {
                // Makes two default entries, of which only the url is set. With two, the dialog
                // has a real choice to show.
                QList<sync::FoundAddressBook> books(2);
                books[0].url = QUrl(QStringLiteral("https://dav.example.org/ann/contacts/"));
                books[1].url = QUrl(QStringLiteral("https://dav.example.org/ann/work/"));
                shown = std::make_unique<CDlgChooseBook>(QStringLiteral("https://dav.example.org/"), books);
                break;
            }
            case IDD_ABOUTBOX: shown = std::make_unique<CAboutDlg>(); break;
            default: shown = std::make_unique<CShortcutsDlg>(); break;
        }
        // Catches an id added to the data without a case: the default would build CShortcutsDlg
        // for it, and the wrong dialog would be tested under that row's name.
        QCOMPARE(shown->GetTemplateID(), dialog);
        const QStringList clashes = DialogClashes(*shown);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    // The questions' boxes, with every button a question offers.
    void questionBoxesHaveNoClash() {
        CQtPrompts prompts;
        QStringList clashes;
        bool seen = false;
        // Ask() blocks until the box is answered, so the look has to be scheduled before the call.
        // The timer fires in the event loop that the open box runs.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            clashes = WindowClashes(box);
            // Ends the box without a button pressed. Ask() is expected to report that as
            // Answer::Cancel.
            box->reject();
        });
        QCOMPARE(
            prompts.Ask(QStringLiteral("Save changes?"), {Answer::Yes, Answer::No, Answer::Overwrite, Answer::Cancel}),
            Answer::Cancel);
        // An empty clash list also results when the lambda found no box, so seen tells that apart
        // from a box without clashes.
        QVERIFY(seen);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    // Help > Keyboard Shortcuts lists every command as its menu names it,
    // with the keys its action answers to.
    void keyboardShortcutsListsEveryCommand() {
        Hooks hooks;
        Program program(hooks);
        std::map<int, QStringList> listed;  // id: name, keys
        QString title;
        // The rows are copied while the dialog is open. The cast to a reference throws if some
        // other dialog came up.
        hooks.modalAnswers.push_back([&](CDialog& d) {
            title = d.windowTitle();
            const QTreeWidget* list = dynamic_cast<CShortcutsDlg&>(d).m_listKeys;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* row = list->topLevelItem(i);
                // Column 0 carries the command's id beside its name, so rows are matched by id and
                // their order in the list does not matter.
                listed[row->data(0, Qt::UserRole).toInt()] = QStringList{row->text(0), row->text(1)};
            }
            return IDOK;
        });
        program.Command(ID_HELP_KEYBOARD);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_SHORTCUTS});
        QCOMPARE(title, QStringLiteral("Keyboard Shortcuts"));
        for (QAction* action : program.frame()->GetCommands().Actions()) {
            const int id = action->data().toInt();
            // Must come before listed[id] is used: on a missing id, operator[] would insert an
            // empty row and so falsify the size compared below.
            QVERIFY2(listed.count(id), qPrintable(action->text()));
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
            // A command with two keys gives "Ctrl+Z, Alt+Backspace", one without keys an empty
            // string, so its row must have an empty key column.
            QCOMPARE(listed[id].value(1), keys.join(QStringLiteral(", ")));
        }
        // The loop has shown that each action has a row. Equal sizes show that no row stands for
        // anything else.
        QCOMPARE(listed.size(), program.frame()->GetCommands().Actions().size());
        // The loop compares the list with the live actions, so a wrong key on both sides would
        // pass. These rows fix some names and keys as literals, with the menu's ampersand gone
        // from the name.
        const std::map<int, QStringList> some = {
            {ID_EDIT_UNDO, {"Undo", "Ctrl+Z, Alt+Backspace"}},
            {ID_DELETE_ITEM, {"Delete", "Del"}},
            {ID_EDIT_PROPERTIES, {"Properties...", "Alt+Return"}},
            {ID_FILE_SAVE_AS, {"Save As...", ""}},
        };
        for (const auto& [id, row] : some) QCOMPARE(listed[id], row);
    }
};

}  // namespace
}  // namespace orv::test

// Makes the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(orv::test::TestGuiKeys)
#include "tst_gui_keys.moc"
