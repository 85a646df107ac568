// SPDX-License-Identifier: MIT
// Edit > Find Duplicates on real widgets: the list of groups, the merge
// dialog's columns and choices, the merge as one undo step, and what File >
// Import says of cards that look like contacts the book had.

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

#include "app/document/contact_edits.h"
#include "app/gui/dlg_duplicates.h"
#include "app/gui/dlg_merge.h"
#include "tests/gui/gui_test_support.h"

using namespace orv::test;

namespace {

// An empty org leaves the card untouched, so contacts made with "" have no organisation to offer
// in a merge. The text is read through *org, so pass "" for nothing, not a null pointer.
orv::Contact Person(const char* first, const char* last, const char* email, const char* org) {
    orv::Contact contact(first, last, email);
    if (*org) contact.change_card().m_org = org;
    return contact;
}

// Ann twice (the same address, names and organisations that differ), Bob
// once, Cy twice.
void FillBook(CAppDoc& doc) {
    // The order of these calls matters: contacts are numbered 1 to 5 as they are added, and the
    // tests look them up and expect list texts by those numbers.
    AddContact(doc, Person("Ann", "Lee", "ann@example.org", "Acme"));
    AddContact(doc, Person("Bob", "Ray", "bob@example.org", ""));
    // The address differs from contact 1's only in its capitals, so the two pair up only if case
    // is ignored. The phone and the note exist on this contact alone, which lets a test see that a
    // merge carries them over to contact 1.
    orv::Contact annie = Person("Annie", "Lee", "ANN@example.org", "Acme Ltd");
    annie.m_phones.push_back({"cell", "+44 7700 900123"});
    annie.m_note = "met at the club";
    AddContact(doc, annie);
    // Only one of these two has an e-mail address, so the name, again compared without case, is
    // all that can pair them.
    AddContact(doc, Person("Cy", "Doe", "", ""));
    AddContact(doc, Person("cy", "doe", "cy@example.org", ""));
    // Adding contacts leaves undo steps behind; with those dropped, a count of 1 after a merge
    // means the merge itself was one step.
    doc.GetUndoStack().clear();
}

QStringList Texts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons) texts << button->text();
    return texts;
}

}  // namespace

