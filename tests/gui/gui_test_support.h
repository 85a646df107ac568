// SPDX-License-Identifier: MIT
#pragma once
// What the desktop program's suites share: the scripted prompts that stand
// in for the user at every modal dialog, a settings folder of the test's own, and ways
// to read what the contact tree shows.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/document/app_doc.h"
#include "app/gui/app.h"
#include "app/gui/app_view.h"
#include "app/gui/dialog.h"
#include "app/gui/doc_manager.h"
#include "app/gui/lock_keys.h"
#include "app/gui/main_frame.h"
#include "app/gui/qt_prompts.h"
#include "app/gui/resource.h"
#include "serialization/registry.h"

namespace orv::test {

using namespace orv::controls;
using namespace orv::doc;
using namespace orv::gui;

inline bool HaveUsableFont() { return QFontMetrics(QApplication::font()).inFont(QLatin1Char('a')); }

// Stands in for the user at every message, question, file dialog and modal
// dialog. Answers are queued by the test; a dialog that comes without a
// queued answer is recorded and cancelled, so a test never hangs on one.
class Hooks : public IUserPrompts {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    // Shown as good news; in messages too, in their order.
    void ShowInformation(const QString& text) override {
        informations << text;
        messages << text;
    }

    Answer Ask(const QString& text, const QList<Answer>& offered) override {
        questions << text;
        offers << offered;
        if (answers.empty()) return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> AskFileName(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (realFileDialogs) return CQtPrompts().AskFileName(request);
        std::optional<QString> chosen;
        if (!fileAnswers.empty()) {
            if (!fileAnswers.front().isNull()) chosen = fileAnswers.front();
            fileAnswers.pop_front();
        }
        return chosen;
    }

    // File > Import, Export and Save As: the files and filter of choices;
    // none, or a choice without files, cancels. A dialog for one file with
    // no choice queued takes the next of fileAnswers and the filter shown.
    std::optional<FileChoice> ChooseFiles(const FileDialogRequest& request) override {
        if (realFileDialogs) {
            fileRequests.push_back(request);
            return CQtPrompts().ChooseFiles(request);
        }
        if (choices.empty() && request.fileMode != QFileDialog::ExistingFiles) {
            const std::optional<QString> path = AskFileName(request);
            if (!path) return std::nullopt;
            return FileChoice{{*path}, ShownFilter(request)};
        }
        fileRequests.push_back(request);
        if (choices.empty()) return std::nullopt;
        const FileChoice choice = choices.front();
        choices.pop_front();
        if (choice.paths.isEmpty()) return std::nullopt;
        return choice;
    }

    // The program's own dialogs get an answer from modalAnswers (IDOK or
    // IDCANCEL, after changing the controls as a user would), Qt's dialogs
    // one from qtAnswers (QDialog::Accepted or Rejected).
    int RunModal(QDialog& dialog) override {
        if (auto* own = qobject_cast<CDialog*>(&dialog)) {
            dialogs << own->GetTemplateID();
            if (modalAnswers.empty()) return QDialog::Rejected;
            auto answer = std::move(modalAnswers.front());
            modalAnswers.pop_front();
            return answer(*own) == IDOK ? QDialog::Accepted : QDialog::Rejected;
        }
        qtDialogs << QString::fromLatin1(dialog.metaObject()->className());
        if (qtAnswers.empty()) return QDialog::Rejected;
        auto answer = std::move(qtAnswers.front());
        qtAnswers.pop_front();
        return answer(dialog);
    }

    QStringList messages;         // texts of OK message boxes
    QStringList informations;     // those of them that tell of success
    QStringList questions;        // texts of Yes/No/Cancel boxes
    QList<QList<Answer>> offers;  // the buttons of each, the default first
    std::deque<Answer> answers;   // one per question
    std::vector<FileDialogRequest> fileRequests;
    std::deque<QString> fileAnswers;  // a null string cancels
    bool realFileDialogs = false;     // show Qt's file dialog instead
    std::deque<FileChoice> choices;
    QList<int> dialogs;  // template ids of CDialogs shown
    std::deque<std::function<int(CDialog&)>> modalAnswers;
    QStringList qtDialogs;  // class names of Qt dialogs shown
    std::deque<std::function<int(QDialog&)>> qtAnswers;
};

// Points the per-user settings at a fresh folder for the object's lifetime.
class TempSettings {
public:
    TempSettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A started program: application object, frame, view and document.
struct Program {
    std::unique_ptr<CApp> app;
    bool started = false;
    bool active = false;

