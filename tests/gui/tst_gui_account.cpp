// SPDX-License-Identifier: MIT
// File > Add CardDAV Account... on real widgets against a real Radicale with
// htpasswd users: the dialog (worked from the keyboard too), a progress
// dialog while the window's event loop goes on, the choice of two address
// books, a refusal that brings the dialog back with what was typed, Cancel,
// and at the end the new book open and kept in step.

#include "tests/gui/gui_test_support.h"

#include "app/gui/account_commands.h"
#include "app/gui/dlg_account.h"
#include "app/gui/dlg_choose_book.h"
#include "app/gui/vdir_commands.h"
#include "tests/sync/private_keyring.h"
#include "tests/sync/processes.h"
#include "tests/sync/radicale_server.h"
#include "tests/sync/silent_server.h"
#include "tests/sync/vcard_peek.h"

#include <QButtonGroup>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace orv::doc;
using namespace orv::gui;
using namespace orv::sync;

namespace orv::test {
namespace {

// The tests search files for exactly these bytes and expect them back unchanged from the keyring,
// the spaces and the apostrophe included.
const QString kPassword = QStringLiteral("ann's secret 42");

// This process's environment becomes `environment` (HOME, XDG folders, the
// keyring's bus or none), so the program finds and writes the test's
// vdirsyncer configuration as it would the user's.
void UseEnvironment(const QProcessEnvironment& environment) {
    // Variables the new environment lacks are removed first; setting the others alone would leave,
    // for example, the address of the user's own session bus in force. Processes started
    // afterwards inherit the result, those already running do not.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (!environment.contains(name)) qunsetenv(name.toLocal8Bit());
    for (const QString& name : environment.keys()) qputenv(name.toLocal8Bit(), environment.value(name).toLocal8Bit());
}

// A file that is missing or cannot be opened reads as empty, so tests that need a file to be
// absent ask QFileInfo::exists instead.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own server, home folder and environment from init. It queues its answers in
// Hooks, triggers the menu command, waits for setUpEnded, and then looks at the messages, the
// files written and the tree.
class TestGuiAccount : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Taken when the object is made, before init changes anything, so cleanup can put it back.
    QProcessEnvironment m_original = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<QTemporaryDir> m_dir;
    // Keeps its files below m_dir, so it has to be gone before the folder is.
    std::unique_ptr<RadicaleServer> m_server;

    // Valid between init and cleanup only, as m_dir is null outside them; the paths below build on
    // it.
    QString Root() const { return m_dir->path(); }
    QString Home() const { return Root() + QStringLiteral("/home"); }
    QString Book() const { return Home() + QStringLiteral("/.contacts/ann"); }
    // The place below the test's home where the set-up is expected to write. Its absence is how
    // the tests tell that a refused or cancelled set-up left nothing behind.
    QString ConfigFile() const { return Home() + QStringLiteral("/.config/vdirsyncer/config"); }
    QString PasswordFile() const { return Root() + QStringLiteral("/secret"); }

    // The command object is found by its type among the frame's children; null if the frame has
    // none.
    static CAccountCommands* Commands(const Program& program) {
        return program.frame()->findChild<CAccountCommands*>();
    }
    // Null both when there is no progress dialog and when it exists but is hidden, so one call
    // serves for "shown" and "not shown".
    static QProgressDialog* ShownProgress(const Program& program) {
        auto* dialog = program.frame()->findChild<QProgressDialog*>(QStringLiteral("accountProgress"));
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }

