// SPDX-License-Identifier: MIT
// Books the Windows program reads, through the desktop program: every
// dialog and command that adds, edits or deletes leaves a book of what that
// program knows in its layout 1, byte for byte; Save As with the Windows
// program's filter asks before it leaves anything out, and the open book
// keeps all it holds.

#include "tests/gui/gui_test_support.h"
#include "tests/support/windows_text.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

#include "app/document/book_uids.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"

using namespace orv::gui;

namespace orv::test {
namespace {

using Book = std::vector<WindowsContact>;

// The returned reference points into the vector, so a later push_back or erase on the book leaves
// it dangling; use it at once or copy the contact first. qFail records the failure but does not
// end this function, which is why the first contact is still returned. The book must therefore
// hold at least one contact.
WindowsContact& ContactOf(Book& book, unsigned id) {
    for (WindowsContact& c : book)
        if (c.id == id) return c;
    QTest::qFail("no such contact", __FILE__, __LINE__);
    return book.front();
}

// The tree row of contact `top` (0 is the first), or its child row.
void Caret(Program& program, int top, int child = -1) {
    CColumnTreeCtrl& tree = program.tree();
    tree.setCurrentItem(child < 0 ? tree.topLevelItem(top) : tree.topLevelItem(top).child(child));
}

// The event editor as a user fills it.
std::function<int(CDialog&)> FillEvent(QDate day, const char* hour, const char* minute, const char* type,
                                       const char* details) {
    // The capture copies the pointers, not the characters, and the function runs later, when the
    // dialog opens. Callers must pass text that lives until then, such as string literals.
    return [=](CDialog& d) {
        // The cast is to a reference, so it throws std::bad_cast when a different dialog opens
        // than the one this answer was queued for.
        auto& dlg = dynamic_cast<CDlgEvent&>(d);
        dlg.m_calendar->setSelectedDate(day);
        // findText gives -1 for a text the list lacks, and setCurrentIndex(-1) clears the choice.
        // A wrong hour, minute or type thus shows up later, as a difference in the saved book.
        dlg.m_comboHour->setCurrentIndex(dlg.m_comboHour->findText(QLatin1String(hour)));
        dlg.m_comboMinute->setCurrentIndex(dlg.m_comboMinute->findText(QLatin1String(minute)));
        dlg.m_comboType->setCurrentIndex(dlg.m_comboType->findText(QLatin1String(type)));
        dlg.m_editDetails->setPlainText(QLatin1String(details));
        return IDOK;
    };
}

// Each test starts its own Program on a book file in the shared temporary directory, queues the
// answers its dialogs and questions will need, sends commands as the menu would, then compares the
// saved bytes or the open document. Answers must be queued before the command that uses them,
// because the command runs the dialog before it returns. The file names differ between tests, so
// no test reads what another left behind.
class TestGuiWindowsLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and skips them all if it fails, so they can use
    // m_dir without checking it.
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // One program and one file go through a chain of steps, while `expected` gets the same change
    // by hand. Steps build on each other: row numbers and ids in a later step hold only if the
    // earlier ones ran in this order. The tree starts with contacts 2 and 5 in rows 0 and 1; the
    // added contact 6 takes row 2 and the pasted copy, 7, takes row 3.
    void everyDialogAndCommandKeepsTheWindowsLayout() {
        TempSettings settings;
        Hooks hooks;
        const QString path = m_dir->filePath(QStringLiteral("book.xml"));
        // QFile::copy does not overwrite an existing file, so the target has to be gone first.
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(ORV_SOURCE_DIR "/tests/data/book.xml"), path));
        // QFile::copy also carries over the permissions of its source. With a read-only source
        // tree the copy would be read-only too, and the saves below need to write it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        Book expected = windows_sample();
        // Proves that the sample in memory and the file on disk start out equal, so that a later
        // difference comes from a step.
        QCOMPARE(ReadFile(path).toStdString(), windows_text(expected));
        Program program(hooks, {path});
        QVERIFY(program.started);