// Each test builds its own Hooks and Program, so contacts do not carry over from one to the next.
// Answers to dialogs are queued in Hooks before the command runs, and are used up in the order in
// which the dialogs open.
class TestGuiDuplicates : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }

    void theCommandSitsInTheEditMenuAfterFind() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        // The Edit menu is found by position, the second in the bar, so a menu put in before it
        // would break this test.
        QMenu* edit = program.frame()->menuBar()->actions().at(1)->menu();
        const QList<QAction*> items = edit->actions();
        QCOMPARE(items.last()->data().toInt(), ID_EDIT_FIND_DUPLICATES);
        QCOMPARE(items.at(items.size() - 2)->data().toInt(), ID_EDIT_FIND);
        QCOMPARE(items.last()->text(), QStringLiteral("Fi&nd Duplicates..."));
        // Nothing to compare in an empty book.
        QVERIFY(!items.last()->isEnabled());
        // Two contacts with nothing in common are enough to enable the command, yet they form no
        // group: it ends in a message and no dialog opens.
        AddContact(*program.doc(), Person("Ann", "Lee", "", ""));
        AddContact(*program.doc(), Person("Bob", "Ray", "", ""));
        QVERIFY(items.last()->isEnabled());
        program.Command(ID_EDIT_FIND_DUPLICATES);
        QCOMPARE(hooks.messages, QStringList{"No contacts look like one person."});
        QVERIFY(hooks.dialogs.isEmpty());
    }

    // The list, then the merge of the group chosen with the other name and
    // organisation picked, then the list again with the group that is left.
    void mergeTakesWhatTheUserPicked() {
        Hooks hooks;
        Program program(hooks);
        FillBook(*program.doc());
        QStringList listed;
        // The answers run inside Command() and store what they see in locals that are compared
        // afterwards. QVERIFY and QCOMPARE leave a function with a plain return, which does not
        // fit a lambda that returns an int.
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& list = dynamic_cast<CDlgDuplicates&>(dialog);
            for (int i = 0; i < list.m_listGroups->count(); ++i) listed << list.m_listGroups->item(i)->text();
            list.m_listGroups->setCurrentRow(0);
            return IDOK;
        });
        QStringList columns, names, organisations;
        // Starts as true so that the check below fails if the merge dialog never opens.
        bool photoChoice = true;
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& merge = dynamic_cast<CDlgMerge&>(dialog);
            for (const QCheckBox* check : merge.m_checkIncluded) columns << check->text();
            if (merge.m_groupName) names = Texts(merge.m_groupName->buttons());
            if (merge.m_groupOrganisation) organisations = Texts(merge.m_groupOrganisation->buttons());
            photoChoice = merge.m_groupPhoto != nullptr;
            if (!merge.m_groupName || !merge.m_groupOrganisation) return IDCANCEL;
            // The kept contact's values are chosen until the user picks others.
            if (!merge.m_groupName->button(0)->isChecked()) return IDCANCEL;
            // Id 0 is the kept contact's value and id 1 the other one, so these clicks pick "Annie
            // Lee" and "Acme Ltd".
            QTest::mouseClick(merge.m_groupName->button(1), Qt::LeftButton);
            QTest::mouseClick(merge.m_groupOrganisation->button(1), Qt::LeftButton);
            QTest::mouseClick(merge.m_btnOk, Qt::LeftButton);
            // The OK button is really clicked, so the answer is taken from the dialog's own
            // result: if it did not accept, this counts as a cancel.
            return merge.result() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
        QStringList listedAfter;
        // After the merge the list opens again with what is left; cancelling it ends the command.
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& list = dynamic_cast<CDlgDuplicates&>(dialog);
            for (int i = 0; i < list.m_listGroups->count(); ++i) listedAfter << list.m_listGroups->item(i)->text();
            return IDCANCEL;
        });
        program.Command(ID_EDIT_FIND_DUPLICATES);

        QCOMPARE(listed,
                 QStringList({"1 Ann Lee, 3 Annie Lee: e-mail ann@example.org", "4 Cy Doe, 5 cy doe: name Cy Doe"}));
        QCOMPARE(columns, QStringList({"1 Ann Lee", "3 Annie Lee"}));
        QCOMPARE(names, QStringList({"Ann Lee", "Annie Lee"}));
        QCOMPARE(organisations, QStringList({"Acme", "Acme Ltd"}));
        QVERIFY(!photoChoice);  // neither has one
        QCOMPARE(listedAfter, QStringList{"4 Cy Doe, 5 cy doe: name Cy Doe"});
        QCOMPARE(hooks.dialogs, QList<int>({IDD_DUPLICATES, IDD_MERGE, IDD_DUPLICATES}));

        CAppDoc& doc = *program.doc();
        // Five contacts less the one merged away. The first of the group keeps its number, 1, even
        // though the name and organisation picked came from contact 3.
        QCOMPARE(doc.m_contacts.size(), std::size_t{4});
        QVERIFY(doc.m_contacts.find(3) == nullptr);
        const orv::Contact& merged = *doc.m_contacts.find(1);
        QCOMPARE(QString::fromStdString(merged.m_first), QStringLiteral("Annie"));
        QCOMPARE(QString::fromStdString(merged.card().m_org), QStringLiteral("Acme Ltd"));
        QCOMPARE(QString::fromStdString(merged.m_email), QStringLiteral("ann@example.org"));
        QCOMPARE(merged.m_phones.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(merged.m_note), QStringLiteral("met at the club"));
        QCOMPARE(Rows(program.tree()).filter(QStringLiteral("|Contact|")).size(), 4);

        // One step, which Undo takes back whole.
        QCOMPARE(doc.GetUndoStack().count(), 1);
        // The 2 in the text counts the kept contact as well as the one merged into it.
        QAction* undo = program.frame()->FindAction(ID_EDIT_UNDO);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Merge 2 Contacts"));
        undo->trigger();
        QApplication::processEvents();
        QCOMPARE(doc.m_contacts.size(), std::size_t{5});
        QCOMPARE(QString::fromStdString(doc.m_contacts.find(1)->m_first), QStringLiteral("Ann"));
        QCOMPARE(Rows(program.tree()).filter(QStringLiteral("|Contact|")).size(), 5);
    }

    // A contact left out stays as it was; leaving out every other one is refused.
    void aContactCanBeLeftOut() {
        Hooks hooks;
        Program program(hooks);
        CAppDoc& doc = *program.doc();
        // The names are equal and the addresses all differ, so the three form one group by name,
        // numbered 1 to 3.
        for (const char* email : {"ann@example.org", "ann@work.example", "ann@home.example"})
            AddContact(doc, Person("Ann", "Lee", email, ""));
        hooks.modalAnswers.push_back([](CDialog&) { return IDOK; });
        QStringList refused;
        hooks.modalAnswers.push_back([&](CDialog& dialog) {
            auto& merge = dynamic_cast<CDlgMerge&>(dialog);
            // The first box belongs to the kept contact and is disabled, as a merge cannot do
            // without it.
            if (merge.m_checkIncluded.size() != 3 || merge.m_checkIncluded[0]->isEnabled()) return IDCANCEL;
            // The boxes start ticked, so these clicks leave out contacts 2 and 3, and OK is then
            // refused with a message. The message is saved and cleared before box 2, which is
            // contact 3, is ticked again.
            for (int i : {1, 2}) QTest::mouseClick(merge.m_checkIncluded[i], Qt::LeftButton);
            QTest::mouseClick(merge.m_btnOk, Qt::LeftButton);
            refused = hooks.messages;
            hooks.messages.clear();
            QTest::mouseClick(merge.m_checkIncluded[2], Qt::LeftButton);
            return IDOK;
        });
        program.Command(ID_EDIT_FIND_DUPLICATES);  // the list again is cancelled: no answer is left
        QCOMPARE(refused, QStringList{"Leave at least one other contact in the merge."});
        QCOMPARE(doc.m_contacts.size(), std::size_t{2});
        QVERIFY(doc.m_contacts.find(2) != nullptr);
        QVERIFY(doc.m_contacts.find(3) == nullptr);
        QCOMPARE(doc.m_contacts.find(1)->m_emails.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(doc.m_contacts.find(1)->m_emails[0].m_address),
                 QStringLiteral("ann@home.example"));
    }

    void importSaysWhichCardsLookLikeContactsThatWereThere() {
        Hooks hooks;
        Program program(hooks);
        AddContact(*program.doc(), Person("Ann", "Lee", "ann@example.org", ""));
        const QString path = m_dir.filePath(QStringLiteral("more.vcf"));
        // The first card has another name than Ann Lee but her address in other capitals, so it
        // matches by e-mail alone. The second matches nothing, which gives "2 imported; 1 of them"
        // below.
        QVERIFY(WriteFile(path,
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A. Lee\r\nEMAIL:Ann@Example.org\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee Fox\r\nEND:VCARD\r\n"));
        hooks.choices.push_back(FileChoice{{path}, QString()});
        program.Command(ID_FILE_IMPORT);
        // The outcome is told in the frame's message text, not in a message box that the user has
        // to close.
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{3});  // nothing left out on a guess
        QCOMPARE(program.frame()->GetMessageText(),
                 QStringLiteral("2 contacts imported; 1 of them looks like a contact you had: Edit > Find Duplicates"));
    }
};

QTEST_MAIN(TestGuiDuplicates)
#include "tst_gui_duplicates.moc"