    // An answer that fills the account dialog as a user would and presses Add.
    static std::function<int(CDialog&)> Fill(const QString& url, const QString& password, int from,
                                             const QString& folder) {
        // Copies its arguments, because the answer runs later, when the dialog opens, and the
        // strings it was made from may be gone by then.
        return [=](CDialog& dialog) {
            // If some other dialog of the program takes this answer, it is cancelled and not
            // filled in.
            auto* account = qobject_cast<CDlgAccount*>(&dialog);
            if (!account) return IDCANCEL;
            account->m_editUrl->setText(url);
            account->m_editUser->setText(QStringLiteral("ann"));
            // The password argument means what the chosen source needs: the password itself, the
            // path of a file or a command. It goes into that field and the other two are emptied,
            // since a dialog offered again still holds what was typed before.
            account->m_editPassword->setText(from == CDlgAccount::FromKeyring ? password : QString());
            (from == CDlgAccount::FromFile      ? account->m_radioFile
             : from == CDlgAccount::FromCommand ? account->m_radioCommand
                                                : account->m_radioKeyring)
                ->setChecked(true);
            account->m_editPasswordFile->setText(from == CDlgAccount::FromFile ? password : QString());
            account->m_editPasswordCommand->setText(from == CDlgAccount::FromCommand ? password : QString());
            account->m_editFolder->setText(folder);
            return IDOK;
        };
    }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        // Held by the test object, so the settings folder lasts for all the tests and is not
        // renewed by init.
        m_settings = std::make_unique<TempSettings>();
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(Home()));
        // The server is handed this environment directly; the test process takes it over at the
        // end of init. A test that wants a keyring starts one and switches the environment again.
        const QProcessEnvironment environment = WithoutKeyring(PeerEnvironment(Home()));
        m_server = std::make_unique<RadicaleServer>();
        m_server->SetUsers({{QStringLiteral("ann"), kPassword}});
        QString error;
        QVERIFY2(m_server->Start(Root() + QStringLiteral("/server"), environment, error), qPrintable(error));
        // One address book with two cards: the tests that add it count on "2 contacts" and two
        // rows in the tree.
        QVERIFY2(m_server->MakeAddressBook(QStringLiteral("ann/contacts/"), error, QStringLiteral("ann"),
                                           QStringLiteral("Ann's contacts")),
                 qPrintable(error));
        QVERIFY2(m_server->PutCard(QStringLiteral("ann/contacts/"), QStringLiteral("cy-1"), QStringLiteral("Cy Dee"),
                                   QStringLiteral("ann"), error),
                 qPrintable(error));
        QVERIFY2(m_server->PutCard(QStringLiteral("ann/contacts/"), QStringLiteral("di-2"), QStringLiteral("Di Ez"),
                                   QStringLiteral("ann"), error),
                 qPrintable(error));
        // The line end after the password must not count as part of it, as the first test expects
        // this file to be accepted.
        QVERIFY(WriteFile(PasswordFile(), kPassword.toUtf8() + "\n"));
        UseEnvironment(environment);
    }

    // Qt Test calls this after a failed test too. The server goes first because its files lie in
    // the folder removed next.
    void cleanup() {
        m_server.reset();
        m_dir.reset();
        UseEnvironment(m_original);
    }

    // No keyring answers: the typed password is refused, the dialog comes
    // back as it was left, and with the password file the account is set up
    // while the window goes on; the book opens and is kept in step.
    void addsTheAccountAndOpensItsBook() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        CAccountCommands* commands = Commands(program);
        QVERIFY(commands);
        // Made before the command is triggered so that it misses no signal. Its wait looks for a
        // further signal, which works because the set-up ends from the event loop, after Command
        // has returned.
        QSignalSpy ended(commands, &CAccountCommands::setUpEnded);
        QVERIFY(program.frame()->FindAction(ID_FILE_ADD_ACCOUNT)->isEnabled());

        hooks.modalAnswers.push_back(Fill(m_server->Url(QString()), kPassword, CDlgAccount::FromKeyring, Book()));
        // Then the dialog again, as it was left.
        QString kept;
        // Notes what the dialog shows before Fill overwrites it, then answers with the password
        // file. The keyring button is noted as "1" when checked.
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& account = static_cast<CDlgAccount&>(dialog);
            kept = QStringList{account.m_editUrl->text(), account.m_editUser->text(), account.m_editPassword->text(),
                               account.m_editFolder->text(), QString::number(account.m_radioKeyring->isChecked())}
                       .join(u'|');
            return Fill(m_server->Url(QString()), PasswordFile(), CDlgAccount::FromFile, Book())(dialog);
        });
        program.Command(ID_FILE_ADD_ACCOUNT);
        // Visible as soon as Command returns, which shows that the command does not block until
        // the set-up is over.
        QVERIFY(ShownProgress(program));
        QVERIFY(ended.wait(30000));
        // The signal's first argument carries the result, which the spy keeps as a QVariant.
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Refused);
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY2(hooks.messages[0].startsWith(QStringLiteral("No keyring answers here (")),
                 qPrintable(hooks.messages[0]));
        // The refusal has to come before anything is written: neither a configuration nor a book
        // folder may exist.
        QVERIFY(!QFileInfo::exists(ConfigFile()));
        QVERIFY(!QFileInfo::exists(Book()));

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        // Ticks come from the same event loop as the window's events, so the count stands still
        // while anything blocks that loop.
        ticker.start(10);
        // The dialog may be offered again only after the signal, so this keeps the loop running
        // until it has been instead of checking once.
        QTRY_COMPARE_WITH_TIMEOUT(hooks.dialogs.size(), 2, 5000);
        QCOMPARE(kept, QStringList({m_server->Url(QString()), "ann", kPassword, Book(), "1"}).join(u'|'));
        QVERIFY(ShownProgress(program));
        const int ticksAtStart = ticks;
        QVERIFY(ended.wait(60000));
        QVERIFY(ticks > ticksAtStart);  // the window's loop turned all along

        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Added);
        QCOMPARE(hooks.messages.size(), 2);
        // The server's root address was typed, yet the message names ann/contacts/: the set-up has
        // found the address book by itself.
        QVERIFY2(hooks.messages[1].startsWith(
                     QStringLiteral("2 contacts from %1\n").arg(m_server->Url(QStringLiteral("ann/contacts/")))),
                 qPrintable(hooks.messages[1]));
        QCOMPARE(hooks.informations, QStringList{hooks.messages[1]});  // the set-up went well
        QCOMPARE(program.doc()->GetPathName(), Book());
        // Depth 0, the type, the name, then two empty columns: the card "Cy Dee" shows as
        // "0|Contact|Cy.Dee||".
        QCOMPARE(Rows(program.tree()), QStringList({"0|Contact|Cy.Dee||", "0|Contact|Di.Ez||"}));
        QVERIFY(program.frame()->FindAction(ID_FILE_SYNCHRONISE)->isEnabled());
        auto* pane = program.frame()->findChild<QLabel*>(QStringLiteral("syncPane"));
        QVERIFY(pane && pane->isVisibleTo(program.frame()));
        QCOMPARE(pane->text(), QStringLiteral("Kept in step with the server"));
        QVERIFY(
            Read(ConfigFile())
                .contains(
                    QStringLiteral("password.fetch = [\"command\", \"cat\", \"%1\"]").arg(PasswordFile()).toUtf8()));
        // The configuration names the command that reads the password, and must not hold the
        // password itself.
        QVERIFY(!Read(ConfigFile()).contains(kPassword.toUtf8()));
    }

    void severalAddressBooksAreChosenFrom() {
        QString error;
        // A second book beside the one from init, with a single card, so the number of contacts
        // tells which of the two was taken.
        QVERIFY2(m_server->MakeAddressBook(QStringLiteral("ann/work/"), error, QStringLiteral("ann"),
                                           QStringLiteral("Work")),
                 qPrintable(error));
        QVERIFY2(m_server->PutCard(QStringLiteral("ann/work/"), QStringLiteral("ed-1"), QStringLiteral("Ed Boss"),
                                   QStringLiteral("ann"), error),
                 qPrintable(error));
        Hooks hooks;
        Program program(hooks);
        QSignalSpy ended(Commands(program), &CAccountCommands::setUpEnded);
        QStringList offered;
        hooks.modalAnswers.push_back(
            Fill(m_server->Url(QStringLiteral("ann/")), PasswordFile(), CDlgAccount::FromFile, Book()));
        // Answers the second dialog. The texts are copied out because the dialog is not there to
        // ask later; row 1 is the second entry, "Work (work)".
        hooks.modalAnswers.push_back([&offered](CDialog& dialog) {
            auto& choose = static_cast<CDlgChooseBook&>(dialog);
            for (int i = 0; i < choose.m_listBooks->count(); ++i) offered << choose.m_listBooks->item(i)->text();
            choose.m_listBooks->setCurrentRow(1);
            return IDOK;
        });
        program.Command(ID_FILE_ADD_ACCOUNT);
        QVERIFY(ended.wait(60000));
        QCOMPARE(hooks.dialogs, QList<int>({IDD_ACCOUNT, IDD_CHOOSE_ADDRESS_BOOK}));
        QCOMPARE(offered, QStringList({"Ann's contacts (contacts)", "Work (work)"}));
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Added);
        // value(0) yields an empty string when no message came, so the test fails here instead of
        // reading past the end of the list.
        QVERIFY2(hooks.messages.value(0).startsWith(
                     QStringLiteral("1 contact from %1\n").arg(m_server->Url(QStringLiteral("ann/work/")))),
                 qPrintable(hooks.messages.value(0)));
        QCOMPARE(Rows(program.tree()), QStringList({"0|Contact|Ed.Boss||"}));

        // Cancelled at the choice: nothing is written.
        hooks.modalAnswers.push_back(Fill(m_server->Url(QStringLiteral("ann/")), PasswordFile(), CDlgAccount::FromFile,
                                          Home() + QStringLiteral("/.contacts/other")));
        // The account just added has already written this file, so a cancelled second one must
        // leave it the same byte for byte. No answer is queued for the choice of books, and Hooks
        // cancels such a dialog.
        const QByteArray config = Read(ConfigFile());
        program.Command(ID_FILE_ADD_ACCOUNT);
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Cancelled);
        QCOMPARE(Read(ConfigFile()), config);
        QVERIFY(!QFileInfo::exists(Home() + QStringLiteral("/.contacts/other")));
        // Still the one message of the first account: cancelling is not reported.
        QCOMPARE(hooks.messages.size(), 1);
    }

    // A refusal brings the dialog back; Cancel there ends it. Cancel in the
    // progress dialog takes back everything.
    void wrongPasswordAndCancelWriteNothing() {
        // Replaces the right password that init wrote, so the server itself does the refusing.
        QVERIFY(WriteFile(PasswordFile(), "wrong\n"));
        Hooks hooks;
        Program program(hooks);
        QSignalSpy ended(Commands(program), &CAccountCommands::setUpEnded);
        hooks.modalAnswers.push_back(Fill(m_server->Url(QString()), PasswordFile(), CDlgAccount::FromFile, Book()));
        program.Command(ID_FILE_ADD_ACCOUNT);
        QVERIFY(ended.wait(30000));
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY2(hooks.messages[0].contains(QStringLiteral("refused the user name ann with this password")),
                 qPrintable(hooks.messages[0]));
        QTRY_COMPARE(hooks.dialogs.size(), 2);  // offered again, and cancelled by the test
        // Cancelling the dialog offered again has to end the set-up, or the next command could not
        // start a new one here.
        QVERIFY(!Commands(program)->IsSettingUp());

        // A server that never answers: Cancel.
        const quint16 port = FreeLocalPort();
        SilentServer silent;
        QVERIFY(silent.Listen(port));
        // The right password is back, so a wrong one cannot be what ends this attempt.
        QVERIFY(WriteFile(PasswordFile(), kPassword.toUtf8()));
        hooks.modalAnswers.push_back(
            Fill(QStringLiteral("http://127.0.0.1:%1/").arg(port), PasswordFile(), CDlgAccount::FromFile, Book()));
        program.Command(ID_FILE_ADD_ACCOUNT);
        QProgressDialog* progress = ShownProgress(program);
        QVERIFY(progress);
        // Runs the event loop for a while, so that an early failure would show up as a second
        // signal.
        QTest::qWait(300);
        QCOMPARE(ended.size(), 1);  // still asking
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Cancelled);
        // The one message is still the refusal from before; Cancel adds none.
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(!ShownProgress(program));
        // Covers both attempts, since they share the home folder: neither the refused nor the
        // cancelled one may leave anything.
        QVERIFY(!QFileInfo::exists(ConfigFile()));
        QVERIFY(!QFileInfo::exists(Book()));
    }

    // With a keyring of the test's own, the typed password goes there and no
    // file holds it.
    void typedPasswordGoesToTheKeyring() {
        PrivateKeyring keyring;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString error;
        QVERIFY2(keyring.Start(Root() + QStringLiteral("/runtime"), environment, error), qPrintable(error));
        // Has to happen before the set-up runs, because it looks for the keyring through this
        // process's environment. Cleanup restores the original.
        UseEnvironment(environment);
        Hooks hooks;
        Program program(hooks);
        QSignalSpy ended(Commands(program), &CAccountCommands::setUpEnded);
        hooks.modalAnswers.push_back(Fill(m_server->Url(QString()), kPassword, CDlgAccount::FromKeyring, Book()));
        program.Command(ID_FILE_ADD_ACCOUNT);
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Added);
        QVERIFY2(hooks.messages.value(0).contains(QStringLiteral("vdirsyncer takes the password from the keyring")),
                 qPrintable(hooks.messages.value(0)));
        // Looks the entry up by the attributes it should be stored under, the application and the
        // account's user name, and compares the password character by character.
        QCOMPARE(keyring.Lookup({QStringLiteral("application"), QStringLiteral("orv"), QStringLiteral("account"),
                                 QStringLiteral("ann")}),
                 kPassword);
        QCOMPARE(Rows(program.tree()).size(), 2);

        // "read it from a file" is taken at its word, keyring or not.
        const QString second = Home() + QStringLiteral("/.contacts/second");
        // The same server and user with a second folder, while the keyring is still running and
        // holds the password.
        hooks.modalAnswers.push_back(Fill(m_server->Url(QString()), PasswordFile(), CDlgAccount::FromFile, second));
        program.Command(ID_FILE_ADD_ACCOUNT);
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.last().at(0).value<AccountResult>().status, AccountResult::Added);
        QVERIFY2(hooks.messages.value(1).contains(
                     QStringLiteral("vdirsyncer reads the password with cat %1.").arg(PasswordFile())),
                 qPrintable(hooks.messages.value(1)));
        QCOMPARE(program.doc()->GetPathName(), second);
        // Goes through everything below the test's folder, the server's files included. Hidden
        // entries are needed because the configuration and the books lie in folders that start
        // with a dot. The password file is the one allowed exception.
        QDirIterator it(Root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(path == PasswordFile() || !Read(path).contains(kPassword.toUtf8()), qPrintable(path));
        }
    }

    // Worked with keys alone: the first field has the focus, Tab goes down
    // the fields in order, the arrow keys choose where the password comes
    // from, Enter adds.
    void dialogWorksFromTheKeyboard() {
        Hooks hooks;
        Program program(hooks);
        QStringList path;  // the focus after each key
        QString stored;
        bool passwordFieldOff = false;
        // Drives the dialog itself and then returns IDCANCEL, so no set-up starts; what it saw is
        // left in path, stored and passwordFieldOff for the checks after the command.
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& account = static_cast<CDlgAccount&>(dialog);
            // Hooks hands the dialog over without showing it, and key presses need a visible,
            // active window with a focus.
            dialog.show();
            // The offscreen platform activates no window of its own accord.
            QApplication::setActiveWindow(&dialog);
            if (!QTest::qWaitForWindowActive(&dialog)) return IDCANCEL;
            const auto focus = [] { return QApplication::focusWidget(); };
            // Sends the key to whatever has the focus at that moment and then notes where the
            // focus went, so a wrong tab order shows up in the path.
            const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                QTest::keyClick(focus(), k, modifiers);
                path << (focus() ? focus()->objectName() : QStringLiteral("(none)"));
            };
            path << focus()->objectName();
            QTest::keyClicks(focus(), QStringLiteral("http://127.0.0.1:1/"));
            key(Qt::Key_Tab);
            QTest::keyClicks(focus(), QStringLiteral("ann"));
            key(Qt::Key_Tab);
            QTest::keyClicks(focus(), QStringLiteral("typed"));
            key(Qt::Key_Tab);
            key(Qt::Key_Down);  // read it from a file
            passwordFieldOff = !account.m_editPassword->isEnabled();
            key(Qt::Key_Tab);
            QTest::keyClicks(focus(), PasswordFile());
            key(Qt::Key_Tab);  // Browse...
            key(Qt::Key_Tab);
            // Selects what the folder field already holds, so that the typed path replaces it.
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus(), Root() + QStringLiteral("/keys"));
            // Sent without the key helper: the dialog closes on it, and the path should not gain
            // an entry for that.
            QTest::keyClick(focus(), Qt::Key_Return);
            // Enter must have both accepted and closed the dialog. If not, stored stays empty and
            // the last comparison fails.
            if (dialog.isVisible() || dialog.result() != QDialog::Accepted) return IDCANCEL;
            stored = QStringList{account.m_editUrl->text(), account.m_editUser->text(),
                                 account.m_editPasswordFile->text(), account.m_editFolder->text()}
                         .join(u'|');
            return IDCANCEL;  // nothing more is needed from the server
        });
        program.Command(ID_FILE_ADD_ACCOUNT);
        // The starting field and then one entry for each of the eight keys. Down moves from
        // fromKeyring to fromFile, Tab after the Browse button passes over the command field, and
        // "folder" stands twice because Ctrl+A leaves the focus where it is.
        QCOMPARE(path, QStringList({"url", "user", "password", "fromKeyring", "fromFile", "passwordFile", "browseFile",
                                    "folder", "folder"}));
        QVERIFY(passwordFieldOff);
        // The fields are read after Enter, so this also shows that accepting the dialog keeps what
        // was typed.
        QCOMPARE(
            stored,
            QStringList({"http://127.0.0.1:1/", "ann", PasswordFile(), Root() + QStringLiteral("/keys")}).join(u'|'));
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiAccount)
#include "tst_gui_account.moc"