        struct Step {
            const char* what;
            std::function<void(Program&, Hooks&)> act;
            std::function<void(Book&)> change;
            // When false, the saved file is only checked for not being layout 1, and its bytes are
            // not compared with `expected`.
            bool layout1 = true;  // false: a later layout, on the way back
        };
        const Step steps[] = {
            {"Edit > Add",
             [](Program& p, Hooks& h) {
                 h.modalAnswers.push_back([](CDialog& d) {
                     auto& dlg = dynamic_cast<CDlgEdit&>(d);
                     dlg.m_editFirst->setText(QStringLiteral("Eve"));
                     dlg.m_editLast->setText(QStringLiteral("Stone"));
                     return IDOK;
                 });
                 p.Command(ID_ADD_CONTACT);
             },
             [](Book& b) {
                 b.push_back({6, "Eve", "Stone", {}, {}});
             }},
            {"Add Event",
             [](Program& p, Hooks& h) {
                 Caret(p, 2);
                 h.modalAnswers.push_back(FillEvent(QDate(1988, 2, 29), "07", "45", "Birthday", "Tea"));
                 p.Command(ID_ADD_EVENT);
             },
             [](Book& b) {
                 ContactOf(b, 6).events.push_back({"Birthday", 1988, 2, 29, 7, 45, "Tea"});
             }},
            {"the contact editor and its address dialog",
             [](Program& p, Hooks& h) {
                 Caret(p, 2);
                 h.modalAnswers.push_back([](CDialog& d) {
                     auto& dlg = dynamic_cast<CDlgEdit&>(d);
                     dlg.m_editFirst->setText(QStringLiteral("Evelyn"));
                     // The click runs the address dialog to its end before it returns, so that
                     // dialog takes the second queued answer while this one is still running. Only
                     // then does the editor return IDOK and commit the new name and the address
                     // together.
                     dlg.m_btnAddAddress->click();  // the address dialog, answered next
                     return IDOK;
                 });
                 h.modalAnswers.push_back([](CDialog& d) {
                     auto& dlg = dynamic_cast<CDlgAddress&>(d);
                     const char* const fields[] = {"4", "Elm Row", "Leith", "", "EH6 8AA", "UK"};
                     for (int i = 0; i < 6; ++i) dlg.m_edits[i]->setText(QLatin1String(fields[i]));
                     return IDOK;
                 });
                 p.Command(ID_EDIT_PROPERTIES);
             },
             [](Book& b) {
                 ContactOf(b, 6).first = "Evelyn";
                 ContactOf(b, 6).addresses.push_back({"4", "Elm Row", "Leith", "", "EH6 8AA", "UK"});
             }},
            {"the event editor",
             [](Program& p, Hooks& h) {
                 // Child rows list the addresses before the events. Contact 6 now has one of each,
                 // so child 0 is the address from the last step and child 1 is the event.
                 Caret(p, 2, 1);
                 h.modalAnswers.push_back([](CDialog& d) {
                     dynamic_cast<CDlgEvent&>(d).m_editDetails->setPlainText(QStringLiteral("Tea and cake"));
                     return IDOK;
                 });
                 p.Command(ID_EDIT_PROPERTIES);
             },
             [](Book& b) { ContactOf(b, 6).events[0].details = "Tea and cake"; }},
            {"the address dialog",
             [](Program& p, Hooks& h) {
                 Caret(p, 0, 1);
                 h.modalAnswers.push_back([](CDialog& d) {
                     // Field 2 is the town, in the same order as the six texts filled in above:
                     // "4", "Elm Row", "Leith" and so on.
                     dynamic_cast<CDlgAddress&>(d).m_edits[2]->setText(QStringLiteral("Ely"));
                     return IDOK;
                 });
                 p.Command(ID_EDIT_PROPERTIES);
             },
             [](Book& b) { ContactOf(b, 2).addresses[1].town = "Ely"; }},
            {"an e-mail address and a phone in the editor",
             [](Program& p, Hooks& h) {
                 Caret(p, 1);
                 h.modalAnswers.push_back([](CDialog& d) {
                     auto& dlg = dynamic_cast<CDlgEdit&>(d);
                     dlg.m_editEmail->setText(QStringLiteral("bob@example.org"));
                     dlg.m_btnAddPhone->click();
                     dlg.m_tablePhones->item(0, 1)->setText(QStringLiteral("555 0100"));
                     return IDOK;
                 });
                 p.Command(ID_EDIT_PROPERTIES);
             },
             [](Book&) {}, false},
            {"Undo of them", [](Program& p, Hooks&) { p.Command(ID_EDIT_UNDO); }, [](Book&) {}},
            {"Delete of an event",
             [](Program& p, Hooks&) {
                 Caret(p, 1, 2);  // Bob's gig
                 p.Command(ID_DELETE_ITEM);
             },
             [](Book& b) { ContactOf(b, 5).events.pop_back(); }},
            {"Undo", [](Program& p, Hooks&) { p.Command(ID_EDIT_UNDO); },
             [](Book& b) {
                 // Undo must put the event back in its old place, last in the list, with every
                 // field as before; otherwise the bytes differ.
                 ContactOf(b, 5).events.push_back({"Gig", 2023, 11, 30, 20, 0, "Jazz at the Blue Note"});
             }},
            {"Redo", [](Program& p, Hooks&) { p.Command(ID_EDIT_REDO); },
             [](Book& b) { ContactOf(b, 5).events.pop_back(); }},
            {"Copy and Paste as a new contact",
             [](Program& p, Hooks& h) {
                 Caret(p, 0);
                 p.Command(ID_EDIT_COPY);
                 h.answers.push_back(Answer::AddNew);
                 p.Command(ID_EDIT_PASTE);
             },
             [](Book& b) {
                 // Copied by value before push_back, which may move the vector's contents. The new
                 // contact differs from contact 2 in its id alone: 7, the one after 6.
                 WindowsContact copy = ContactOf(b, 2);
                 copy.id = 7;
                 b.push_back(copy);
             }},
            {"Copy and Paste replacing the contact",
             [](Program& p, Hooks& h) {
                 Caret(p, 0);
                 p.Command(ID_EDIT_COPY);
                 h.answers.push_back(Answer::Replace);
                 p.Command(ID_EDIT_PASTE);
             },
             [](Book&) {}},
            {"Cut and Paste of the last contact",
             [](Program& p, Hooks&) {
                 // Row 3 is contact 7, the copy pasted earlier. `expected` does not change, so the
                 // pasted contact must get id 7 again and stand last.
                 Caret(p, 3);
                 p.Command(ID_EDIT_CUT);
                 p.Command(ID_EDIT_PASTE);
             },
             [](Book&) {}},
            {"Delete of an address",
             [](Program& p, Hooks&) {
                 Caret(p, 0, 0);
                 p.Command(ID_DELETE_ITEM);
             },
             [](Book& b) { ContactOf(b, 2).addresses.erase(ContactOf(b, 2).addresses.begin()); }},
            {"Delete of a contact",
             [](Program& p, Hooks&) {
                 Caret(p, 1);
                 p.Command(ID_DELETE_ITEM);
             },
             [](Book& b) { std::erase_if(b, [](const WindowsContact& c) { return c.id == 5; }); }},
        };
        for (const Step& step : steps) {
            step.act(program, hooks);
            step.change(expected);
            program.Command(ID_FILE_SAVE);
            // Shows that the save went through. Without it, a step that expects no change could
            // pass on the bytes the previous step left in the file.
            QVERIFY2(!program.doc()->IsModified(), step.what);
            const std::string bytes = ReadFile(path).toStdString();
            if (step.layout1)
                QVERIFY2(bytes == windows_text(expected),
                         qPrintable(QString::fromLatin1(step.what) + "\n" + QString::fromStdString(bytes)));
            else
                QVERIFY2(bytes.find("<root version=\"1\">") == std::string::npos, step.what);
        }
        // An answer left over would mean that a dialog some step counted on never opened.
        QVERIFY(hooks.modalAnswers.empty());
        QCOMPARE(hooks.messages, QStringList());
    }

    // The UID a contact has on the clipboard stays the same when the first
    // save in layout 3 stores it.
    void theClipboardUidSurvivesTheFirstSaveInALaterLayout() {
        TempSettings settings;
        Hooks hooks;
        const QString path = m_dir->filePath(QStringLiteral("uids.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { book[3] = orv::Contact("Ann", "Lee", ""); }));
        Program program(hooks, {path});
        // Copies the contact in row 0 afresh on every call, so it moves the caret and replaces
        // what the clipboard held.
        const auto clipboardUid = [&] {
            Caret(program, 0);
            program.Command(ID_EDIT_COPY);
            const QByteArray card = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/vcard"));
            // The marker "\r\nUID:" is six characters long, so adding 6 lands on the first
            // character of the value, which runs to the next "\r". If the marker is missing,
            // indexOf gives -1 and the text is cut from position 5 instead, which the "urn:uuid:"
            // check below turns down.
            const qsizetype at = card.indexOf("\r\nUID:") + 6;
            return card.mid(at, card.indexOf('\r', at) - at);
        };
        const QByteArray before = clipboardUid();
        QVERIFY(before.startsWith("urn:uuid:"));
        hooks.modalAnswers.push_back([](CDialog& d) {
            dynamic_cast<CDlgEdit&>(d).m_editEmail->setText(QStringLiteral("ann@example.org"));
            return IDOK;
        });
        Caret(program, 0);
        program.Command(ID_EDIT_PROPERTIES);
        program.Command(ID_FILE_SAVE);
        QVERIFY(!ReadFile(path).contains("m_uid"));  // layout 2 holds none
        // The file just saved has no UID in it, yet a new copy of the contact must still carry the
        // same one.
        QCOMPARE(clipboardUid(), before);
        Caret(program, 0);
        hooks.modalAnswers.push_back([](CDialog& d) {
            auto& dlg = dynamic_cast<CDlgEdit&>(d);
            dlg.m_btnAddPhone->click();
            dlg.m_tablePhones->item(0, 1)->setText(QStringLiteral("555 0100"));
            return IDOK;
        });
        program.Command(ID_EDIT_PROPERTIES);
        program.Command(ID_FILE_SAVE);
        // The length 45 is the 9 characters of "urn:uuid:" plus the 36 of a UUID in its usual text
        // form. The phone is what takes the book to a layout that stores the UID.
        QVERIFY(ReadFile(path).contains("<string name=\"m_uid\" length=\"45\" value=\"" + before + "\"/>"));
        QCOMPARE(clipboardUid(), before);
        QVERIFY(program.doc()->m_contacts.find(3)->m_uid == before.toStdString());
    }

    // Exports the book twice under the same name, first cancelled and then confirmed, and
    // afterwards undoes the edit to show that a book with nothing to leave out is saved without a
    // question.
    void saveAsForTheWindowsProgramAsksFirstAndKeepsTheBook() {
        TempSettings settings;
        Hooks hooks;
        const QString path = m_dir->filePath(QStringLiteral("full.xml"));
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(ORV_SOURCE_DIR "/tests/data/book.xml"), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        Program program(hooks, {path});
        Caret(program, 0);
        hooks.modalAnswers.push_back([](CDialog& d) {
            auto& dlg = dynamic_cast<CDlgEdit&>(d);
            dlg.m_editEmail->setText(QStringLiteral("ann@example.org"));
            for (const char* number : {"555 0100", "555 0101"}) {
                dlg.m_btnAddPhone->click();
                // Each click adds a row at the end, so the number goes into the last one: row 0
                // for the first, row 1 for the second. Column 1 holds the number.
                dlg.m_tablePhones->item(dlg.m_tablePhones->rowCount() - 1, 1)->setText(QLatin1String(number));
            }
            return IDOK;
        });
        program.Command(ID_EDIT_PROPERTIES);
        QVERIFY(program.doc()->IsModified());
        // A copy taken before the export, to compare the open book with after each answer.
        const orv::ContactBook full = program.doc()->m_contacts;
        const QString title = ShownTitle(program.frame());
        QCOMPARE(title, QStringLiteral("full.xml* - orv"));

        const QString windows = m_dir->filePath(QStringLiteral("for-windows.xml"));
        const QString question = QStringLiteral(
            "Save a copy of the book for the Windows program as for-windows.xml?\n\nLeft out: 1 e-mail address, 2 "
            "phone numbers (layout 1 cannot hold them)\n\nThe book open here keeps everything.");
        // Cancel has to come first: the file must not exist after it, and a Yes before it would
        // already have written one.
        for (const Answer answer : {Answer::Cancel, Answer::Yes}) {
            hooks.choices.push_back(FileChoice{{windows}, CAppDocManager::WindowsFilter()});
            hooks.answers.push_back(answer);
            program.Command(ID_FILE_SAVE_AS);
            QCOMPARE(hooks.questions, QStringList{question});
            // Emptied so that the next pass again compares against exactly one question.
            hooks.questions.clear();
            QCOMPARE(QFile::exists(windows), answer == Answer::Yes);
            // The book stays as it was, with its name and its unsaved change.
            QVERIFY(program.doc()->m_contacts == full);
            QCOMPARE(program.doc()->GetPathName(), path);
            QVERIFY(program.doc()->IsModified());
            QCOMPARE(ShownTitle(program.frame()), title);
        }
        // The edit added only an e-mail address and phones, all of which layout 1 leaves out, so
        // the export must equal the book the test started from.
        QCOMPARE(ReadFile(windows), ReadFile(QStringLiteral(ORV_SOURCE_DIR "/tests/data/book.xml")));
        // The filter is expected second in the list. value(1) gives an empty string for a shorter
        // list, where operator[] would be out of range.
        QCOMPARE(hooks.fileRequests.back().filters.value(1), CAppDocManager::WindowsFilter());
        QVERIFY(!program.app->GetDocManager().GetRecentFileList().GetFiles().contains(windows));

        // Undone, layout 1 holds the whole book: no question, a plain Save As.
        program.Command(ID_EDIT_UNDO);
        const QString plain = m_dir->filePath(QStringLiteral("plain.xml"));
        hooks.choices.push_back(FileChoice{{plain}, CAppDocManager::WindowsFilter()});
        program.Command(ID_FILE_SAVE_AS);
        QVERIFY(hooks.questions.isEmpty());
        // Unlike the export above, this save makes the new file the open document and clears its
        // modified mark.
        QCOMPARE(program.doc()->GetPathName(), plain);
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(ReadFile(plain), ReadFile(windows));
        QVERIFY(hooks.messages.isEmpty());
    }

private:
    // A pointer, so that the directory is created in initTestCase, where a failure can be
    // reported. It is deleted from disk along with the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiWindowsLayout)
#include "tst_gui_windows_layout.moc"
