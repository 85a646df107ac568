#pragma once
// What the desktop program's suites share: the hooks that stand in for the
// user at every modal dialog, a settings folder of the test's own, and ways
// to read what the contact tree shows.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/document/app_doc.h"
#include "app/document/message_box.h"
#include "app/gui/app.h"
#include "app/gui/app_view.h"
#include "app/gui/dialog.h"
#include "app/gui/doc_manager.h"
#include "app/gui/main_frame.h"
#include "app/gui/message_boxes.h"
#include "app/gui/resource.h"
#include "serialization/registry.h"

namespace gui_test {

inline bool HaveUsableFont() { return QFontMetrics(QApplication::font()).inFont(QLatin1Char('a')); }

// Installs every hook for the lifetime of the object. Answers are queued by
// the test; a dialog that comes without a queued answer is recorded and
// cancelled, so a test never hangs on one.
class Hooks {
public:
    Hooks() {
        m_prevMessage = SetMessageBoxHandler([this](const QString& text) { messages << text; });
        m_prevQuestion = SetQuestionHandler([this](const QString& text) {
            questions << text;
            if (answers.empty()) return IDCANCEL;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        m_prevFile = CAppDocManager::SetFileDialogFunction([this](const FileDialogRequest& request) {
            fileRequests.push_back(request);
            std::optional<QString> chosen;
            if (!fileAnswers.empty()) {
                if (!fileAnswers.front().isNull()) chosen = fileAnswers.front();
                fileAnswers.pop_front();
            }
            return chosen;
        });
        m_prevModal = CDialog::SetModalRunner([this](CDialog& dialog) {
            dialogs << dialog.GetTemplateID();
            if (modalAnswers.empty()) return IDCANCEL;
            auto answer = std::move(modalAnswers.front());
            modalAnswers.pop_front();
            return answer(dialog);
        });
        m_prevQt = SetQtDialogRunner([this](QDialog& dialog) {
            qtDialogs << QString::fromLatin1(dialog.metaObject()->className());
            if (qtAnswers.empty()) return int(QDialog::Rejected);
            auto answer = std::move(qtAnswers.front());
            qtAnswers.pop_front();
            return answer(dialog);
        });
    }
    ~Hooks() {
        SetMessageBoxHandler(std::move(m_prevMessage));
        SetQuestionHandler(std::move(m_prevQuestion));
        CAppDocManager::SetFileDialogFunction(std::move(m_prevFile));
        CDialog::SetModalRunner(std::move(m_prevModal));
        SetQtDialogRunner(std::move(m_prevQt));
    }
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;

    QStringList messages;     // texts of OK message boxes
    QStringList questions;    // texts of Yes/No/Cancel boxes
    std::deque<int> answers;  // IDYES, IDNO, IDCANCEL
    std::vector<FileDialogRequest> fileRequests;
    std::deque<QString> fileAnswers;  // a null string cancels
    QList<int> dialogs;               // template ids of CDialogs shown
    std::deque<std::function<int(CDialog&)>> modalAnswers;
    QStringList qtDialogs;  // class names of Qt dialogs shown
    std::deque<std::function<int(QDialog&)>> qtAnswers;

private:
    MessageBoxHandler m_prevMessage;
    QuestionHandler m_prevQuestion;
    FileDialogFunction m_prevFile;
    CDialog::ModalRunner m_prevModal;
    QtDialogRunner m_prevQt;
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

    explicit Program(const QStringList& args = {}) : app(std::make_unique<CApp>()) {
        started = app->InitInstance(args);
        if (started) {
            frame()->activateWindow();
            active = QTest::qWaitForWindowActive(frame());
            QApplication::processEvents();
        }
    }
    CSingleDocTemplate* tmpl() const { return app->GetDocManager()->GetTemplate(); }
    CMainFrame* frame() const { return tmpl() ? tmpl()->GetFrame() : nullptr; }
    CAppView* view() const { return tmpl() ? tmpl()->GetView() : nullptr; }
    CAppDoc* doc() const { return tmpl() ? tmpl()->GetDocument() : nullptr; }
    CColumnTreeCtrl& tree() const { return view()->m_wndTree.GetTreeCtrl(); }
    // Runs a command as its menu item does, then lets idle updates happen.
    void Command(int id) const {
        frame()->OnCmdMsg(id);
        QApplication::processEvents();
    }
};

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

}  // namespace gui_test

#define GUI_REQUIRE_FONT()                                                                             \
    QVERIFY2(gui_test::HaveUsableFont(),                                                               \
             "QApplication::font() has no glyph for 'a': install fonts-dejavu-core so that drawn and " \
             "printed text is real")