    explicit Program(Hooks& hooks, const QStringList& args = {}, LockStateSource lockStates = QueryLockStates)
        : app(std::make_unique<CApp>(hooks, std::move(lockStates))) {
        started = app->InitInstance(args);
        if (started) {
            frame()->activateWindow();
            active = QTest::qWaitForWindowActive(frame());
            QApplication::processEvents();
        }
    }
    CMainFrame* frame() const { return app->GetMainFrame(); }
    CAppView* view() const { return app->GetView(); }
    CAppDoc* doc() const { return &app->GetDocManager().GetDocument(); }
    CColumnTreeCtrl& tree() const { return view()->m_wndTree.GetTreeCtrl(); }
    // Chooses a command as its menu item does, which does nothing while it
    // is disabled, then lets what it started settle.
    void Command(int id) const {
        QAction* action = frame()->FindAction(id);
        QVERIFY2(action, qPrintable(QStringLiteral("no action has the id %1").arg(id)));
        action->trigger();
        QApplication::processEvents();
    }
};

// What a menu shows for an item: its text and, after a tab, its first key
// (in a context menu only when the action asks for that).
inline QString ShownText(const QAction* action, bool contextMenu = false) {
    QString text = action->text();
    const bool showKey = !contextMenu || action->isShortcutVisibleInContextMenu();
    if (showKey && !text.contains(QLatin1Char('\t')) && !action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    return text;
}

// The title the window system shows: the document's title, an asterisk
// after it while the book is modified, " - orv".
inline QString ShownTitle(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->title() : QStringLiteral("<not shown>");
}

// Each row as "<depth>|col0|col1|col2|col3", in tree order.
inline QStringList Rows(CColumnTreeCtrl& tree) {
    QStringList rows;
    const auto add = [&](auto&& self, const CColumnTreeItem& item, int depth) -> void {
        QStringList cells{QString::number(depth)};
        for (int col = 0; col < 4; ++col) cells << tree.GetItemText(item, col).value_or(QStringLiteral("<none>"));
        rows << cells.join(QLatin1Char('|'));
        for (int c = 0; c < item.childCount(); ++c) self(self, item.child(c), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) add(add, tree.topLevelItem(i), 0);
    return rows;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves a book filled by `fill` the way the program saves one.
inline bool SaveBook(const QString& path, const std::function<void(orv::ContactBook&)>& fill) {
    CAppDoc doc;
    fill(doc.m_contacts);
    return doc.DoSave(path);
}

// An event of a registered class at the given moment.
inline std::unique_ptr<orv::IEvent> MakeEvent(const char* type, int y, int mo, int d, int h, int mi,
                                              const orv::Bytes& details) {
    auto event = orv::root_registry<orv::IEvent>().create(type);
    orv::DateTime date;
    date.set_date_time(y, mo, d, h, mi, 0);
    event->set(date, details);
    return event;
}

}  // namespace orv::test

Q_DECLARE_METATYPE(orv::gui::Answer)

#define GUI_REQUIRE_FONT()                                                                             \
    QVERIFY2(orv::test::HaveUsableFont(),                                                              \
             "QApplication::font() has no glyph for 'a': install fonts-dejavu-core so that drawn and " \
             "printed text is real")
